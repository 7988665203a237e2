#!/usr/bin/env bash
# The slow checks of ./check --deep, some hours in all. It expects the release build to exist. Each
# step says how long it took; the times in brackets are those of a busy machine of 15 cores with
# DEEP_JOBS=8.
#
# DEEP_JOBS sets how many processes the slow steps run at once (half the processors by default,
# at least 2); it also sets clang-tidy's TIDY_JOBS unless that is given.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
DEEP_JOBS=${DEEP_JOBS:-$(($(nproc) / 2))}
((DEEP_JOBS >= 2)) || DEEP_JOBS=2
export DEEP_JOBS

# What a killed or failed process leaves behind goes with the run. The tests that the superuser
# runs as nobody must reach the folders that they make in it, as they do in /tmp.
scratch=$(mktemp -d)
chmod 711 "$scratch"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

TIDY_JOBS=${TIDY_JOBS:-$DEEP_JOBS} scripts/tidy.sh

# Runs a step, and ends the check with the step's name when it fails.
step() {
  local what=$1 started=$SECONDS status=0
  shift
  echo "== $what"
  "$@" || status=$?
  local took="$(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
  if ((status != 0)); then
    echo "== $what: failed with status $status after $took" >&2
    exit 1
  fi
  echo "== $what: $took"
}

# Random input from seed $1 on, until $2 inputs in all have been given: over new games, or with a
# saved folder $3 over a copy of its game. A run that the player quits is followed by one with the
# next seed. Any error of the game or any screen that cannot be left fails it, and so does a
# failing exit status: the leak check runs after the report has been printed.
random_input() {
  local seed=$1 left=$2 saved=${3:-} output report given status
  local game=()
  if [ -n "$saved" ]; then
    game=(--data-dir "$(mktemp -d)")
    cp -r "$saved/." "${game[1]}"
    game+=(--continue)
  fi
  while ((left > 0)); do
    status=0
    output=$(LP_NUM_THREADS=0 build/asan/playtest --size 426x240 \
      monkey --seed "$seed" --inputs "$left" "${game[@]}") || status=$?
    report=$(tail -n 1 <<<"$output")
    echo "playtest monkey --seed $seed${saved:+ from ${saved##*/} months}: $report"
    if ((status != 0)); then
      echo "playtest monkey --seed $seed ended with status $status" >&2
      return 1
    fi
    [[ "$report" == *'"errors": 0}' ]] || return 1
    given=$(sed -n 's/.*"inputs": \([0-9]*\).*/\1/p' <<<"$report")
    ((given > 0)) || return 1
    left=$((left - given)) seed=$((seed + 1))
  done
  [ -z "$saved" ] || rm -rf "${game[1]}"
}
export -f random_input

campaign() {
  build/asan/playtest run --policy builder --months 180
}
export -f campaign

# The whole campaign under the address sanitizer, 100,000 random inputs over early games and
# 100,000 over late ones, in pieces of 5,000 inputs, all $DEEP_JOBS at a time. The optimised build
# first plays the years up to a late game; the sanitizers take over from its save at 96 or 144
# months. Each piece's seeds lie a thousand apart from the next one's.
PIECE=5000
campaign_and_monkeys() {
  local late piece status=0
  late=$(mktemp -d)
  build/release/playtest --data-dir "$late/96" run --policy builder --months 96 >/dev/null &
  build/release/playtest --data-dir "$late/144" run --policy builder --months 144 >/dev/null ||
    status=1
  wait $! || status=1
  ((status == 0)) || return 1
  {
    echo campaign
    for ((piece = 0; piece < 10; piece++)); do
      echo "random_input $((96001 + piece * 1000)) $PIECE $late/96"
      echo "random_input $((144001 + piece * 1000)) $PIECE $late/144"
    done
    for ((piece = 0; piece < 20; piece++)); do
      echo "random_input $((1 + piece * 1000)) $PIECE ''"
    done
  } | xargs -P "$DEEP_JOBS" -L 1 bash -c 'set -euo pipefail; "$@"' piece |
    tee "$late/reports" || status=1
  echo "random inputs given: $(grep '^playtest monkey' "$late/reports" |
    awk -F '"inputs": ' '{ all += $2 } END { print all + 0 }')"
  rm -rf "$late"
  return $status
}

step "Killing the game 200 times while it saves [7 min]" \
  scripts/kill_while_saving.sh build/release/playtest 200
step "Saving on a full disk and in a read-only folder [1 min]" \
  scripts/save_without_room.sh build/release/playtest
step "No connection with the default settings [6 min]" scripts/no_connection.sh build/release

# Every test, and then the slow checks, under the address and undefined-behaviour sanitizers.
cmake --preset asan -DVANTORRA_TESTS=ON >/dev/null
step "Building everything under the address sanitizer [8 min with -j4]" cmake --build --preset asan
step "The whole suite under the address sanitizer [9 min with 4 at a time]" \
  ctest --preset asan --parallel "$DEEP_JOBS"
step "Damaged saves and texts under the address sanitizer" \
  build/asan/playtest fuzz --policy builder --months 12 --cases 1000
step "The whole campaign and 200,000 random inputs over early and late games [2 h]" \
  campaign_and_monkeys

cmake --preset tsan -DVANTORRA_TESTS=ON >/dev/null
step "Building everything under the thread sanitizer [8 min with -j4]" cmake --build --preset tsan
step "The whole suite under the thread sanitizer [16 min with 4 at a time]" \
  ctest --preset tsan --parallel "$DEEP_JOBS"
# The software rasteriser's own threads would be reported, so it gets none.
export LP_NUM_THREADS=0
tsan_folder=$(mktemp -d)
step "Boot, new game, save and quit under the thread sanitizer [1 min]" \
  build/tsan/playtest --data-dir "$tsan_folder" run --months 1
step "Boot, load, save and quit under the thread sanitizer [1 min]" \
  build/tsan/playtest --data-dir "$tsan_folder" save-once
step "The real game's start and quit under the thread sanitizer [1 min]" \
  env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  timeout --preserve-status -s INT -k 30 60 build/tsan/vantorra --data-dir "$tsan_folder"
step "Random input under the thread sanitizer" build/tsan/playtest monkey --inputs 500
rm -rf "$tsan_folder"
unset LP_NUM_THREADS

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_save fuzz_container fuzz_service_reply \
  fuzz_language_pack fuzz_compressed fuzz_markup fuzz_checksums
step "Coverage-guided fuzzing, ten minutes for each reader, $DEEP_JOBS at a time [10 min]" \
  scripts/fuzz_outside.sh build/fuzz 600
