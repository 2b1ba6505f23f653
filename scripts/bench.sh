#!/bin/sh
# Builds the benchmarks (optimised) and runs them; extra arguments go to poll_cost (seconds).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
cd "$top"
cmake --preset bench >/dev/null
cmake --build --preset bench -j"$(nproc)"
b="$top/build/bench/bench"
status=0
"$b/poll_cost" "$@" || status=1
# shellcheck disable=SC2046
"$b/first_screen" $(cat "$b/commands.txt") || status=1
# The window and the terminal: quintara's first picture, then the idle cost of the bench's own
# program and of torvino, which polls while it waits.
quintara=$(sed -n 2p "$b/commands.txt" | cut -d' ' -f1)
"$b/frontend_cost" 30 "$quintara" "$b/probe_quintara" prova "$quintara" torvino || status=1
# pastuga's frame pacing in the window, the CPU meanwhile, and one frame's work.
if [ -x "$b/pastuga_frames" ]; then "$b/pastuga_frames" 30 || status=1; fi
# pastuga's demonstration in a terminal that takes sixel (and kitty) pictures.
"$b/terminal_pictures" 30 || status=1
# rastelo's search, deletion and sort on 1 000 to 1 000 000 athletes against a plain read and a
# durable copy of the file, the sort's peak memory, and the old record-by-record insertion on the
# two smaller archives (about three minutes).
"$b/archive_cost" 3 || status=1
# The web page in Chromium: what it loads, its first picture, its idle CPU, pastuga's pacing.
if sh "$top/scripts/web.sh" --build >/dev/null; then
  /usr/bin/python3 "$top/bench/web_page.py" "$top/build/web/site" 30 || status=1
else
  status=1
fi
exit $status
