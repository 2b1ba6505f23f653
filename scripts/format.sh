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
if [ "$check" = no ]; then
  git ls-files -z -- '*.cpp' '*.hpp' | xargs -0 -P "$(nproc)" -n 20 "$format" -i --style=file
  echo "format: $count sources laid out"
  exit 0
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if git ls-files -z -- '*.cpp' '*.hpp' | xargs -0 -P "$(nproc)" -n 20 "$format" --dry-run --Werror --style=file >"$log" 2>&1; then
  echo "format: $count sources, all laid out"
else
  files=$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' "$log" | sort -u)
  if [ -z "$files" ]; then
    cat "$log"
  else
    printf '%s\n' "$files"
  fi
  echo "format: FAILED, $(printf '%s\n' "$files" | grep -c .) of $count sources are not laid out as .clang-format says (scripts/format.sh lays them out)"
  exit 1
fi
