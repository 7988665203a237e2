#!/usr/bin/env bash
# With the default settings the game opens no network connection: not while it starts and shows
# the title, not in play, and not on the online screens that random input reaches. Every process
# is traced, and any connection or datagram to an internet address fails the check.
# Usage: no_connection.sh BUILD_FOLDER
set -euo pipefail
build=$(readlink -f "$1")

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export TMPDIR=$folder SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# Runs a command under the trace; prints the connections to internet addresses that it made.
connections() {
  strace -f -qq -e trace=connect,sendto,sendmsg -e signal=none -o "$folder/trace" "$@" \
    >/dev/null 2>&1 || true
  grep -E 'AF_INET6?[,}]' "$folder/trace" || true
}

# The trace must see a connection when there is one.
if [ -z "$(connections bash -c 'exec 3<>/dev/tcp/127.0.0.1/9')" ]; then
  echo "The trace does not see connections" >&2
  exit 1
fi

check() {
  local what=$1
  shift
  local seen
  seen=$(connections "$@")
  if [ -n "$seen" ]; then
    printf '%s opened connections:\n%s\n' "$what" "$seen" >&2
    exit 1
  fi
}

check "The start-up and the title" timeout 20 "$build/vantorra" --data-dir "$folder/game"
check "A year of play" "$build/playtest" run --policy builder --months 12
check "Random input" "$build/playtest" monkey --seed 3 --inputs 2000
echo "With the default settings the game opened no connection."
