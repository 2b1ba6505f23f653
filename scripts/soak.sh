#!/bin/sh
# Random-key runs of every program under the sanitizer build, in parallel, each on a fresh disk
# folder, until SECONDS (default 60) have passed; every file on the disk is checked after each run,
# and one run in five starts two sessions on its folder at once.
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

# What is wrong with a session that ended with status $1 and standard error $2, or nothing.
session_fault() {
  if [ "$1" -eq 124 ]; then
    echo "still running after 120 s"
  elif [ "$1" -ge 86 ]; then
    echo "exit status $1"
  elif grep -q "AddressSanitizer\|LeakSanitizer\|runtime error\|internal error" "$2"; then
    grep -m1 "AddressSanitizer\|LeakSanitizer\|runtime error\|internal error" "$2"
  fi
}

# Waits (at most 60 s) until a session holds the folder $1.
held() {
  t=0
  while [ ! -s "$1/.quintara-lock" ] && [ "$t" -lt 1200 ]; do sleep 0.05; t=$(( t + 1 )); done
}

# True for a session refused cleanly: status 2 and the one line that says the folder is in use.
session_refused() {
  [ "$1" -eq 2 ] && [ "$(wc -l <"$2")" -eq 1 ] && grep -q "^quintara: another quintara .*is using the disk folder " "$2"
}

# One worker takes the seeds seed+worker, seed+worker+jobs, ...
worker() {
  w=$1
  n=0
  runs=0
  keycount=0
  failures=0
  pairs=0
  refusals=0
  while [ "$(date +%s)" -lt "$end" ]; do
    s=$(( seed + w + n * jobs ))
    n=$(( n + 1 ))
    i=$(( s % count + 1 ))
    program=$(echo $programs | cut -d' ' -f"$i")
    run="$work/$s"
    mkdir -p "$run/disk"
    "$keys" "$program" "$s" >"$run/keys" 2>"$run/count"
    if [ "$program" = disk ]; then set -- ; else set -- run "$program"; fi
    # One run in five has a second session on the same folder at once, which holds the folder
    # for three seconds before its keys come on standard input: the other, started once the lock
    # file names its holder, is refused with its one line, and the disk must come out whole.
    second=""
    if [ $(( s % 5 )) -eq 0 ]; then
      { held "$run/disk"; sleep 3; cat "$run/keys"; } | timeout 120 "$quintara" "$@" --frontend=headless \
        --disk="$run/disk" --keys=- --idle-limit=1 >"$run/out2" 2>"$run/err2" &
      second=$!
      held "$run/disk"
    fi
    status=0
    timeout 120 "$quintara" "$@" --frontend=headless --disk="$run/disk" --keys="$run/keys" --idle-limit=1 \
      >"$run/out" 2>"$run/err" || status=$?
    reason=""
    if [ -n "$second" ]; then
      status2=0
      wait "$second" || status2=$?
      pairs=$(( pairs + 1 ))
      refused1=0; refused2=0
      session_refused "$status" "$run/err" && refused1=1
      session_refused "$status2" "$run/err2" && refused2=1
      refusals=$(( refusals + refused1 + refused2 ))
      if [ $(( refused1 + refused2 )) -eq 2 ]; then
        reason="both sessions on one folder were refused"
      elif [ "$refused1" -eq 1 ]; then
        status=$status2
        cp "$run/err2" "$run/err"
      elif [ "$refused2" -eq 0 ]; then
        reason="$(session_fault "$status2" "$run/err2")"
      fi
    fi
    [ -z "$reason" ] && reason="$(session_fault "$status" "$run/err")"
    if [ -z "$reason" ] && ! "$check" "$run/disk" "$shipped" >"$run/check"; then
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
        [ -n "$second" ] && echo "  (two of these at once on the same folder)"
        sed -n '1,20p' "$run/err" | sed 's/^/  | /'
      } >&2
    else
      rm -rf "$run"
    fi
  done
  echo "$runs $keycount $failures $pairs $refusals" >"$work/worker.$w"
}

w=0
while [ "$w" -lt "$jobs" ]; do
  worker "$w" &
  w=$(( w + 1 ))
done
wait
runs=0; keycount=0; failures=0; pairs=0; refusals=0
for f in "$work"/worker.*; do
  read -r r k x p f2 <"$f"
  runs=$(( runs + r )); keycount=$(( keycount + k )); failures=$(( failures + x ))
  pairs=$(( pairs + p )); refusals=$(( refusals + f2 ))
done
rm -f "$work"/worker.*
echo "soak: $runs runs ($pairs with two sessions on one folder, $refusals refused), $keycount keys, $failures failures"
# Each pair gives one session three seconds alone with the folder: never a refusal is no chance.
if [ "$pairs" -ge 3 ] && [ "$refusals" -eq 0 ]; then
  echo "soak: FAILED no second session on a folder was ever refused: the folder is not locked" >&2
  failures=1
fi
[ "$failures" -eq 0 ] && rmdir "$work" 2>/dev/null || true
[ "$failures" -eq 0 ]
