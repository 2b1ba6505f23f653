#!/bin/sh
# Runs clang-tidy with the checks in .clang-tidy over every source of the test build's compile
# database (build/test, configured first) but the generated ones, in parallel; any
# finding fails. TIDY_BUILD: another build folder with a compile database; TIDY_JOBS: how many
# at once (every core unless told). Clang reads GCC's flags there: the ones it does not know are
# let pass.
#   scripts/tidy.sh [FILE...]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [ -z "$tidy" ]; then
  echo "tidy: clang-tidy is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
build=${TIDY_BUILD:-"$top/build/test"}
# Configured again, so the database and the include roots know every source, a new one too.
[ -n "${TIDY_BUILD:-}" ] || cmake --preset test >/dev/null
if [ $# -gt 0 ]; then
  files=$(printf '%s\n' "$@")
else
  # Generated sources live in the build folder; only the tree's own are read.
  files=$(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" | grep -v "^$build/" | sort -u)
fi
count=$(printf '%s\n' "$files" | wc -l)
log="$build/tidy.log"
if printf '%s\n' "$files" | xargs -P "${TIDY_JOBS:-$(nproc)}" -n 1 "$tidy" -p "$build" --quiet --warnings-as-errors='*' \
  --extra-arg=-Wno-unknown-warning-option >"$log" 2>&1; then
  echo "tidy: $count sources, no findings"
else
  grep -E "(warning|error):" "$log" | sort -u
  echo "tidy: FAILED, $(grep -cE "(warning|error):" "$log") findings in $count sources; the log is $log"
  exit 1
fi
