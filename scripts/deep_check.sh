#!/usr/bin/env bash
# The slow checks of ./check --deep, some hours in all. It expects the release build to exist, and
# root for the full disk. Each step says how long it took; the times in brackets are those of a
# busy machine of 15 cores.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
scripts/tidy.sh

step() {
  local what=$1 started=$SECONDS
  shift
  echo "== $what"
  "$@"
  echo "== $what: $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
}

# Two commands at once; fails when either does.
both() {
  "$1" &
  local first=$!
  "$2"
  wait "$first"
}

# Random input from seed $1 on, until $2 inputs in all have been given. A run that the player
# quits is followed by one with the next seed. Any error of the game or any screen that cannot be
# left fails it.
random_input() {
  local seed=$1 left=$2 report done
  shift 2
  while ((left > 0)); do
    report=$(LP_NUM_THREADS=0 build/asan/playtest --size 426x240 \
      monkey --seed "$seed" --inputs "$left" "$@" | tail -n 1)
    echo "playtest monkey --seed $seed $*: $report"
    [[ "$report" == *'"errors": 0}' ]] || return 1
    done=$(sed -n 's/.*"inputs": \([0-9]*\).*/\1/p' <<<"$report")
    ((done > 0)) || return 1
    left=$((left - done)) seed=$((seed + 1))
  done
}
early_monkeys() {
  random_input 1 100000
}
# The optimised build plays the years up to a late game; the sanitizers take over from its save.
late_monkeys() {
  local months seed=1000 late
  for months in 96 144; do
    late=$(mktemp -d)
    build/release/playtest --data-dir "$late" run --policy builder --months $months >/dev/null
    random_input $seed 50000 --data-dir "$late" --continue
    rm -rf "$late"
    seed=$((seed + 1000))
  done
}

step "Killing the game 200 times while it saves [7 min]" \
  scripts/kill_while_saving.sh build/release/playtest 200
step "Saving on a full disk and in a read-only folder [1 min]" \
  scripts/save_without_room.sh build/release/playtest
step "No connection with the default settings [6 min]" scripts/no_connection.sh build/release

cmake --preset asan >/dev/null
cmake --build --preset asan --target playtest
step "The whole campaign under the address sanitizer [70 min]" \
  build/asan/playtest run --policy builder --months 180
step "Damaged saves and texts under the address sanitizer" \
  build/asan/playtest fuzz --policy builder --months 12 --cases 1000
step "200,000 random inputs over early and late games, two at a time [3 h 20 min]" \
  both early_monkeys late_monkeys

cmake --preset tsan >/dev/null
cmake --build --preset tsan --target playtest vantorra
# The software rasteriser's own threads would be reported, so it gets none.
export LP_NUM_THREADS=0
tsan_folder=$(mktemp -d)
step "Boot, new game, save and quit under the thread sanitizer [1 min]" \
  build/tsan/playtest --data-dir "$tsan_folder" run --months 1
step "Boot, load, save and quit under the thread sanitizer [1 min]" \
  build/tsan/playtest --data-dir "$tsan_folder" save-once
step "The real game's start and quit under the thread sanitizer [1 min]" \
  env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  timeout --preserve-status -s INT 60 build/tsan/vantorra --data-dir "$tsan_folder"
step "Random input under the thread sanitizer" build/tsan/playtest monkey --inputs 500
rm -rf "$tsan_folder"
unset LP_NUM_THREADS

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_save fuzz_container fuzz_service_reply \
  fuzz_language_pack fuzz_compressed fuzz_markup
step "Coverage-guided fuzzing, ten minutes for each reader, three at a time [20 min]" \
  scripts/fuzz_outside.sh build/fuzz 600
