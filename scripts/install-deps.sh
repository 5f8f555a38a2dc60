#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need, and the Russian locale the
# translation tests run under; only what is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config desktop-file-utils dpkg-dev gettext
    qt6-base-dev libgl-dev libxml2-dev libxcb1-dev
    fonts-liberation2 qt6-translations-l10n locales
    libgtest-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev
    xvfb openbox xdotool x11-utils xclip imagemagick poppler-utils python3-xlib
    lintian
    at-spi2-core dbus-x11 python3-pyatspi
    libical-dev libxlsxwriter-dev libpng-dev libjpeg-dev python3-icalendar python3-openpyxl
    libreoffice-calc-nogui
)
readonly locale_name=ru_RU.UTF-8

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# locale -a spells the codeset in lower case without the dash.
if ! locale -a | grep -qix 'ru_RU.utf8'; then
    "${sudo[@]}" sed -i "s/^# *\($locale_name UTF-8\)/\1/" /etc/locale.gen
    grep -qx "$locale_name UTF-8" /etc/locale.gen || echo "$locale_name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo[@]}" locale-gen >/dev/null
fi
