#!/bin/sh
# Runs clang-tidy with the checks in .clang-tidy over every source of the tree but the generated
# ones (the programs, the tests, the benchmarks and the fuzz targets), one source a job, on every
# core; any finding fails. The compile database is the `tidy` preset's (build/tidy, configured
# only, with clang's flags), and for the sources only the browser's build has, that build's
# (build/web, where it has been built). TIDY_JOBS: how many at once; TIDY_BUILD: another build folder with a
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
# The tree's own sources a compile database names (generated ones live in the build folder).
sources() { sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$1/compile_commands.json" | grep -v "^$1/" | sort -u; }
web="$top/build/web"
webOnly=""
if [ $# -gt 0 ]; then
  files=$(printf '%s\n' "$@")
else
  files=$(sources "$build")
  # The sources built only for the browser, from the web build's database where it has been built.
  if [ -z "${TIDY_BUILD:-}" ] && [ -f "$web/compile_commands.json" ]; then
    webOnly=$(sources "$web" | grep -vxF "$files" || true)
  fi
fi
count=$(printf '%s\n' "$files" $webOnly | grep -c .)
# A log for each source, so that jobs side by side do not mix their lines.
logs="$build/tidy-logs"
rm -rf "$logs"
mkdir -p "$logs"
# Every source of the list in $2 with the database of the build in $1, one log each.
check() {
  # shellcheck disable=SC2016
  printf '%s\n' "$2" | grep . | xargs -P "${TIDY_JOBS:-$(nproc)}" -I{} sh -c \
    '"$0" -p "$1" --quiet --warnings-as-errors="*" --extra-arg=-Wno-unknown-warning-option "$2" \
       >"$3/$(printf "%s" "$2" | tr / _).log" 2>&1' "$tidy" "$1" {} "$logs"
}
status=0
check "$build" "$files" || status=1
[ -z "$webOnly" ] || check "$web" "$webOnly" || status=1
if [ $status = 0 ]; then
  echo "tidy: $count sources, no findings"
else
  cat "$logs"/*.log >"$build/tidy.log"
  grep -E "(warning|error):" "$build/tidy.log" | sort -u
  echo "tidy: FAILED, $(grep -E "(warning|error):" "$build/tidy.log" | sort -u | wc -l) findings in $count sources; the log is $build/tidy.log"
  exit 1
fi
