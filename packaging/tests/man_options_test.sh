#!/bin/sh
# Each man page (the English one and its translations) and --help name the same long options:
# man_options_test.sh QUINTARA MANPAGE...
set -eu
quintara=$1
shift
help=$("$quintara" --help; "$quintara" run --help; "$quintara" restore --help)
inHelp=$(printf '%s\n' "$help" | grep -oE -- '--[a-z][a-z-]*' | sort -u)
status=0
for man in "$@"; do
  inMan=$(sed 's/\\-/-/g' "$man" | grep -oE -- '--[a-z][a-z-]*' | sort -u)
  if [ "$inHelp" != "$inMan" ]; then
    echo "--help and the man page $man differ (< --help, > man page):"
    printf '%s\n' "$inHelp" >"${TMPDIR:-/tmp}/help.$$"
    printf '%s\n' "$inMan" | diff "${TMPDIR:-/tmp}/help.$$" - || true
    rm -f "${TMPDIR:-/tmp}/help.$$"
    status=1
  fi
done
[ "$status" = 0 ] && echo "man pages ($#) and --help: $(printf '%s\n' "$inHelp" | wc -l) options each"
exit "$status"
