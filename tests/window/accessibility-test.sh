#!/usr/bin/env bash
# The window as a screen reader sees it: the real program on Xvfb with a session bus and the AT-SPI
# registry, read and driven through pyatspi (atspi-probe.py) and checked on screenshots.
#
#   accessibility-test.sh PROGRAM HOLIDAYS
set -euo pipefail

program=$1
holidays=$2
readonly VIEW_AREA="1180x650+10+135"
readonly JANUARY_8="170 234" # 8 January (a holiday) in the 1200 x 800 window, 2015 and 2026 alike

source "$(dirname "$0")/harness.sh"

# The session bus starts the accessibility bus and its registry on demand, and ends them with itself.
source "$(dirname "$0")/atspi-session.sh"
export XDG_CONFIG_HOME="$work/config" # no region remembered from elsewhere
has_state() { ask states "$1" "$2" | grep -x "$3" >/dev/null; }
# What the desktop is asked to open is noted, not opened.
mkdir "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$work/opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

start --year 2026
settled calendar || fail "the window keeps changing"

# --- a day and the header's state
day=$(ask name "table cell" "четверг, 8 января 2026 г.") || fail "no cell for 8 January 2026"
[ "$day" = "четверг, 8 января 2026 г., праздничный/нерабочий день, Новогодние каникулы" ] ||
    fail "8 January 2026 reads: $day"
pass "the cell of 8 January 2026 reads as its tooltip"
has_state "page tab" "Календарь" selected || fail "the calendar tab is not selected"
has_state "page tab" "Дни и часы" selected && fail "both tabs are selected"
has_state "list item" "2026" selected || fail "the current year is not the selected item"
has_state "list item" "2025" selected && fail "a second year is selected"
for button in Распечатать "Руководство пользователя" Свернуть Развернуть Закрыть; do
    ask states "push button" "$button" >/dev/null || fail "no push button $button"
done
pass "tabs, years and buttons are there with their selected states"

# --- the logo opens the user's guide shipped with the program (a build names no web site by default)
ask do "push button" "Руководство пользователя" Press >/dev/null || fail "the logo cannot be pressed"
eventually test -s "$work/opened" || fail "the logo opened nothing"
guide=$(head -n1 "$work/opened")
[[ "$guide" == file://*/share/doc/tarvelo/README.ru.md ]] || fail "the logo opened $guide"
grep -q "Производственный календарь" "${guide#file://}" || fail "$guide is not the user's guide"
pass "the logo opens the user's guide: $guide"

# --- the tooltip a resting pointer shows: Qt's own tooltip window, read by its accessible name
point 300 400
point $JANUARY_8
tip=$(ask name "tool tip" "четверг, 8 января 2026 г.") || fail "no tooltip for 8 January 2026"
[ "$tip" = $'четверг, 8 января 2026 г.\nпраздничный/нерабочий день\nНовогодние каникулы' ] ||
    fail "the tooltip of 8 January 2026 reads: $tip"
pass "hovering a holiday shows its date, kind and description"
point 600 20

# --- the tab's action switches the mode, as its click does
ask do "page tab" "Дни и часы" Press >/dev/null || fail "the hours tab has no press action"
eventually has_state "page tab" "Дни и часы" selected || fail "the action did not select the hours tab"
eventually other_view calendar table || fail "the action did not show the table"
may=$(ask name "table row" "Май") || fail "no table row for May"
[[ "$may" == "Май: 31 календарный день, 19 рабочих дней, выходных и праздничных 12, сокращённых предпраздничных 1, "* ]] ||
    fail "May reads: $may"
[[ "$may" == *"40 ч в неделю: 19 рабочих дней × 8 ч − 1 ч = 151 ч"* ]] || fail "May reads: $may"
pass "the tab's action shows the table, and the row of May reads its name and values"

# --- Tab order, followed through the focus the screen reader is told of: the table's rows come between the
# years and the print button (a row's name is long: its start is compared)
expected=("page tab: Календарь" "page tab: Дни и часы" "list item: 2026" "table row: Январь: 31 календарный день"
    "push button: Распечатать" "combo box: Российская Федерация" "combo box: пятидневная"
    "push button: Руководство пользователя" "push button: Свернуть" "push button: Развернуть" "push button: Закрыть"
    "page tab: Календарь")
focused_is() { [[ "$(ask focused)" == "$want"* ]]; }
for want in "${expected[@]}"; do
    keys Tab
    eventually focused_is || fail "Tab reached $(ask focused), expected $want"
done
keys shift+Tab
want="push button: Закрыть"
eventually focused_is || fail "Shift+Tab reached $(ask focused), expected $want"
pass "Tab and Shift+Tab walk the tabs, the years, the table, the print button, the region, the week, the logo and the caption buttons"
