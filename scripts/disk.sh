#!/bin/sh
# Builds the disk and runs it; extra arguments go to quintara.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
cd "$top"
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec "$top/build/release/launcher/quintara" "$@"
