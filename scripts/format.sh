#!/bin/sh
# Lays out the project's C++ sources (the .cpp and .hpp files git tracks; generated ones live in
# the build folders) as .clang-format says. With --check it changes nothing and fails, naming the
# files, when any source is laid out otherwise.
#   scripts/format.sh [--check]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
  echo "format: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
case "${1:-}" in
  --check) check=yes ;;
  "") check=no ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac
count=$(git ls-files -- '*.cpp' '*.hpp' | wc -l)
if [ "$count" -eq 0 ]; then
  echo "format: no sources found; the sources are the ones git tracks here" >&2
  exit 1
fi
if [ "$check" = no ]; then
  git ls-files -z -- '*.cpp' '*.hpp' | xargs -0 -P "$(nproc)" -n 20 "$format" -i --style=file
  echo "format: $count sources laid out"
  exit 0
fi
# clang-format --dry-run --Werror, twenty sources a run; each run names its own files in one short
# write, so runs side by side do not mix their lines. A run that fails naming no file says so.
# shellcheck disable=SC2016
unlaid=$(git ls-files -z -- '*.cpp' '*.hpp' | xargs -0 -P "$(nproc)" -n 20 sh -c '
  out=$("$0" --dry-run --Werror --style=file "$@" 2>&1) && exit 0
  names=$(printf "%s\n" "$out" | sed -n "s/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p" | sort -u)
  if [ -n "$names" ]; then printf "%s\n" "$names"; else printf "%s\n" "$out" >&2; echo "clang-format failed on: $*"; fi' "$format")
if [ -z "$unlaid" ]; then
  echo "format: $count sources, all laid out"
elif printf '%s\n' "$unlaid" | grep -q '^clang-format failed on: '; then
  printf '%s\n' "$unlaid" | grep '^clang-format failed on: '
  echo "format: FAILED, clang-format could not read the sources or .clang-format"
  exit 1
else
  printf '%s\n' "$unlaid" | sort
  echo "format: FAILED, $(printf '%s\n' "$unlaid" | wc -l) of $count sources are not laid out as .clang-format says (scripts/format.sh lays them out; clang-format --dry-run FILE shows where)"
  exit 1
fi
