#!/bin/sh
# Builds the benchmarks (optimised) and runs them; extra arguments go to poll_cost (seconds).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
cd "$top"
cmake --preset bench >/dev/null
cmake --build --preset bench -j4
b="$top/build/bench/bench"
status=0
"$b/poll_cost" "$@" || status=1
# shellcheck disable=SC2046
"$b/first_screen" $(cat "$b/commands.txt") || status=1
"$b/frontend_cost" "$b/probe_quintara" || status=1
exit $status
