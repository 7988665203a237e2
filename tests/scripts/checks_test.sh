#!/usr/bin/env bash
# The checks of scripts/ must fail, and say why, where what they watch went wrong, and pass where
# it did not. Each case runs a check against a small stand-in for the programs that it watches.
# Usage: checks_test.sh
set -euo pipefail
scripts=$(readlink -f "$(dirname "$0")/../../scripts")

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export TMPDIR=$folder

passed=0 failed=0

# Runs check $2 with the arguments after it; it must end with status 0 when $1 is "passes", and
# otherwise fail with a line on standard error that holds $1.
expect() {
  local expected=$1 status=0
  shift
  "$@" >"$folder/out" 2>"$folder/err" || status=$?
  local verdict=""
  if [ "$expected" = passes ]; then
    ((status == 0)) || verdict="failed with status $status: $(tail -n 3 "$folder/err")"
  elif ((status == 0)); then
    verdict="passed, and should have failed saying \"$expected\""
  elif ! grep -qF -- "$expected" "$folder/err"; then
    verdict="failed without saying \"$expected\": $(tail -n 3 "$folder/err")"
  fi
  if [ -n "$verdict" ]; then
    echo "FAILED ${case_name}: $verdict"
    failed=$((failed + 1))
  else
    echo "ok ${case_name}"
    passed=$((passed + 1))
  fi
}

# A stand-in for playtest save-loop, which numbers its saves in the data folder: ok saves until it
# is killed, "stops" ends by itself after loading, "loses" loads a save older than the last one.
cat >"$folder/save_loop" <<'EOF'
#!/usr/bin/env bash
data=$2
mkdir -p "$data"
number=$(cat "$data/number" 2>/dev/null || echo 0)
loaded=$number
[ "$HOW" != loses ] || ((number < 2)) || loaded=$((number - 2))
echo "loaded $loaded $loaded $loaded $loaded"
[ "$HOW" != stops ] || exit 1
while true; do
  number=$((number + 1))
  echo "$number" >"$data/number.new"
  mv "$data/number.new" "$data/number"
  echo "saved $number"
  sleep 0.02
done
EOF
chmod +x "$folder/save_loop"

for how in ok stops loses; do
  case_name="kill_while_saving, a game that $how"
  case $how in
    ok) expected=passes ;;
    stops) expected="the game ended with status 1 before it was killed" ;;
    loses) expected="manual save" ;;
  esac
  HOW=$how expect "$expected" "$scripts/kill_while_saving.sh" "$folder/save_loop" 4
done

# A build folder of stand-in fuzzers, each of which ends as its name says: "crashing" on an input,
# "breaking" in its own code after its runs, "failing" before its first input.
fuzzers=$folder/fuzz
mkdir -p "$fuzzers"
for reader in clean crashing breaking failing; do
  {
    echo '#!/usr/bin/env bash'
    [ $reader = failing ] || echo 'echo "INFO: Seed: 1"'
    [ $reader != breaking ] || echo 'echo "Done 7 runs in 1 second(s)"'
    echo 'echo "stat::number_of_executed_units: 7"'
    echo "exit $([ $reader = clean ] && echo 0 || echo 1)"
  } >"$fuzzers/fuzz_$reader"
  chmod +x "$fuzzers/fuzz_$reader"
done
case_name="fuzz_outside, a clean reader"
expect passes "$scripts/fuzz_outside.sh" "$fuzzers" 1 clean
case_name="fuzz_outside, a reader that crashes"
expect "fuzz_crashing found a fault" "$scripts/fuzz_outside.sh" "$fuzzers" 1 clean crashing
case_name="fuzz_outside, a fuzzer that fails after its runs"
expect "fuzz_breaking failed after its runs" "$scripts/fuzz_outside.sh" "$fuzzers" 1 breaking
case_name="fuzz_outside, a fuzzer that fails before its first input"
expect "fuzz_failing failed while it started" "$scripts/fuzz_outside.sh" "$fuzzers" 1 failing
case_name="fuzz_outside, a reader that is not built"
expect "There is no fuzz_missing" "$scripts/fuzz_outside.sh" "$fuzzers" 1 clean missing

echo "$passed passed, $failed failed"
((failed == 0))
