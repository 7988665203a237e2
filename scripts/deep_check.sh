#!/usr/bin/env bash
# The slow checks of ./check --deep, which take hours of processor time. It expects the release
# build to exist.
#
# The steps that do not wait for each other run side by side: clang-tidy beside the kills, the full
# disk and the lost connection, and the builds under the two sanitizers and the fuzzers beside all
# of these, each build followed by what runs on it. DEEP_JOBS (every processor by default, at least
# 2) is how many processes they run at once in all: a step that runs several takes as many of them
# as it runs, and waits until they are free. Each step says when it begins, and when it ends what
# it printed, how long it took and whether it failed; a step that fails stops the steps that wait
# for it, the others go on, and the check ends with the names of all that failed.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
DEEP_JOBS=${DEEP_JOBS:-$(nproc)}
((DEEP_JOBS >= 2)) || DEEP_JOBS=2
export DEEP_JOBS

# The address sanitizers of GCC up to 13 and clang up to 16 take a dynamic TLS block that starts 16
# bytes into a page for one with a header of an old C library, and read its bounds from the two
# words before it; LeakSanitizer's tracer then dies while it walks them ("Tracer caught signal 11"),
# depending on the length of the environment. Without the interception it takes the bounds from
# the C library itself.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"

# What a killed or failed process leaves behind goes with the run. The tests that the superuser
# runs as nobody must reach the folders that they make in it, as they do in /tmp.
scratch=$(mktemp -d)
chmod 711 "$scratch"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

# The free processes are the letters in a pipe; one taker at a time takes all that it needs, so
# that a step which needs many is not starved by those which need one.
mkfifo "$scratch/free"
exec 3<>"$scratch/free"
for ((i = 0; i < DEEP_JOBS; i++)); do printf x >&3; done
take() {
  local count=$1 i
  {
    flock 4
    for ((i = 0; i < count; i++)); do read -r -N 1 -u 3 _; done
  } 4>"$scratch/taking"
}
give() {
  local count=$1 i
  for ((i = 0; i < count; i++)); do printf x >&3; done
}
export -f take give
export scratch

# How many processes a step of each kind runs at once.
share() {
  local part=$(($1)) # of DEEP_JOBS
  ((part >= 1)) || part=1
  echo $part
}
building=$(share DEEP_JOBS/2)
testing=$(share DEEP_JOBS/3)
tidying=$(share DEEP_JOBS/3)

# Runs a step with $2 processes of DEEP_JOBS; what it prints is shown in one piece when it ends.
# A step that fails writes its name in the list of failures and fails. Only a step of no processes
# of its own, which hands them out itself, sees the pipe of the free ones.
step() {
  local what=$1 processes=$2 started status=0 log
  shift 2
  log=$(mktemp)
  take "$processes"
  started=$SECONDS
  echo "== $what: begins"
  if ((processes == 0)); then
    "$@" >"$log" 2>&1 || status=$?
  else
    "$@" >"$log" 2>&1 3>&- || status=$?
  fi
  give "$processes"
  local took="$(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
  {
    flock 5
    cat "$log"
    if ((status != 0)); then
      echo "== $what: failed with status $status after $took"
      echo "$what" >>"$scratch/failed"
    else
      echo "== $what: $took"
    fi
  } 5>"$scratch/showing"
  rm -f "$log"
  return "$status"
}

