#!/usr/bin/env bash
# Kills the game again and again while it saves. Each start must load what the last one left.
# Usage: kill_while_saving.sh PLAYTEST TIMES
set -euo pipefail
playtest=$1
times=$2

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export TMPDIR=$folder # a killed process cannot tidy up

first=--first
for ((round = 1; round <= times; round++)); do
  exec {output}< <(exec "$playtest" --data-dir "$folder" save-loop $first)
  game=$!
  read -r -u "$output" line || line="nothing"
  if [ "$line" != saving ]; then
    echo "Start $round did not load its saves; it said $line" >&2
    exit 1
  fi

  sleep "0.0$((RANDOM % 90 + 10))"
  kill -KILL "$game"
  wait "$game" 2>/dev/null || true
  exec {output}<&-
  first=
done
echo "Killed $times times while saving, and no save was lost."
