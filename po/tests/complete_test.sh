#!/bin/sh
# Every message the sources translate has a translation, not fuzzy, in each catalogue, and the
# template lists them all: complete_test.sh SOURCE_DIR "XGETTEXT_ARGS" "SOURCES" LANG...
set -eu
src=$1
args=$2
sources=$3
shift 3
for tool in xgettext msgcmp msgfmt; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed (Debian package gettext)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$src"
# shellcheck disable=SC2086
xgettext $args -o "$work/now.pot" $sources
msgcmp --use-untranslated po/quintara.pot "$work/now.pot" || { echo "po/quintara.pot is behind the sources: build update-translations"; exit 1; }
for lang in "$@"; do
  msgcmp "po/$lang.po" "$work/now.pot" || { echo "po/$lang.po lacks translations"; exit 1; }
  msgfmt --check -o /dev/null "po/$lang.po"
done
echo "translations: $(grep -c '^msgid ' "$work/now.pot") messages, each translated"
