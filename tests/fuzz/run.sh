#!/usr/bin/env bash
# Runs every fuzz target for SECONDS seconds each, from its seed corpus:
#   tests/fuzz/run.sh SECONDS [TARGET...]
# Builds the "fuzz" preset first unless FUZZ_NO_BUILD=1. FUZZ_JOBS targets run
# at a time (default: half the processors). What a run finds (crash-*, leak-*,
# timeout-*, with the log) is kept in build/fuzz/findings/<target>/; the
# inputs a run adds to the corpus stay in build/fuzz/corpus/<target>/, never
# in the committed seeds. FUZZ_SEED fixes libFuzzer's random seed (default:
# a fresh one each run). Exits non-zero when any target fails, after
# printing the inputs run per target.
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]] || [ "$1" -lt 1 ]; then
  echo "usage: tests/fuzz/run.sh SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift

if [ "${FUZZ_NO_BUILD:-0}" != 1 ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz
fi

bin=build/fuzz/tests/fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$bin"/fuzz_*; do targets+=("$(basename "$program" | sed 's/^fuzz_//')"); done
fi
jobs=${FUZZ_JOBS:-$(( ($(nproc) + 1) / 2 ))}

run_one() {
  local name=$1 corpus=build/fuzz/corpus/$1 findings=build/fuzz/findings/$1
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings"
  # Leaks are checked at the end of every input; not at exit, where routines
  # the engine still holds read as leaked. An input slower than 10 s counts
  # as a hang.
  if ASAN_OPTIONS=detect_leaks=1:leak_check_at_exit=0:allocator_may_return_null=1 \
     UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     "$bin/fuzz_$name" ${FUZZ_SEED:+-seed="$FUZZ_SEED"} -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
       -print_final_stats=1 -artifact_prefix="$findings/" \
       "$corpus" "tests/fuzz/corpus/$name" >"$findings/log.txt" 2>&1; then
    echo ok >"$findings/status"
    echo "$name: ok, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$findings/log.txt" | grep -o '[0-9]*$') inputs"
  else
    echo "$name: FAILED (see $findings/log.txt)"
    grep -E "ERROR:|runtime error|fuzz check failed|Test unit written" "$findings/log.txt" | head -5 | sed 's/^/  /'
  fi
}

status=0
for name in "${targets[@]}"; do
  if [ ! -x "$bin/fuzz_$name" ]; then
    echo "$name: no such fuzz target" >&2
    exit 2
  fi
done
for name in "${targets[@]}"; do
  run_one "$name" &
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
done
wait
passed=0
failed=0
for name in "${targets[@]}"; do
  if [ -f "build/fuzz/findings/$name/status" ]; then passed=$((passed + 1)); else failed=$((failed + 1)); status=1; fi
done
echo "fuzz: $passed passed, $failed failed"
exit $status
