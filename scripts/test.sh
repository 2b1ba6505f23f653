#!/bin/sh
# Checks the layout; builds everything under the sanitizers and runs every test; then again with
# clang, and clang-tidy.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
cd "$top"
# The layout .clang-format gives, first as it takes seconds.
sh "$top/scripts/format.sh" --check
cmake --preset test >/dev/null
cmake --build --preset test -j"$(nproc)"
# The web page, which the browser tests load, with the tools of the build above.
QUINTARA_NATIVE_BUILD="$top/build/test" sh "$top/scripts/web.sh" --build >/dev/null
ctest --preset test -j"$(nproc)"
# The same tests built with clang, which warns where GCC does not.
cmake --preset clang >/dev/null
cmake --build --preset clang -j"$(nproc)"
ctest --preset clang -j"$(nproc)"
# clang-tidy over every source of the tree.
sh "$top/scripts/tidy.sh"
# The robustness runs, kept short here: random keys for a minute.
sh "$top/scripts/soak.sh" 60
# and each fuzz target for ten seconds.
sh "$top/scripts/fuzz.sh" 10
