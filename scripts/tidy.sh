#!/bin/sh
# Runs clang-tidy with the checks in .clang-tidy over every source of the tree but the generated
# ones (the programs, the tests, the benchmarks and the fuzz targets), one source a job, on every
# core; any finding fails. The compile database is the `tidy` preset's (build/tidy, configured
# only, with clang's flags). TIDY_JOBS: how many at once; TIDY_BUILD: another build folder with a
# compile database (the GCC flags it may hold that clang does not know are let pass).
#   scripts/tidy.sh [FILE...]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [ -z "$tidy" ]; then
  echo "tidy: clang-tidy is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
build=${TIDY_BUILD:-"$top/build/tidy"}
# Configured again, so the database and the include roots know every source, a new one too.
[ -n "${TIDY_BUILD:-}" ] || cmake --preset tidy >/dev/null
if [ $# -gt 0 ]; then
  files=$(printf '%s\n' "$@")
else
  # Generated sources live in the build folder; only the tree's own are read.
  files=$(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" | grep -v "^$build/" | sort -u)
fi
count=$(printf '%s\n' "$files" | wc -l)
# A log for each source, so that jobs side by side do not mix their lines.
logs="$build/tidy-logs"
rm -rf "$logs"
mkdir -p "$logs"
# shellcheck disable=SC2016
if printf '%s\n' "$files" | xargs -P "${TIDY_JOBS:-$(nproc)}" -I{} sh -c \
  '"$0" -p "$1" --quiet --warnings-as-errors="*" --extra-arg=-Wno-unknown-warning-option "$2" \
     >"$3/$(printf "%s" "$2" | tr / _).log" 2>&1' "$tidy" "$build" {} "$logs"; then
  echo "tidy: $count sources, no findings"
else
  cat "$logs"/*.log >"$build/tidy.log"
  grep -E "(warning|error):" "$build/tidy.log" | sort -u
  echo "tidy: FAILED, $(grep -E "(warning|error):" "$build/tidy.log" | sort -u | wc -l) findings in $count sources; the log is $build/tidy.log"
  exit 1
fi
