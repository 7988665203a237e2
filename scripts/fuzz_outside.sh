#!/usr/bin/env bash
# Runs the coverage-guided fuzzers of what comes from outside, each for SECONDS, DEEP_JOBS at a time
# (three by default).
# A reader may accept or refuse what it is given: a crash, a hang of 30 seconds or an allocation
# of more than a gigabyte fails. A fault of the fuzzer's own, while it starts or after its runs,
# fails too, and is told apart from a finding. Memory still held at exit is no finding.
# The corpora stay in BUILD/corpus for the next run, the inputs that failed go to BUILD/findings;
# keep each as a case of tests/tools/playtest/fuzz once it is mended.
# Usage: fuzz_outside.sh BUILD SECONDS [READER...]
#        fuzz_outside.sh --readers   prints the readers that it runs when none are given
set -euo pipefail
every_reader=(save container service_reply language_pack compressed markup checksums)
if [ "${1:-}" = --readers ]; then
  echo "${every_reader[@]}"
  exit 0
fi
build=$(readlink -f "$1")
seconds=$2
shift 2
readers=("$@")
[ ${#readers[@]} -gt 0 ] || readers=("${every_reader[@]}")
export LP_NUM_THREADS=0 # the software rasteriser's own threads only cost time here
# -detect_leaks=0 only stops the check after each input; the sanitizer would still check at exit.
# clang 16's interception of __tls_get_addr can misread a dynamic TLS block's bounds, and
# LeakSanitizer's tracer then dies while it walks them; see scripts/deep_check.sh.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:intercept_tls_get_addr=0"
ending_seconds=300 # for the boot before the runs and the end after them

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
  timeout --kill-after=30 $((seconds + ending_seconds)) \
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
    log=$build/findings/$reader.log
    status=0
    wait "${pids[i]}" || status=$?
    if [ $status -ne 0 ]; then
      failed=1
      if [ $status -eq 124 ] || [ $status -eq 137 ]; then
        echo "fuzz_$reader was stopped $ending_seconds s after its time" >&2
      fi
      if grep -q '^Done [0-9]* runs' "$log"; then
        # It writes out the input that it was making at the time, which is not to blame.
        sed -n 's/.*Test unit written to //p' "$log" | xargs -r rm -f
        echo "fuzz_$reader failed after its runs, in its own code and not on any input; see $log" >&2
      elif ! grep -q '^INFO: Seed:' "$log"; then
        echo "fuzz_$reader failed while it started, before any input; see $log" >&2
      else
        echo "fuzz_$reader found a fault; see $log" >&2
      fi
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    corpus=$(find "$build/corpus/$reader" -type f | wc -l)
    echo "fuzz_$reader: ${runs:-no} runs in $seconds s, $corpus inputs in the corpus"
  done
done
exit $failed
