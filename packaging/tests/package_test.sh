#!/bin/sh
# Makes the Debian package from the build, unpacks it into a temporary root and checks what a
# person installing it gets; lintian --pedantic, where it is installed, must find no error and no
# warning: package_test.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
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
for lib in libc6 libcairo2 libpng16 libsdl2 libsixel fonts-dejavu-core; do
  case "$depends" in *"$lib"*) ;; *) fail "Depends lacks $lib: $depends" ;; esac
done
maintainer=$(dpkg-deb -f "$deb" Maintainer)
printf '%s\n' "$maintainer" | grep -qxE '[^<>]+ <[^@<>]+@[^@<>.]+\.[^@<>]+>' || fail "the maintainer is no name and address: $maintainer"
case "$maintainer" in *@localhost*) fail "the maintainer's address is on localhost: $maintainer" ;; esac
[ "$(dpkg-deb -f "$deb" Section)" = misc ] || fail "the section: $(dpkg-deb -f "$deb" Section)"
homepage=$(dpkg-deb -f "$deb" Homepage)
case "$homepage" in https://*) ;; *) fail "no Homepage: $homepage" ;; esac
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -f "$deb" Description | grep -q '&[a-z]*;' && fail "the description has XML entities: $(dpkg-deb -f "$deb" Description)"

