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
# The window and the terminal: the bench's own program, and torvino, which polls while it waits.
"$b/frontend_cost" 30 "$b/probe_quintara" prova "$(sed -n 2p "$b/commands.txt" | cut -d' ' -f1)" torvino || status=1
[ -x "$b/pastuga_frames" ] && { "$b/pastuga_frames" 30 || status=1; }
exit $status
