#!/usr/bin/env bash
# The slow checks of ./check --deep, some hours in all. It expects the release build to exist.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
scripts/tidy.sh

scripts/kill_while_saving.sh build/release/playtest 200

cmake --preset asan >/dev/null
cmake --build --preset asan --target playtest
build/asan/playtest run --policy builder --months 180
build/asan/playtest fuzz --policy builder --months 12 --cases 5000
build/asan/playtest --size 426x240 monkey --seed 1 --inputs 100000
build/asan/playtest --size 426x240 monkey --seed 2 --inputs 100000 --policy builder --months 96

cmake --preset tsan >/dev/null
cmake --build --preset tsan --target playtest
LP_NUM_THREADS=0 build/tsan/playtest monkey --inputs 200