[ -x "$root/usr/bin/quintara" ] || fail "no /usr/bin/quintara"
# The modules (the window, PDF printing, sixel and PNG pictures) in the package's own folder, the one the
# installed quintara opens them from.
modules=$(cd "$root" && ls -d usr/lib/*/quintara usr/lib/quintara 2>/dev/null | head -n 1)
[ -n "$modules" ] || fail "no folder of modules under /usr/lib"
for module in quintara-window.so quintara-pdf.so quintara-sixel.so quintara-png.so; do
  [ -f "$root/$modules/$module" ] || fail "no /$modules/$module"
done
grep -qaF "/$modules" "$root/usr/bin/quintara" || fail "the installed quintara does not open its modules from /$modules"
for f in quintara.bat addio.txt; do
  [ -f "$root/usr/share/quintara/disk/$f" ] || fail "no /usr/share/quintara/disk/$f"
done

doc=$root/usr/share/doc/quintara
[ "$(head -n 1 "$doc/copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file is not in the machine-readable format"
grep -qx 'Files: \*' "$doc/copyright" || fail "the copyright file has no paragraph for all files"
[ -f "$doc/changelog.gz" ] || fail "no changelog"
gzip -dc "$doc/changelog.gz" | head -n 1 | grep -q "^quintara ($version) " || fail "the changelog's first entry is not for $version"

desktop=$root/usr/share/applications/it.quintara.Quintara.desktop
[ -f "$desktop" ] || fail "no desktop entry"
grep -qx 'Exec=quintara --frontend=sdl' "$desktop" || fail "the desktop entry does not start the window"
grep -qx 'Icon=it.quintara.Quintara' "$desktop" || fail "the desktop entry's icon"
grep -qx 'StartupWMClass=it.quintara.Quintara' "$desktop" || fail "the desktop entry's StartupWMClass"
for key in 'Name\[it\]' GenericName 'GenericName\[it\]' 'Comment\[it\]'; do
  grep -qE "^$key=.+" "$desktop" || fail "the desktop entry has no $key"
done
# The desktop menu's main categories: exactly one, so the entry shows once.
mains=$(sed -n 's/^Categories=//p' "$desktop" | tr ';' '\n' |
  grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' || true)
[ "$mains" = 1 ] || fail "the desktop entry has $mains main categories: $(grep '^Categories=' "$desktop")"
if command -v desktop-file-validate >/dev/null 2>&1; then
  # Hints too: more than one main category is only a hint.
  out=$(desktop-file-validate "$desktop" 2>&1) || { printf '%s\n' "$out"; fail "desktop-file-validate refuses the desktop entry"; }
  [ -z "$out" ] || { printf '%s\n' "$out"; fail "desktop-file-validate has remarks on the desktop entry"; }
else
  echo "package: desktop-file-validate not installed (desktop-file-utils): the desktop entry is not validated"
fi

icon=$root/usr/share/icons/hicolor/256x256/apps/it.quintara.Quintara.png
[ -f "$icon" ] || fail "no icon"
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the icon is no PNG"

metainfo=$root/usr/share/metainfo/it.quintara.Quintara.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/validate.log" 2>&1 || { cat "$work/validate.log"; fail "appstreamcli validate refuses the metainfo"; }
grep -q "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "the metainfo's homepage is not the package's ($homepage)"
grep -qE '<developer_name>.+</developer_name>' "$metainfo" || fail "the metainfo names no developer"
grep -q '<name xml:lang="it">' "$metainfo" || fail "the metainfo has no Italian name"
grep -q '<summary xml:lang="it">' "$metainfo" || fail "the metainfo has no Italian summary"
# Each screenshot the metainfo names is published under the homepage and installed: the picture
# quintara makes from the program's key script. The installed quintara runs the script too; it
# opens its PNG module only from the installed package's folder, so the build's makes the picture.
shots=$(sed -n 's|.*<image[^>]*>'"${homepage%/}"'/screenshots/\([a-z]*\)\.png</image>.*|\1|p' "$metainfo")
[ "$(printf '%s\n' "$shots" | grep -c .)" -ge 2 ] || fail "the metainfo names fewer than 2 screenshots under $homepage: $shots"
for program in $shots; do
  shot=$root/usr/share/quintara/screenshots/$program.png
  [ -f "$shot" ] || fail "no screenshot $program.png installed"
  # The PNG header: 640 x 480.
  [ "$(head -c 24 "$shot" | tail -c 8 | od -An -tx1 | tr -d ' \n')" = 00000280000001e0 ] || fail "the screenshot $program.png is not 640x480"
  keys=$source/packaging/screenshots/$program.keys
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config "$root/usr/bin/quintara" run "$program" --disk="$work/shot-$program" \
    --keys="$keys" --screen="$work/$program.installed.txt" >/dev/null 2>&1 || [ $? = 3 ] ||
    fail "the installed quintara run $program for its screenshot failed"
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config "$build/launcher/quintara" run "$program" --disk="$work/shot-$program-build" \
    --keys="$keys" --screen="$work/$program.build.txt" --picture="$work/$program.png" >/dev/null 2>&1 || [ $? = 3 ] ||
    fail "the build's quintara run $program for its screenshot failed"
  cmp -s "$work/$program.installed.txt" "$work/$program.build.txt" ||
    fail "the installed quintara run $program ends on another screen than the build's"
  cmp -s "$shot" "$work/$program.png" || fail "the screenshot $program.png is not what quintara run $program shows"
done

for page in man1/quintara.1.gz it/man1/quintara.1.gz; do
  [ -f "$root/usr/share/man/$page" ] || fail "no man page $page"
done
gzip -dc "$root/usr/share/man/man1/quintara.1.gz" >"$work/quintara.1"
gzip -dc "$root/usr/share/man/it/man1/quintara.1.gz" >"$work/quintara.it.1"
for section in OPTIONS 'KEY SCRIPTS' 'EXIT STATUS' ENVIRONMENT FILES EXAMPLES; do
  grep -qxE "\.SH \"?$section\"?" "$work/quintara.1" || fail "the man page has no $section"
done
for section in NOME OPZIONI "STATO D'USCITA" AMBIENTE FILE ESEMPI; do
  grep -qxE "\.SH \"?$section\"?" "$work/quintara.it.1" || fail "the Italian man page has no $section"
done
for var in XDG_DATA_HOME XDG_CONFIG_HOME DISPLAY WAYLAND_DISPLAY SDL_AUDIODRIVER LANG; do
  sed -n '/^\.SH ENVIRONMENT/,/^\.SH /p' "$work/quintara.1" | grep -q "$var" || fail "ENVIRONMENT does not name $var"
done

# The installed quintara finds the disk files beside it and seeds a disk folder from them.
XDG_DATA_HOME=$work/data "$root/usr/bin/quintara" restore >"$work/restore.log" 2>&1 || { cat "$work/restore.log"; fail "quintara restore failed"; }
[ -f "$work/data/quintara/disk/quintara.bat" ] || fail "the installed quintara did not seed its disk folder"

if command -v lintian >/dev/null 2>&1; then
  status=0
  lintian --pedantic "$deb" >"$work/lintian.log" 2>&1 || status=$?
  # 1 is its verdict on errors, below; anything else is lintian failing to run.
  [ "$status" = 0 ] || [ "$status" = 1 ] || { cat "$work/lintian.log"; fail "lintian could not check the package (status $status)"; }
  if grep -qE '^[EW]: ' "$work/lintian.log"; then
    cat "$work/lintian.log"
    fail "lintian --pedantic finds errors or warnings"
  fi
  grep -E '^[A-Z]: ' "$work/lintian.log" || true  # the pedantic and informational tags, for the log
else
  echo "package: lintian not installed: the package is not checked by it"
fi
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
