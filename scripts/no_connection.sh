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

# Runs a command under the trace, keeping what it printed; prints the connections to internet
# addresses that it made, and then its exit status.
connections() {
  local status=0
  strace -f -qq -e trace=connect,sendto,sendmsg -e signal=none -o "$folder/trace" "$@" \
    >"$folder/output" 2>&1 || status=$?
  grep -E 'AF_INET6?[,}]' "$folder/trace" || true
  echo "$status"
}

# The trace must see a connection when there is one.
if [ "$(connections bash -c 'exec 3<>/dev/tcp/127.0.0.1/9' | wc -l)" -lt 2 ]; then
  echo "The trace does not see connections" >&2
  exit 1
fi

# A command that fails may not have come to what it should show, so its status must be $2.
check() {
  local what=$1 expected=$2
  shift 2
  local seen status
  seen=$(connections "$@")
  status=$(tail -n 1 <<<"$seen")
  seen=$(head -n -1 <<<"$seen")
  if [ -n "$seen" ]; then
    printf '%s opened connections:\n%s\n' "$what" "$seen" >&2
    exit 1
  fi
  if [ "$status" != "$expected" ]; then
    tail -n 20 "$folder/output" >&2
    echo "$what ended with status $status, not $expected, so it may not have shown all" >&2
    exit 1
  fi
}

# The game runs until the time limit ends it.
check "The start-up and the title" 124 timeout -k 10 20 "$build/vantorra" --data-dir "$folder/game"
check "A year of play" 0 "$build/playtest" run --policy builder --months 12
check "Random input" 0 "$build/playtest" monkey --seed 3 --inputs 2000
echo "With the default settings the game opened no connection."
