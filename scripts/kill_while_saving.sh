#!/usr/bin/env bash
# Kills the game again and again while it saves. Each start must load, from each slot, either the
# last save that was complete before the kill or the one that the kill interrupted, and the title
# must list exactly the save that the slot holds. The saves are numbered (playtest save-loop).
# Usage: kill_while_saving.sh PLAYTEST TIMES
set -euo pipefail
playtest=$1
times=$2

folder=$(mktemp -d)
game=
# A failed start leaves its game running, which must not write into a folder that is removed.
trap 'if [ -n "$game" ]; then kill -KILL "$game" 2>/dev/null || true; fi; rm -rf "$folder"' EXIT
export TMPDIR=$folder # a killed process cannot tidy up

fail() {
  echo "Start $round: $*" >&2
  exit 1
}

# Whether $1 is the old save $2 or the new one $3.
old_or_new() {
  [ "$1" = "$2" ] || [ "$1" = "$3" ]
}

# Seconds for a start to load its saves.
patience=120
first=--first
old_manual=0 old_automatic=0 new=0
interrupted=0
for ((round = 1; round <= times; round++)); do
  exec {output}< <(exec "$playtest" --data-dir "$folder" save-loop $first)
  game=$!
  read -r -t "$patience" -u "$output" word manual automatic listed_manual listed_automatic ||
    word="nothing within $patience s"
  if [ "$word" != loaded ]; then
    fail "did not load its saves; it said $word $manual $automatic"
  fi
  old_or_new "$manual" "$old_manual" "$new" || fail "manual save $manual, not $old_manual or $new"
  old_or_new "$automatic" "$old_automatic" "$new" ||
    fail "automatic save $automatic, not $old_automatic or $new"
  [ "$listed_manual" = "$manual" ] ||
    fail "the title lists manual save $listed_manual, and the slot holds $manual"
  [ "$listed_automatic" = "$automatic" ] ||
    fail "the title lists automatic save $listed_automatic, and the slot holds $automatic"
  if [ "$manual" != "$old_manual" ] || [ "$automatic" != "$old_automatic" ]; then
    interrupted=$((interrupted + 1))
  fi

  sleep "0.$((RANDOM % 900 + 100))"
  kill -KILL "$game" 2>/dev/null || true
  status=0
  wait "$game" 2>/dev/null || status=$?
  # Else it stopped saving by itself, and the next start would find the saves unchanged.
  ((status == 128 + 9)) || fail "the game ended with status $status before it was killed"
  game=

  # The last pair that it finished saving; the next start may also find the one after it.
  saved=
  while read -r -u "$output" word number; do
    [ "$word" = saved ] && saved=$number
  done
  exec {output}<&-
  if [ -n "$saved" ]; then
    old_manual=$saved old_automatic=$saved new=$((saved + 1))
  else
    old_manual=$manual old_automatic=$automatic
    new=$((manual > automatic ? manual + 1 : automatic + 1))
  fi
  first=
done
echo "Killed $times times while saving, and no save was lost; $interrupted starts found the save" \
  "that the kill had interrupted."
