#!/usr/bin/env bash
# The program installs like a desktop program and packages as a .deb that finds its holiday data.
# Usage: check-install.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$source_dir/packaging/tarvelo.desktop" || fail "desktop entry"
fi

# An install into a staging root, with a prefix of its own.
DESTDIR="$work/stage" cmake --install "$build_dir" --prefix /opt/tarvelo >/dev/null
for file in bin/tarvelo share/Tarvelo/holidays.txt share/Tarvelo/regions/RU-TA.txt share/Tarvelo/regions/RU-BA.txt \
    share/applications/tarvelo.desktop share/man/man1/tarvelo.1.gz \
    share/doc/tarvelo/README.md share/icons/hicolor/16x16/apps/tarvelo.png share/icons/hicolor/256x256/apps/tarvelo.png; do
    [ -f "$work/stage/opt/tarvelo/$file" ] || fail "not installed: $file"
done
# The modules, in the program's folder under the architecture's library folder.
multiarch=$(gcc -print-multiarch)
module=lib/$multiarch/tarvelo/tarvelo-formats.so
window_module=lib/$multiarch/tarvelo/tarvelo-window.so
for file in "$module" "$window_module"; do
    [ -f "$work/stage/opt/tarvelo/$file" ] || fail "not installed: $file"
done

# The package: its dependencies, its files, and the installed program reading its own data.
(cd "$build_dir" && cpack -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/deb/tarvelo_*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
# The libraries come from dpkg-shlibdeps, with the versions it computes; the rest is what the program
# loads or reads at run time.
for dependency in 'libqt6widgets6 (>= ' 'libqt6printsupport6 (>= ' 'libc6 (>= ' 'libical3 (>= ' \
    'libxlsxwriter4 (>= ' 'libxml2 (>= ' 'libpng16-16 (>= ' 'libjpeg62-turbo (>= ' qt6-qpa-plugins qt6-translations-l10n fonts-liberation2; do
    grep -qF "$dependency" <<<"$depends" || fail "dependency $dependency missing: $depends"
done
dpkg-deb -x "$deb" "$work/root"
files=(usr/bin/tarvelo "usr/$module" "usr/$window_module" usr/share/Tarvelo/holidays.txt usr/share/Tarvelo/regions/RU-TA.txt
    usr/share/Tarvelo/regions/RU-BA.txt usr/share/applications/tarvelo.desktop
    usr/share/icons/hicolor/48x48/apps/tarvelo.png usr/share/man/man1/tarvelo.1.gz usr/share/man/ru/man1/tarvelo.1.gz
    usr/share/doc/tarvelo/copyright usr/share/doc/tarvelo/changelog.gz usr/share/doc/tarvelo/README.md)
# The program's own message catalogue, once the sources have one.
[ -d "$source_dir/po" ] && files+=(usr/share/locale/ru/LC_MESSAGES/tarvelo.mo)
for file in "${files[@]}"; do
    [ -f "$work/root/$file" ] || fail "not in the package: $file"
done
[[ $(readelf --section-headers "$work/root/usr/bin/tarvelo") != *.symtab* ]] || fail "the program is not stripped"
# The changelog belongs to this version.
changelog_version=$(dpkg-parsechangelog -l "$work/root/usr/share/doc/tarvelo/changelog.gz" -S Version)
[ "$changelog_version" = "$(dpkg-deb --field "$deb" Version)" ] || fail "the changelog is for $changelog_version"
# Debian's own package checker: no error and no warning.
status=0
report=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1) || status=$?
grep -v 'running with root privileges' <<<"$report" | sed 's/^/  lintian: /' >&2 || true
[ "$status" = 0 ] || fail "lintian"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" XDG_DATA_DIRS=/nonexistent \
    bash -c "cd '$work' && '$work/root/usr/bin/tarvelo' --check" >"$work/check.txt" || fail "--check of the packaged data"
grep -q "found in the data installed with the program" "$work/check.txt" || fail "packaged data not found"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" XDG_DATA_DIRS=/nonexistent \
    bash -c "cd '$work' && '$work/root/usr/bin/tarvelo' --table --year 2015 --csv" | grep -qx 'Y,365,247,118,5,1971.0,1773.4,1180.6' \
    || fail "packaged program's 2015 table"
# The installed program loads its formats module for the exports that need it.
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" XDG_DATA_DIRS=/nonexistent \
    bash -c "cd '$work' && '$work/root/usr/bin/tarvelo' --days --format ics --year 2015" | grep -qx 'BEGIN:VCALENDAR.*' \
    || fail "packaged program's calendar export"
[ "$(stat -c %a "$work/root/usr/$module")" = 644 ] || fail "the formats module is not mode 644"
# And its window module for the page it paints; the program itself links no Qt.
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" XDG_DATA_DIRS=/nonexistent \
    bash -c "cd '$work' && '$work/root/usr/bin/tarvelo' --pdf '$work/page.pdf' --year 2015" \
    && [ "$(head -c 5 "$work/page.pdf")" = '%PDF-' ] || fail "packaged program's PDF export"
[ "$(stat -c %a "$work/root/usr/$window_module")" = 644 ] || fail "the window module is not mode 644"
[[ $(readelf --dynamic "$work/root/usr/bin/tarvelo") != *libQt6* ]] || fail "the program links Qt"
# The installed program finds its message catalogue: Russian under a Russian locale, English under C.
if [ -d "$source_dir/po" ]; then
    cyrillic() { LC_ALL=C.UTF-8 grep -qP '[\x{0400}-\x{04FF}]' <<<"$1"; }
    help=$(env -u LC_ALL -u LANGUAGE LANG=ru_RU.UTF-8 "$work/root/usr/bin/tarvelo" --help)
    cyrillic "$help" || fail "no Russian --help from the packaged program"
    help=$(env -u LC_ALL -u LANGUAGE LANG=C "$work/root/usr/bin/tarvelo" --help)
    ! cyrillic "$help" || fail "Russian --help from the packaged program under LANG=C"
fi
echo "install and package checked"
