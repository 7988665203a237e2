#!/usr/bin/env bash
# Saves on a full disk and in a read-only folder, on a small file system of its own. The player
# must be told, and the earlier save must stay. It mounts in a namespace of its own: as root, as in
# CI, or else as the root of a user namespace of its own.
# Usage: save_without_room.sh PLAYTEST
set -euo pipefail
playtest=$(readlink -f "$1")

if [ "${SAVE_WITHOUT_ROOM_INSIDE:-}" != yes ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(--user --map-root-user)
  exec env SAVE_WITHOUT_ROOM_INSIDE=yes unshare "${as_root[@]}" --mount --propagation private \
    "$0" "$@"
fi

folder=$(mktemp -d)
scratch=$(mktemp -d) # a stopped process cannot tidy up
mount -t tmpfs -o size=16m tmpfs "$folder"
trap 'umount "$folder"; rm -rf "$folder" "$scratch"' EXIT
export TMPDIR=$scratch

fail() {
  echo "$*" >&2
  exit 1
}

# The JSON field $2 of the line $1.
field() {
  sed -n "s/.*\"$2\": \\(\"[^\"]*\"\\|[0-9-]*\\).*/\\1/p" <<<"$1"
}

# Saves once, as the player does, and checks that it was refused and that the player was told.
refused_once() {
  local report
  report=$("$playtest" --data-dir "$folder" save-once 2>/dev/null || true)
  case "$(field "$report" manual)" in
    *保存失败*) ;;
    *) fail "$1: the save window said $(field "$report" manual), in $report" ;;
  esac
  [[ "$(field "$report" automatic)" == *保存失败* ]] ||
    fail "$1: the automatic save said nothing, in $report"
}

# The number of the manual save that the next start loads.
loaded() {
  field "$("$playtest" --data-dir "$folder" save-once)" loaded
}

timeout 20 "$playtest" --data-dir "$folder" save-loop --first >/dev/null || true
before=$(loaded)
[ -n "$before" ] || fail "No game was saved to start from"

filler="$folder/filler"
dd if=/dev/zero of="$filler" bs=64k 2>/dev/null || true
refused_once "On a full disk"
rm "$filler"
[ "$(loaded)" = "$((before + 1))" ] || fail "After the full disk the save of $before is gone"

mount -o remount,ro tmpfs "$folder"
said=$("$playtest" --data-dir "$folder" save-once 2>&1 || true)
[[ "$said" == *无法启动* ]] || fail "In a read-only folder the player was not told: $said"
mount -o remount,rw tmpfs "$folder"
[ "$(loaded)" = "$((before + 2))" ] || fail "After the read-only folder the save is gone"

echo "On a full disk and in a read-only folder the player was told, and the earlier save stayed."
