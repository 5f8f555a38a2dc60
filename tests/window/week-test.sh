#!/usr/bin/env bash
# The week drop-down as a screen reader and a keyboard user meet it: choosing the six-day week makes the
# Saturdays working days on the page, the choice is still there at the next start, and --week overrides it
# for one run.
#
#   week-test.sh PROGRAM HOLIDAYS
set -euo pipefail

program=$1
holidays=$2

source "$(dirname "$0")/harness.sh"

source "$(dirname "$0")/atspi-session.sh"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
saturday() { ask name "table cell" "суббота, 14 марта 2026 г."; }
reads() { [[ "$(saturday)" == "$1"* ]]; }
readonly FIVE="суббота, 14 марта 2026 г., выходной день"
readonly SIX="суббота, 14 марта 2026 г., рабочий день"
restart() {
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    start --year 2026 "$@"
}

start --year 2026
settled first || fail "the window keeps changing"
eventually reads "$FIVE" || fail "14 March 2026 reads: $(saturday)"
# On X a combo box reads as its current choice; its label names it.
ask states "combo box" "пятидневная" >/dev/null || fail "no combo box showing пятидневная"
ask states "label" "Неделя:" >/dev/null || fail "no label Неделя:"
pass "the five-day week shows first, with a week drop-down and its label"

# --- by the keyboard: Tab reaches the drop-down right after the region's
for want in "page tab: Календарь" "page tab: Дни и часы" "list item: 2026" "table cell: " \
    "push button: Распечатать" "combo box: Российская Федерация" "combo box: пятидневная"; do
    keys Tab
    eventually focused_is "$want" || fail "Tab reached $(ask focused), expected $want"
done
shot five
keys Down
eventually reads "$SIX" || fail "after choosing the six-day week 14 March 2026 reads: $(saturday)"
ask states "combo box" "шестидневная" >/dev/null || fail "the drop-down does not read шестидневная"
settled six || fail "the window keeps changing after the choice"
[ "$(differ five six "${WIDTH}x${HEIGHT}+0+0")" != 0 ] || fail "the six-day week painted nothing new"
keys Tab
eventually focused_is "push button: Руководство пользователя" || fail "Tab from the drop-down reached $(ask focused)"
keys shift+Tab
eventually focused_is "combo box: шестидневная" || fail "Shift+Tab from the logo reached $(ask focused)"
pass "the keyboard chooses the six-day week and 14 March 2026 becomes a working day"

# --- the next start remembers the week; the command line names another for one run
restart
eventually reads "$SIX" || fail "after a restart 14 March 2026 reads: $(saturday)"
ask states "combo box" "шестидневная" >/dev/null || fail "after a restart the drop-down does not read шестидневная"
pass "the choice survives a restart"
restart --week 5
eventually reads "$FIVE" || fail "with --week 5 14 March 2026 reads: $(saturday)"
ask states "combo box" "пятидневная" >/dev/null || fail "with --week 5 the drop-down does not read пятидневная"
restart
eventually reads "$SIX" || fail "--week for one run changed the remembered choice: $(saturday)"
pass "--week shows the other week for one run and leaves the remembered one"
