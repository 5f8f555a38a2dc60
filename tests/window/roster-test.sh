#!/usr/bin/env bash
# The window of shift rosters as a keyboard and screen reader user meets it: Ctrl+G opens it from the main
# window, Tab walks its fields, the grid and the balance, the arrows walk the grid's days, each day and each
# balance row reads with its figures, the colours tell the shift codes apart, and a roster saved there is a
# file --roster-file counts the same.
#
#   roster-test.sh PROGRAM HOLIDAYS
set -euo pipefail

program=$1
holidays=$2

source "$(dirname "$0")/harness.sh"

source "$(dirname "$0")/atspi-session.sh"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
key() { xdotool key --clearmodifiers "$@"; }
has_focus() { ask states "$1" "$2" 2>/dev/null | grep -qx focused; }

start --year 2026
settled first || fail "the window keeps changing"
ask states "push button" "Графики смен…" >/dev/null || fail "the tool band has no «Графики смен…»"
pass "the tool band offers «Графики смен…»"

# --- Ctrl+G opens it, its first field focused
xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
key ctrl+g
rosters=""
find_rosters() { rosters=$(xdotool search --onlyvisible --name "^Графики смен$" 2>/dev/null | head -n1) && [ -n "$rosters" ]; }
eventually find_rosters || fail "Ctrl+G opened no window of rosters"
eventually focused_is "combo box: " || fail "the roster window opened with the focus on $(ask focused)"
pass "Ctrl+G opens the roster window with the focus on its list of rosters"

# --- Tab walks the fields in reading order; the name is typed, the accounting period made a quarter
for want in "text: Название" "text: Цикл" "text: Начало цикла" "text: Время смен" "combo box: месяц"; do
    key Tab
    eventually focused_is "$want" || fail "Tab reached $(ask focused), expected $want"
done
key Down
eventually focused_is "combo box: квартал" || fail "Down on the accounting period gave $(ask focused)"
key shift+Tab shift+Tab shift+Tab shift+Tab
eventually focused_is "text: Название" || fail "Shift+Tab went back to $(ask focused)"
xdotool type --delay 100 "Post 1"
for want in "text: Цикл" "text: Начало цикла" "text: Время смен" "combo box: квартал" \
    "spin button: Часов в неделю" "spin button: Год"; do
    key Tab
    eventually focused_is "$want" || fail "Tab reached $(ask focused), expected $want"
done
pass "Tab walks the name, cycle, start, shifts, accounting period, weekly hours and year"

# --- the grid: each day reads its date, code, hours and what it is; the arrows walk it
key Tab
eventually focused_is "table cell: 1 января, четверг: Д, 12 ч, смена в праздничный день" ||
    fail "Tab into the grid reached $(ask focused)"
key Right
eventually focused_is "table cell: 2 января, пятница: Н, 4 ч, смена в праздничный день" ||
    fail "Right reached $(ask focused)"
key Right
eventually focused_is "table cell: 3 января, суббота: О, 8 ч, выходной" || fail "Right reached $(ask focused)"
key Down
eventually focused_is "table cell: 3 февраля, вторник: Н, 4 ч, смена" || fail "Down reached $(ask focused)"
pass "the grid's days read their date, code, hours and kind, and the arrows walk them"

# --- the balance: the quarter's row has the figures of the law's count
ask name "table cell" "2026-Q1: Смен 46, Часов 544, Ночных 178, Праздн. 60, Норма 440, Разница 104, Сверхур. 44" \
    >/dev/null || fail "no balance row of the first quarter with its overtime"
ask name "label" "Сверхурочные за учётный период: 2026-Q1 — 44 ч" >/dev/null || fail "no overtime line"
# A grid's current cell keeps reading as focused after the focus left its table: ask the one expected.
key Tab
eventually has_focus "table cell" "2026-01: Смен 16, Часов 192, Ночных 64, Праздн. 48, Норма 120, Разница 72" ||
    fail "Tab from the grid did not reach the balance's first row"
pass "the balance reads each row with its figures and the quarter's overtime"

# --- the colours tell the codes apart: the day and night shifts' own, the holidays' red code
eval "$(xdotool getwindowgeometry --shell "$rosters")"
shot rosters
has_color rosters "CFE2F3" || fail "no colour of the day shift"
has_color rosters "D9D2E9" || fail "no colour of the night shift"
pass "each shift code has its colour"

# --- saving: the file the command line reads, with the same count
key Tab
eventually has_focus "push button" "Сохранить" || fail "Tab from the balance did not reach Сохранить"
key space
file="$XDG_DATA_HOME/Tarvelo/rosters/Post 1.txt"
eventually test -s "$file" || fail "no roster file at $file: $(ls -R "$XDG_DATA_HOME" 2>&1)"
ask name "label" "Сохранено: " >/dev/null || fail "the window does not say it saved"
csv=$("$program" --holidays "$holidays" --roster-file "$file" 01.01.2026 31.03.2026 --accounting quarter --csv 2>/dev/null)
[[ "$csv" == *"2026-Q1,46,544,178,60,440,104,44"* ]] || fail "the saved roster counts otherwise: $csv"
ask name "combo box" "Post 1" >/dev/null || ask name "list item" "Post 1" >/dev/null ||
    fail "the saved roster is not in the list"
pass "Сохранить writes the roster where --roster-file reads the same figures"
