#!/usr/bin/env bash
# Qt's own dialogs speak the user's language: the titles of the print dialog and the print preview, read
# from the X server, under a Russian and under the C locale.
#
#   qt-translations-test.sh PROGRAM HOLIDAYS
set -euo pipefail

program=$1
holidays=$2

source "$(dirname "$0")/harness.sh"

# The one window of the program that is not the main window, once it is there.
dialog=""
find_dialog() {
    dialog=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$wid" | head -n1) && [ -n "$dialog" ]
}
dialog_title() { # keys that open the dialog, the title it must have
    xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers "$1"
    eventually find_dialog || fail "$LANG: $1 opened no dialog"
    local title
    title=$(xdotool getwindowname "$dialog")
    [ "$title" = "$2" ] || fail "$LANG: $1 opened \"$title\", expected \"$2\""
    xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers Escape
    eventually bash -c "! xdotool search --onlyvisible --pid $app_pid | grep -qx $dialog" || fail "$LANG: Escape left \"$title\" open"
}

unset LC_ALL LC_MESSAGES LANGUAGE
# locale | print dialog title | print preview title
while IFS='|' read -r locale print preview; do
    export LANG=$locale
    start --year 2015
    dialog_title ctrl+p "$print"
    dialog_title ctrl+shift+p "$preview"
    xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers Escape
    ends_with_zero "Escape"
    pass "$LANG: the print dialog is \"$print\", the preview \"$preview\""
done <<'CASES'
ru_RU.UTF-8|Печать|Просмотр печати
C|Print|Print Preview
CASES
