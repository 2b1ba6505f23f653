#!/bin/sh
# The man page and --help name the same long options: man_options_test.sh QUINTARA MANPAGE
set -eu
quintara=$1
man=$2
help=$("$quintara" --help; "$quintara" run --help; "$quintara" restore --help)
inHelp=$(printf '%s\n' "$help" | grep -oE -- '--[a-z][a-z-]*' | sort -u)
inMan=$(sed 's/\\-/-/g' "$man" | grep -oE -- '--[a-z][a-z-]*' | sort -u)
if [ "$inHelp" != "$inMan" ]; then
  echo "--help and the man page differ (< --help, > man page):"
  printf '%s\n' "$inHelp" >"${TMPDIR:-/tmp}/help.$$"
  printf '%s\n' "$inMan" | diff "${TMPDIR:-/tmp}/help.$$" - || true
  rm -f "${TMPDIR:-/tmp}/help.$$"
  exit 1
fi
echo "man page and --help: $(printf '%s\n' "$inHelp" | wc -l) options each"
