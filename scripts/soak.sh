#!/bin/sh
# Random-key runs of every program under the sanitizer build, in parallel, each on a fresh disk
# folder, until SECONDS (default 60) have passed; every file on the disk is checked after each run.
# A failure prints the seed and the commands that run it again. SOAK_SEED sets the first seed
# (default: the time), SOAK_JOBS the runs at once (default: half the cores), SOAK_BUILD a build
# folder to take the programs from as they are (default: build/test, built first).
#   scripts/soak.sh [SECONDS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
seed=${SOAK_SEED:-$(date +%s)}
jobs=${SOAK_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}
build=${SOAK_BUILD:-"$top/build/test"}
cd "$top"
if [ -z "${SOAK_BUILD:-}" ]; then
  cmake --preset test >/dev/null
  cmake --build --preset test -j"$(nproc)" --target quintara soak_keys disk_check >/dev/null
fi
quintara="$build/launcher/quintara"
keys="$build/robustness/soak_keys"
check="$build/robustness/disk_check"
shipped="$build/data/disk"
programs="disk menu rastelo bremola mamma pastuga torvino"
count=$(echo $programs | wc -w)
work=$(mktemp -d "${TMPDIR:-/tmp}/quintara-soak.XXXXXX")
end=$(( $(date +%s) + seconds ))
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}:exitcode=86"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}:halt_on_error=1:exitcode=87"
echo "soak: $seconds s, $jobs at once, first seed $seed"

# One worker takes the seeds seed+worker, seed+worker+jobs, ...
worker() {
  w=$1
  n=0
  runs=0
  keycount=0
  failures=0
  while [ "$(date +%s)" -lt "$end" ]; do
    s=$(( seed + w + n * jobs ))
    n=$(( n + 1 ))
    i=$(( s % count + 1 ))
    program=$(echo $programs | cut -d' ' -f"$i")
    run="$work/$s"
    mkdir -p "$run/disk"
    "$keys" "$program" "$s" >"$run/keys" 2>"$run/count"
    if [ "$program" = disk ]; then set -- ; else set -- run "$program"; fi
    status=0
    timeout 120 "$quintara" "$@" --frontend=headless --disk="$run/disk" --keys="$run/keys" --idle-limit=1 \
      >"$run/out" 2>"$run/err" || status=$?
    reason=""
    if [ "$status" -eq 124 ]; then
      reason="still running after 120 s"
    elif [ "$status" -ge 86 ]; then
      reason="exit status $status"
    elif grep -q "AddressSanitizer\|LeakSanitizer\|runtime error\|internal error" "$run/err"; then
      reason="$(grep -m1 "AddressSanitizer\|LeakSanitizer\|runtime error\|internal error" "$run/err")"
    elif ! "$check" "$run/disk" "$shipped" >"$run/check"; then
      reason="a damaged file: $(head -n1 "$run/check")"
    fi
    runs=$(( runs + 1 ))
    keycount=$(( keycount + $(cat "$run/count") ))
    if [ -n "$reason" ]; then
      failures=$(( failures + 1 ))
      {
        echo "soak: FAILED $program seed $s: $reason"
        echo "  kept in $run; to run it again:"
        echo "  $keys $program $s > keys.txt"
        echo "  $quintara $* --frontend=headless --disk=\$(mktemp -d) --keys=keys.txt --idle-limit=1"
        sed -n '1,20p' "$run/err" | sed 's/^/  | /'
      } >&2
    else
      rm -rf "$run"
    fi
  done
  echo "$runs $keycount $failures" >"$work/worker.$w"
}

w=0
while [ "$w" -lt "$jobs" ]; do
  worker "$w" &
  w=$(( w + 1 ))
done
wait
runs=0; keycount=0; failures=0
for f in "$work"/worker.*; do
  read -r r k x <"$f"
  runs=$(( runs + r )); keycount=$(( keycount + k )); failures=$(( failures + x ))
done
rm -f "$work"/worker.*
echo "soak: $runs runs, $keycount keys, $failures failures"
[ "$failures" -eq 0 ] && rmdir "$work" 2>/dev/null || true
[ "$failures" -eq 0 ]
