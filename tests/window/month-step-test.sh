#!/usr/bin/env bash
# A month's step on the days by the keyboard: Ctrl+Down and Ctrl+Up move the cursor to the same day a month
# on or back (a shorter month's last day for the 31st), stop at the year's ends without changing the year,
# and with Shift select the period. (PageUp, PageDown, Ctrl+Left and Ctrl+Right step the year.)
#
#   month-step-test.sh PROGRAM HOLIDAYS
set -euo pipefail

program=$1
holidays=$2

source "$(dirname "$0")/harness.sh"

source "$(dirname "$0")/atspi-session.sh"
band_starts() { [[ "$(ask name "status bar" "")" == "$1"* ]]; }

start --year 2027
settled plain || fail "the window keeps changing"
keys Tab Tab Tab Tab
eventually focused_is "table cell: пятница, 1 января 2027 г." || fail "the fourth Tab reached $(ask focused)"
# Seven steps on from 1 January instead of 26 presses of Down.
keys ctrl+Down ctrl+Down ctrl+Down ctrl+Down ctrl+Down ctrl+Down
eventually focused_is "table cell: четверг, 1 июля 2027 г." || fail "six Ctrl+Down reached $(ask focused)"
keys Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right Right \
    Right Right Right Right Right Right Right Right Right Right Right Right Right
eventually focused_is "table cell: суббота, 31 июля 2027 г." || fail "Right along July reached $(ask focused)"
keys ctrl+Up ctrl+Up ctrl+Up ctrl+Up ctrl+Up
eventually focused_is "table cell: воскресенье, 28 февраля 2027 г." || fail "five Ctrl+Up from 31 July reached $(ask focused)"
pass "Ctrl+Down and Ctrl+Up step a month, to February's last day from the 31st"

keys ctrl+Up ctrl+Up
eventually focused_is "table cell: пятница, 1 января 2027 г." || fail "Ctrl+Up in January reached $(ask focused)"
ask name "table" "Календарь 2027" >/dev/null || fail "a month's step changed the year"
pass "a month back in January stops on 1 January, in the same year"

keys ctrl+shift+Down
eventually band_starts "01.01–01.02.2027:" || fail "Ctrl+Shift+Down selected \"$(ask name "status bar" "")\""
pass "Ctrl+Shift+Down selects a month"

[[ "$(ask description "table" "Календарь 2027")" == *"Ctrl+Вверх и Ctrl+Вниз — месяц"* ]] ||
    fail "the days' description reads \"$(ask description "table" "Календарь 2027")\""
pass "the days name the month's keys to a screen reader"

