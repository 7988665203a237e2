#!/usr/bin/env bash
# Takes the README's four pictures again, into docs/screenshots. It expects the release build.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

playtest="build/release/playtest --language en --size 852x480"
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

$playtest tour --only startup_title --out "$work" >/dev/null
cp "$work/startup_title.png" "$out/title.png"

# The builder's resort in its tenth winter, a January morning, and in its ninth at night.
$playtest run --policy builder --seed 1 --months 110 --hour 9 --look-at 31,36 --zoom 70 \
  --screenshot "$out/winter.png" >/dev/null
$playtest run --policy builder --seed 1 --months 98 --hour 21 --look-at 42,48 --zoom 80 \
  --screenshot "$out/hotel_at_night.png" >/dev/null

$playtest tour --only race_day --out "$work" >/dev/null
cp "$work/race_day_off.png" "$out/race.png"

ls -l "$out"