# Configures preset $1 and builds it with $2 processes; the rest are its targets.
build() {
  local preset=$1 processes=$2
  shift 2
  local targets=()
  (($# == 0)) || targets=(--target "$@")
  local tests=(-DVANTORRA_TESTS=ON)
  [ "$preset" != fuzz ] || tests=()
  cmake --preset "$preset" "${tests[@]}" >/dev/null &&
    cmake --build --preset "$preset" -j "$processes" "${targets[@]}"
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
# 100,000 over late ones, in pieces of 5,000 inputs, each piece one process of DEEP_JOBS. The
# optimised build first plays the years up to a late game; the sanitizers take over from its save
# at 96 or 144 months. Each piece's seeds lie a thousand apart from the next one's.
PIECE=5000
campaign_and_monkeys() {
  local late piece status=0
  late=$(mktemp -d)
  take 2
  build/release/playtest --data-dir "$late/96" run --policy builder --months 96 >/dev/null &
  build/release/playtest --data-dir "$late/144" run --policy builder --months 144 >/dev/null ||
    status=1
  wait $! || status=1
  give 2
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
  } | xargs -P "$DEEP_JOBS" -L 1 bash -c \
    'set -euo pipefail; take 1; status=0; "$@" || status=$?; give 1; exit $status' piece |
    tee "$late/reports" || status=1
  echo "random inputs given: $(grep '^playtest monkey' "$late/reports" |
    awk -F '"inputs": ' '{ all += $2 } END { print all + 0 }')"
  rm -rf "$late"
  return $status
}

# The software rasteriser's own threads would be reported, so it gets none.
under_tsan() {
  LP_NUM_THREADS=0 "$@"
}

# Each of these runs in the background, its steps one after the other.
release_runs() {
  step "Killing the game 200 times while it saves" 1 \
    scripts/kill_while_saving.sh build/release/playtest 200 &&
    step "Saving on a full disk and in a read-only folder" 1 \
      scripts/save_without_room.sh build/release/playtest &&
    step "No connection with the default settings" 1 scripts/no_connection.sh build/release
}

# Every test, and then the slow checks, under the address and undefined-behaviour sanitizers.
asan_runs() {
  step "Building everything under the address sanitizer" "$building" build asan "$building" ||
    return 1
  step "The whole suite under the address sanitizer" "$testing" \
    ctest --preset asan --parallel "$testing" &
  step "Damaged saves and texts under the address sanitizer" 1 \
    build/asan/playtest fuzz --policy builder --months 12 --cases 1000 &
  step "The whole campaign and 200,000 random inputs over early and late games" 0 \
    campaign_and_monkeys &
  waits
}

tsan_runs() {
  step "Building everything under the thread sanitizer" "$building" build tsan "$building" ||
    return 1
  step "The whole suite under the thread sanitizer" "$testing" \
    ctest --preset tsan --parallel "$testing" &
  local folder
  folder=$(mktemp -d)
  step "Boot, new game, save and quit under the thread sanitizer" 1 \
    under_tsan build/tsan/playtest --data-dir "$folder" run --months 1 &&
    step "Boot, load, save and quit under the thread sanitizer" 1 \
      under_tsan build/tsan/playtest --data-dir "$folder" save-once &&
    step "The real game's start and quit under the thread sanitizer" 1 \
      env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 \
      timeout --preserve-status -s INT -k 30 60 build/tsan/vantorra --data-dir "$folder" &&
    step "Random input under the thread sanitizer" 1 \
      under_tsan build/tsan/playtest monkey --inputs 500 &
  waits
}

fuzz_runs() {
  local readers
  read -r -a readers <<<"$(scripts/fuzz_outside.sh --readers)"
  local at_once=${#readers[@]}
  ((at_once <= building)) || at_once=$building
  step "Building the coverage-guided fuzzers" "$building" \
    build fuzz "$building" "${readers[@]/#/fuzz_}" &&
    step "Coverage-guided fuzzing, ten minutes for each reader, $at_once at a time" "$at_once" \
      env DEEP_JOBS="$at_once" scripts/fuzz_outside.sh build/fuzz 600
}

# Waits for every background job of the caller, and fails if any failed.
waits() {
  local status=0 job
  for job in $(jobs -p); do wait "$job" || status=1; done
  return $status
}

started=$SECONDS
step "clang-tidy over every source file" "$tidying" env TIDY_JOBS="$tidying" scripts/tidy.sh &
release_runs &
asan_runs &
tsan_runs &
fuzz_runs &
status=0
waits || status=1

took="$(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
if [ -s "$scratch/failed" ]; then
  echo "== The deep check failed after $took, at:" >&2
  sed 's/^/   /' "$scratch/failed" >&2
  exit 1
fi
if ((status != 0)); then
  echo "== The deep check failed after $took, outside its steps" >&2
  exit 1
fi
echo "== The deep check passed, in $took"
