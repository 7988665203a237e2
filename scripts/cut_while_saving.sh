#!/usr/bin/env bash
# Kills the game before each write that a save makes to the saves file, in turn, for the first save
# of a new game and for one over an earlier save, by hand and automatically (playtest save-cut).
# After each kill a new start must list for the slot exactly the save that the slot holds: the
# earlier one, or the new one once the save has ended. The very first start of the game, which
# lays out the saves, is killed before each of its writes too, and the next start must come up
# with empty slots.
# Usage: cut_while_saving.sh PLAYTEST
set -euo pipefail
playtest=$1
# More writes than any save or first start makes; reaching it means that it never ended.
most_writes=20

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export TMPDIR=$folder # a killed process cannot tidy up

# The value of the line of $1 that begins with the word $2.
said() {
  sed -n "s/^$2 //p" <<<"$1"
}

cuts=0
for ((cut = 1; ; cut++)); do
  what="the first start, cut at write $cut"
  if ((cut > most_writes)); then
    echo "$what: the start never ended" >&2
    exit 1
  fi
  data=$folder/first$cut
  status=0
  output=$("$playtest" --size 426x240 --data-dir "$data" save-cut --first-start --cut "$cut") ||
    status=$?
  listing=$("$playtest" --size 426x240 --data-dir "$data" save-listing) || {
    echo "$what: the next start failed:" >&2
    echo "$listing" >&2
    exit 1
  }
  if [ "$(grep -c ' none$' <<<"$listing")" != 4 ]; then
    echo "$what: the next start found saves:" >&2
    echo "$listing" >&2
    exit 1
  fi
  if grep -qx started <<<"$output"; then
    if ((status != 0)); then
      echo "$what: the start ended with status $status after it had started" >&2
      exit 1
    fi
    echo "$what (it had started): the next start found empty slots"
    break
  fi
  if ((status != 128 + 9)); then
    echo "$what: the start ended with status $status, not by the kill" >&2
    exit 1
  fi
  echo "$what (killed): the next start found empty slots"
  cuts=$((cuts + 1))
  rm -rf "$data"
done

for over in "" --over-earlier; do
  for kind in manual automatic; do
    flag= order=first
    [ "$kind" = manual ] || flag=--automatic
    [ -z "$over" ] || order=second
    for ((cut = 1; ; cut++)); do
      what="the $order $kind save, cut at write $cut"
      if ((cut > most_writes)); then
        echo "$what: the save never ended" >&2
        exit 1
      fi
      data=$folder/$kind$over$cut
      status=0
      output=$("$playtest" --size 426x240 --data-dir "$data" save-cut --cut "$cut" $flag $over) ||
        status=$?
      earlier=$(said "$output" earlier)
      if [ -z "$earlier" ]; then
        echo "$what: the game did not come to the save (status $status)" >&2
        exit 1
      fi
      listing=$("$playtest" --size 426x240 --data-dir "$data" save-listing) || {
        echo "$what: the next start cannot read the saves:" >&2
        echo "$listing" >&2
        exit 1
      }
      listed=$(said "$listing" "listed-$kind")
      held=$(said "$listing" "held-$kind")
      ended="killed"
      ! grep -qx saved <<<"$output" || ended="the save had ended"
      if [ "$ended" = killed ] && ((status != 128 + 9)); then
        echo "$what: the start ended with status $status, not by the kill" >&2
        exit 1
      fi
      if [ "$ended" != killed ] && ((status != 0)); then
        echo "$what: the start ended with status $status after the save" >&2
        exit 1
      fi
      echo "$what ($ended): the title lists \"$listed\", the slot holds \"$held\""
      if [ "$listed" != "$held" ]; then
        echo "$what: the title does not list what the slot holds" >&2
        exit 1
      fi
      if [ "$ended" != killed ]; then
        [[ "$held" == *" later" ]] || {
          echo "$what: the save ended, and the slot does not hold it" >&2
          exit 1
        }
        # The slot and the system record are two writes at least.
        ((cut > 2)) || {
          echo "$what: the save ended before its second write" >&2
          exit 1
        }
        break
      fi
      if [ "$held" != "$earlier" ]; then
        echo "$what: the slot holds a save that was not complete; before, it held \"$earlier\"" >&2
        exit 1
      fi
      cuts=$((cuts + 1))
      rm -rf "$data"
    done
  done
done
echo "Killed the first start and the saves $cuts times, before each of their writes, and each" \
  "next start came up and listed what the slots held."
