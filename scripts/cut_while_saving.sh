#!/usr/bin/env bash
# Kills the game before each write that a save makes to the saves file, in turn, for the first save
# of a new game and for one over an earlier save, by hand and automatically (playtest save-cut).
# After each kill a new start must list for the slot exactly the save that the slot holds: the
# earlier one, or the new one once the save has ended.
# Usage: cut_while_saving.sh PLAYTEST
set -euo pipefail
playtest=$1
# More writes than any save makes; reaching it means that no save ended.
most_writes=10

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export TMPDIR=$folder # a killed process cannot tidy up

# The value of the line of $1 that begins with the word $2.
said() {
  sed -n "s/^$2 //p" <<<"$1"
}

cuts=0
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
echo "Killed $cuts saves before each of their writes, and each start listed what the slot held."
