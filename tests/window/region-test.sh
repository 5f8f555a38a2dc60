#!/usr/bin/env bash
# The region drop-down as a screen reader and a keyboard user meet it: choosing a republic turns its
# holidays into days off on the page, and the choice is still there at the next start.
#
#   region-test.sh PROGRAM HOLIDAYS
set -euo pipefail

program=$1
holidays=$2

source "$(dirname "$0")/harness.sh"

source "$(dirname "$0")/atspi-session.sh"
# The remembered choice and the user's own files live in the test's folder only.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
focused_is() { [[ "$(ask focused)" == "$1"* ]]; } # a day's name is long: its start is compared
march_20() { ask name "table cell" "пятница, 20 марта 2026 г."; }
reads() { [ "$(march_20)" = "$1" ]; }
readonly FEDERAL="пятница, 20 марта 2026 г., рабочий день"
readonly TATARSTAN="пятница, 20 марта 2026 г., праздничный/нерабочий день, Ураза-байрам — Республика Татарстан"
readonly BASHKORTOSTAN="пятница, 20 марта 2026 г., праздничный/нерабочий день, Ураза-байрам — Республика Башкортостан"

start --year 2026
settled first || fail "the window keeps changing"
eventually reads "$FEDERAL" || fail "20 March 2026 reads: $(march_20)"
# On X a combo box reads as its current choice; its label names it.
ask states "combo box" "Российская Федерация" >/dev/null || fail "no combo box showing Российская Федерация"
ask states "label" "Регион:" >/dev/null || fail "no label Регион:"
pass "the federal calendar shows first, with a region drop-down and its label"

# --- by the keyboard: Tab reaches the drop-down right after the print button
for want in "page tab: Календарь" "page tab: Дни и часы" "list item: 2026" "table cell: " \
    "push button: Распечатать" "combo box: Российская Федерация"; do
    keys Tab
    eventually focused_is "$want" || fail "Tab reached $(ask focused), expected $want"
done
keys End
eventually reads "$TATARSTAN" || fail "after choosing the last region 20 March 2026 reads: $(march_20)"
ask states "combo box" "Республика Татарстан" >/dev/null || fail "the drop-down does not read Республика Татарстан"
keys Up
eventually reads "$BASHKORTOSTAN" || fail "after choosing Bashkortostan 20 March 2026 reads: $(march_20)"
keys Down
eventually reads "$TATARSTAN" || fail "back on Tatarstan 20 March 2026 reads: $(march_20)"
keys Tab
eventually focused_is "combo box: пятидневная" || fail "Tab from the drop-down reached $(ask focused)"
pass "the keyboard chooses a region and 20 March 2026 becomes its holiday"

# --- the next start remembers the region; the command line names another for one run
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
start --year 2026
eventually reads "$TATARSTAN" || fail "after a restart 20 March 2026 reads: $(march_20)"
pass "the choice survives a restart"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
start --year 2026 --region ru-ba
eventually reads "$BASHKORTOSTAN" || fail "with --region ru-ba 20 March 2026 reads: $(march_20)"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
start --year 2026
eventually reads "$TATARSTAN" || fail "--region for one run changed the remembered choice: $(march_20)"
pass "--region shows another region for one run and leaves the remembered one"
