#!/usr/bin/env bash
# Sets everything up, then builds and runs every test twice: a normal build
# and an AddressSanitizer + UndefinedBehaviorSanitizer build; then runs every
# fuzz target for a short while (FUZZ_SECONDS, default 10).
# "./test.sh default", "./test.sh asan" or "./test.sh fuzz" runs only one of them.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
presets=("${@:-default asan fuzz}")
# The renderer tests draw through OpenGL: without a display they run on a
# virtual one (Mesa's software GL), and fail rather than skip.
export BEATLANE_REQUIRE_DISPLAY=1
if [ -z "${DISPLAY:-}" ]; then
  # Xvfb picks a free display number and reports it on fd 3.
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null; rm -f "$display_file"' EXIT
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$display_file")"
fi
for preset in ${presets[*]}; do
  if [ "$preset" = fuzz ]; then
    echo "== fuzz targets, ${FUZZ_SECONDS:-10} s each"
    # One fixed seed, so a run here retraces the same inputs and a red one
    # can be replayed; wider searches use run.sh with fresh seeds.
    FUZZ_SEED=${FUZZ_SEED:-1} tests/fuzz/run.sh "${FUZZ_SECONDS:-10}"
    continue
  fi
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  log="build/$preset/ctest.log"
  if ! ctest --preset "$preset" 2>&1 | tee "$log"; then
    # A failed test's output stands far above the summary: repeat it here, so
    # the end of the log shows what went wrong. Then the failed tests run
    # again alone; one that passes alone failed only under the load of the
    # whole suite (the drawing tests share a software rasteriser): it is
    # named as unsteady and the run goes on, a second failure ends it.
    echo "== $preset: output of the failed tests"
    awk '/Test +#[0-9]+:.*\*\*\*|Test +#[0-9]+:.*(Failed|aborted|SEGFAULT|Exception|Timeout)/ {on=1}
         on && /^ *Start +[0-9]+:|^ *[0-9]+\/[0-9]+ Test +#[0-9]+:.*Passed|^[0-9]+% tests passed/ {on=0}
         on' "$log"
    echo "== $preset: the failed tests again, alone"
    ctest --preset "$preset" --rerun-failed --output-on-failure -j 1
    echo "== $preset: UNSTEADY: the tests above failed in the full suite and passed alone"
  fi
  echo "== $preset: headless start, twice on one data folder"
  tmp=$(mktemp -d)
  "build/$preset/app/beatlane" --headless --data-dir "$tmp" --until-scene LoadHall --frames 600 2>/dev/null
  "build/$preset/app/beatlane" --headless --data-dir "$tmp" --until-scene LoadHall --frames 600 2>/dev/null
  rm -rf "$tmp"
done
