#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer (cmake --preset fuzz, build/fuzz) and runs each,
# all at once, for SECONDS (default 10) from its seed corpus in robustness/fuzz/corpus. Inputs
# found along the way stay in build/fuzz/corpus; a crash is kept in build/fuzz/crashes and printed
# with the command that runs it again. FUZZ_BUILD: a fuzz build folder to take the targets from as
# they are (default: build/fuzz, built first).
#   scripts/fuzz.sh [SECONDS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
cd "$top"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: skipped, clang++ is not installed"
  exit 0
fi
out=${FUZZ_BUILD:-"$top/build/fuzz"}
if [ -z "${FUZZ_BUILD:-}" ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j"$(nproc)" --target fuzz_targets >/dev/null
fi
mkdir -p "$out/crashes"
targets=""
for seeds in "$top"/robustness/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  target="$out/robustness/${name}_fuzz"
  [ -x "$target" ] || { echo "fuzz: $name is not built here"; continue; }
  targets="$targets $name"
  mkdir -p "$out/corpus/$name"
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/crashes/$name-" "$out/corpus/$name" "$seeds" >"$out/$name.log" 2>&1 &
done
wait || true
failures=0
total=0
for name in $targets; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$name.log" | tail -n1)
  runs=${runs:-0}
  total=$(( total + runs ))
  crash=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$out/$name.log" | head -n1)
  if [ -n "$crash" ] || ! grep -q "^Done" "$out/$name.log"; then
    failures=$(( failures + 1 ))
    echo "fuzz: FAILED $name after $runs executions; the log is $out/$name.log"
    grep -m3 "ERROR\|runtime error\|deadly signal\|timeout" "$out/$name.log" | sed 's/^/  | /'
    [ -n "$crash" ] && echo "  to run it again: $out/robustness/${name}_fuzz $crash"
  else
    echo "fuzz: $name, $runs executions, $(ls "$out/corpus/$name" | wc -l) inputs kept"
  fi
done
echo "fuzz: $total executions, $failures failures"
[ "$failures" -eq 0 ]
