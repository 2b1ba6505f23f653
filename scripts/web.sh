#!/bin/sh
# Builds the disk for a web browser into build/web/site and serves that folder on 127.0.0.1 with
# a plain static server; --build only builds.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
cd "$top"
# Debian's emscripten runs its optimiser with Debian's node modules, which a node installed from
# elsewhere does not look for.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
# QUINTARA_NATIVE_BUILD: a build of this tree for this machine whose tools (the glyphs' maker,
# rastelo's empty archives) the web build runs instead of building its own.
cmake --preset web -DQUINTARA_NATIVE_BUILD="${QUINTARA_NATIVE_BUILD:-}" >/dev/null
cmake --build --preset web -j"$(nproc)"
if [ "${1:-}" = "--build" ]; then
  echo "The page is in $top/build/web/site"
  exit 0
fi
port=${QUINTARA_WEB_PORT:-8437}
echo "The disk is at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec python3 -m http.server --bind 127.0.0.1 --directory "$top/build/web/site" "$port"
