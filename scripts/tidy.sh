#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over src, tools and tests, and fails on any warning.
# clang-tidy cannot read the gcc build's compile commands (its precompiled headers and gcc-only
# flags), so this configures a clang build folder of its own, build/tidy; nothing is compiled.
#
#   scripts/tidy.sh                     every source file
#   scripts/tidy.sh src/game/map/x.cpp  only these
#
# TIDY_JOBS sets how many files are checked at once (all processors by default).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# Debian 12's clang-tidy 14 rejects some valid C++20, so take the newest that is installed.
tidy=""
for version in 19 18 17 16; do
  if command -v "clang-tidy-$version" >/dev/null; then
    tidy="clang-tidy-$version"
    compiler="clang++-$version"
    break
  fi
done
if [ -z "$tidy" ]; then
  echo "clang-tidy 16 or later is needed (Debian: clang-tidy-16 clang-16)" >&2
  exit 2
fi

build=build/tidy
# Configuring again picks up new files; it takes seconds.
CXX="$compiler" cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DVANTORRA_TESTS=ON \
  >/dev/null

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(find src tools tests -name '*.cpp' | sort)
fi

log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" |
  xargs -P "${TIDY_JOBS:-$(nproc)}" -n 1 "$tidy" -p "$build" --quiet >"$log/out" 2>"$log/err" ||
  status=$?

# A header's warning comes once from each file that includes it.
warnings=$(grep -E '^[^ ].*: (warning|error): ' "$log/out" | sort -u || true)
if [ -n "$warnings" ]; then
  echo "$warnings"
  echo "clang-tidy: $(echo "$warnings" | wc -l) warnings" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  cat "$log/out" "$log/err" >&2
  echo "clang-tidy failed" >&2
  exit 1
fi
echo "clang-tidy: clean (${#files[@]} files)"
