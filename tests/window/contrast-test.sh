#!/usr/bin/env bash
# The texts the program adds to the tool band read at least at 4.5:1 against what they stand on, measured on
# screenshots of the real window: the region's and the week's labels and drop-downs, the note in both its
# tones (a year without data, the figures of a selection) and its link «Загрузить календарь…».
#
#   contrast-test.sh PROGRAM HOLIDAYS
set -euo pipefail

program=$1
holidays=$2
measure="$(dirname "$0")/text-contrast.py"

source "$(dirname "$0")/harness.sh"

source "$(dirname "$0")/atspi-session.sh"
export LANG=ru_RU.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
# "NAME=X,Y,W,H" of an element on the screen, shrunk by `inset` on every side and by `right` more on its right.
part() { # name role element-name inset right
    local x y w h
    read -r x y w h < <(ask extents "$2" "$3") || fail "no $2 \"$3\""
    echo "$1=$((x + $4)),$((y + $4)),$((w - 2 * $4 - $5)),$((h - 2 * $4))"
}
# The band's note: between the week's drop-down and the element after it, as high as the drop-down.
note_part() { # element-role element-name
    local wx wy ww wh ex
    read -r wx wy ww wh < <(ask extents "combo box" "пятидневная") || fail "no week drop-down"
    read -r ex _ < <(ask extents "$1" "$2") || fail "no $1 \"$2\""
    echo "note=$((wx + ww + 8)),$wy,$((ex - wx - ww - 16)),$wh"
}
screen() { import -window root "$work/$1.png"; }

# --- a year without data: the note in the problem tone, its link, and the choosers beside it
start --year 2031
settled missing || fail "the window keeps changing"
screen missing
parts=(
    "$(part region-label label "Регион:" 0 0)"
    # Inside the drop-downs' frames and left of their arrows: the text alone on the field.
    "$(part region "combo box" "Российская Федерация" 3 20)"
    "$(part week-label label "Неделя:" 0 0)"
    "$(part week "combo box" "пятидневная" 3 20)"
    "$(note_part "push button" "Загрузить календарь…")"
    "$(part link "push button" "Загрузить календарь…" 0 0)"
)
"$measure" "$work/missing.png" "${parts[@]}" || fail "a text of the band is under 4.5:1 (a year without data)"
pass "the choosers, the problem note and its link read at 4.5:1 or more"

# --- the figures of a selection: the note in the information tone
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
start --year 2026
settled plain || fail "the window keeps changing"
day=$(ask name "table cell" "понедельник, 16 марта 2026 г.") || fail "no cell of 16 March 2026"
read -r cx cy cw ch < <(ask extents "table cell" "$day")
xdotool mousemove $((cx + cw / 2)) $((cy + ch / 2)) click 1
figures_shown() { ! same_view plain chosen; }
readonly VIEW_AREA="${WIDTH}x40+0+35"
eventually figures_shown || fail "a click on 16 March showed no figures in the band"
settled chosen || fail "the window keeps changing after the click"
screen figures
"$measure" "$work/figures.png" "$(note_part "push button" "Руководство пользователя")" ||
    fail "the selection's figures are under 4.5:1"
pass "the selection's figures read at 4.5:1 or more"
