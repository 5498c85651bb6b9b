#!/usr/bin/env bash
# Sets everything up, then builds and runs every test twice: a normal build
# and an AddressSanitizer + UndefinedBehaviorSanitizer build.
# "./test.sh default" or "./test.sh asan" runs only one of them.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
presets=("${@:-default asan}")
for preset in ${presets[*]}; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset "$preset"
  echo "== $preset: headless start, twice on one data folder"
  tmp=$(mktemp -d)
  "build/$preset/app/beatlane" --headless --data-dir "$tmp" --until-scene LoadHall --frames 600 2>/dev/null
  "build/$preset/app/beatlane" --headless --data-dir "$tmp" --until-scene LoadHall --frames 600 2>/dev/null
  rm -rf "$tmp"
done
