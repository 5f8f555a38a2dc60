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
for file in bin/tarvelo share/Tarvelo/holidays.txt share/applications/tarvelo.desktop share/man/man1/tarvelo.1 \
    share/doc/Tarvelo/README.md share/icons/hicolor/16x16/apps/tarvelo.png share/icons/hicolor/256x256/apps/tarvelo.png; do
    [ -f "$work/stage/opt/tarvelo/$file" ] || fail "not installed: $file"
done

# The package: its dependencies, its files, and the installed program reading its own data.
(cd "$build_dir" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/tarvelo_*.deb)
info=$(dpkg-deb --info "$deb")
for dependency in libqt6widgets6 libqt6printsupport6 fonts-liberation2; do
    grep -q "Depends:.*$dependency" <<<"$info" || fail "dependency $dependency missing"
done
dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/tarvelo usr/share/Tarvelo/holidays.txt usr/share/applications/tarvelo.desktop \
    usr/share/icons/hicolor/48x48/apps/tarvelo.png usr/share/man/man1/tarvelo.1; do
    [ -f "$work/root/$file" ] || fail "not in the package: $file"
done
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" XDG_DATA_DIRS=/nonexistent \
    bash -c "cd '$work' && '$work/root/usr/bin/tarvelo' --check" >"$work/check.txt" || fail "--check of the packaged data"
grep -q "found in the data installed with the program" "$work/check.txt" || fail "packaged data not found"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" XDG_DATA_DIRS=/nonexistent \
    bash -c "cd '$work' && '$work/root/usr/bin/tarvelo' --table --year 2015 --csv" | grep -qx 'Y,365,247,118,5,1971.0,1773.4,1180.6' \
    || fail "packaged program's 2015 table"
echo "install and package checked"
