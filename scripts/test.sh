#!/bin/sh
# Builds everything under the sanitizers and runs every test.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
cd "$top"
cmake --preset test >/dev/null
cmake --build --preset test -j"$(nproc)"
# The web page, which the browser tests load, with the tools of the build above.
QUINTARA_NATIVE_BUILD="$top/build/test" sh "$top/scripts/web.sh" --build >/dev/null
ctest --preset test -j"$(nproc)"
# The robustness runs, kept short here: random keys for a minute.
sh "$top/scripts/soak.sh" 60
# and each fuzz target for ten seconds.
sh "$top/scripts/fuzz.sh" 10
