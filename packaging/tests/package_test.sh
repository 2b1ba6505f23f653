#!/bin/sh
# Makes the Debian package from the build, unpacks it into a temporary root and checks what a
# person installing it gets: package_test.sh BUILD_DIR
set -eu
build=$1
for need in cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev appstreamcli:appstream gzip:gzip; do
  tool=${need%%:*}
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (Debian package ${need#*:})"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "package: $*"
  exit 1
}
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
set -- "$work"/out/quintara_*.deb
[ -f "$1" ] || fail "no quintara_*.deb made"
deb=$1
root=$work/root
dpkg-deb -x "$deb" "$root"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libcairo2 libpng16 fonts-dejavu-core; do
  case "$depends" in *"$lib"*) ;; *) fail "Depends lacks $lib: $depends" ;; esac
done

[ -x "$root/usr/bin/quintara" ] || fail "no /usr/bin/quintara"
for f in quintara.bat addio.txt; do
  [ -f "$root/usr/share/quintara/disk/$f" ] || fail "no /usr/share/quintara/disk/$f"
done

desktop=$root/usr/share/applications/it.quintara.Quintara.desktop
[ -f "$desktop" ] || fail "no desktop entry"
grep -qx 'Categories=Education;Game;' "$desktop" || fail "the desktop entry's categories"
grep -qx 'Exec=quintara --frontend=sdl' "$desktop" || fail "the desktop entry does not start the window"
grep -qx 'Icon=it.quintara.Quintara' "$desktop" || fail "the desktop entry's icon"

icon=$root/usr/share/icons/hicolor/256x256/apps/it.quintara.Quintara.png
[ -f "$icon" ] || fail "no icon"
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the icon is no PNG"

metainfo=$root/usr/share/metainfo/it.quintara.Quintara.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
appstreamcli validate --no-net "$metainfo" >"$work/validate.log" 2>&1 || { cat "$work/validate.log"; fail "appstreamcli validate refuses the metainfo"; }

manpage=$root/usr/share/man/man1/quintara.1.gz
[ -f "$manpage" ] || fail "no man page"
for section in OPTIONS 'KEY SCRIPTS' 'EXIT STATUS' FILES; do
  gzip -dc "$manpage" | grep -qx ".SH $section" || fail "the man page has no $section"
done

# The installed quintara finds the disk files beside it and seeds a disk folder from them.
XDG_DATA_HOME=$work/data "$root/usr/bin/quintara" restore >"$work/restore.log" 2>&1 || { cat "$work/restore.log"; fail "quintara restore failed"; }
[ -f "$work/data/quintara/disk/quintara.bat" ] || fail "the installed quintara did not seed its disk folder"
# The Italian messages, found by the installed quintara, and the example settings file, as
# --write-config writes it.
[ -f "$root/usr/share/locale/it/LC_MESSAGES/quintara.mo" ] || fail "no Italian messages"
case "$(LC_ALL=C.UTF-8 LANGUAGE=it "$root/usr/bin/quintara" --help)" in
  *"Mostra le opzioni ed esce"*) ;;
  *) fail "the installed quintara does not speak Italian" ;;
esac
example=$root/usr/share/doc/quintara/quintara.ini.example
[ -f "$example" ] || fail "no example settings file"
LC_ALL=C "$root/usr/bin/quintara" --config="$work/written.ini" --write-config 2>/dev/null || fail "--write-config failed"
cmp -s "$example" "$work/written.ini" || fail "the example settings file is not what --write-config writes"
echo "package: $(basename "$deb") checked"
