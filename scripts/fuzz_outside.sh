#!/usr/bin/env bash
# Runs the coverage-guided fuzzers of what comes from outside, each for SECONDS, DEEP_JOBS at a time
# (three by default).
# A reader may accept or refuse what it is given: a crash, a hang of 30 seconds or an allocation
# of more than a gigabyte fails. The corpora stay in BUILD/corpus for the next run, the inputs that
# failed go to BUILD/findings; keep each as a case of tests/tools/playtest/fuzz once it is mended.
# Usage: fuzz_outside.sh BUILD SECONDS [READER...]
set -euo pipefail
build=$(readlink -f "$1")
seconds=$2
shift 2
readers=("$@")
[ ${#readers[@]} -gt 0 ] || readers=(save container service_reply language_pack compressed markup)
export LP_NUM_THREADS=0 # the software rasteriser's own threads only cost time here

for reader in "${readers[@]}"; do
  if [ ! -x "$build/fuzz_$reader" ]; then
    echo "There is no fuzz_$reader in $build: build it with the fuzz preset" >&2
    exit 1
  fi
done

mkdir -p "$build/findings"
run() {
  local reader=$1
  mkdir -p "$build/corpus/$reader"
  "$build/fuzz_$reader" -max_total_time="$seconds" -timeout=30 -malloc_limit_mb=1024 \
    -rss_limit_mb=6144 -detect_leaks=0 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$reader-" "$build/corpus/$reader" \
    >"$build/findings/$reader.log" 2>&1
}

at_once=${DEEP_JOBS:-3}
failed=0
for ((first = 0; first < ${#readers[@]}; first += at_once)); do
  batch=("${readers[@]:first:at_once}")
  pids=()
  for reader in "${batch[@]}"; do
    run "$reader" &
    pids+=($!)
  done
  for i in "${!batch[@]}"; do
    reader=${batch[i]}
    if ! wait "${pids[i]}"; then
      echo "fuzz_$reader found a fault; see $build/findings/$reader.log" >&2
      failed=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/findings/$reader.log")
    corpus=$(find "$build/corpus/$reader" -type f | wc -l)
    echo "fuzz_$reader: ${runs:-no} runs in $seconds s, $corpus inputs in the corpus"
  done
done
exit $failed
