#!/usr/bin/env bash
# The two choices of the page as a user makes them: «Легенда и список праздников» on the print dialog's own
# tab (read and toggled through AT-SPI, as a screen reader does), printed to a PDF and remembered for the
# next start; and the shortened days' asterisk from the view's menu («Отмечать сокращённые дни
# звёздочкой»), seen on screen and remembered too.
#
#   legend-test.sh PROGRAM HOLIDAYS
set -euo pipefail

program=$1
holidays=$2
readonly VIEW_AREA="1180x650+10+135"
readonly APRIL="250x200+900+150" # April 2026 in the 1200 x 800 window: 30 April is shortened
readonly MENU="330x60+595+695"   # where the view's menu opens, with no shortened day beneath
readonly LEGEND="Легенда и список праздников"

source "$(dirname "$0")/harness.sh"

source "$(dirname "$0")/atspi-session.sh"
# The print dialog offers a file in the home folder when there is no printer: the test's own folder.
export HOME="$work"
has_state() { ask states "$1" "$2" | grep -x "$3" >/dev/null; }
settings="$XDG_CONFIG_HOME/Tarvelo/Tarvelo.conf"
dialog_gone() { ! ask states "check box" "$LEGEND" >/dev/null 2>&1; }

# --- the print dialog's check box, off at first; printing with it on gives the legend on the page
start --year 2026
settled calendar || fail "the window keeps changing"
keys ctrl+p
ask states "check box" "$LEGEND" >/dev/null || fail "the print dialog has no check box \"$LEGEND\""
# In sight at once, not folded away behind the dialog's options.
eventually has_state "check box" "$LEGEND" showing || fail "the check box \"$LEGEND\" is not in sight"
has_state "check box" "$LEGEND" checked && fail "the legend is chosen before anyone chose it"
ask do "check box" "$LEGEND" Toggle >/dev/null || fail "the check box cannot be toggled"
eventually has_state "check box" "$LEGEND" checked || fail "the check box did not turn on"
ask do "push button" "Print" Press >/dev/null || fail "no Print button"
eventually test -s "$work/print.pdf" || fail "nothing printed to $work/print.pdf"
eventually bash -c "pdftotext '$work/print.pdf' - | grep -q 'Новогодние каникулы'" ||
    fail "the printed page has no list of holidays"
title=$(pdfinfo "$work/print.pdf" | sed -n 's/^Title: *//p')
[ "$title" = "Производственный календарь на 2026 год" ] || fail "the printed PDF's title is \"$title\""
grep -qx "legend=true" "$settings" || fail "the choice was not remembered: $(cat "$settings" 2>&1)"
pass "the print dialog shows its check box \"$LEGEND\", which prints the legend and is remembered; the PDF has a title"

# --- the view's menu marks the shortened days
keys Escape
ends_with_zero "Escape"
start --year 2026
settled plain || fail "the window keeps changing"
# A popup menu is no child of the application on AT-SPI: chosen by keys, checked on screen and in the settings.
xdotool mousemove $((X + 600)) $((Y + 700)) click 3
menu_shown() { ! same_view plain menu; }
eventually menu_shown || fail "no menu on a right click in the view"
xdotool key --clearmodifiers Down Return
marked_without_menu() {
    settled marked && [ "$(differ plain marked "$APRIL")" != 0 ] && [ "$(differ plain marked "$MENU")" = 0 ]
}
eventually marked_without_menu || fail "marking the shortened days changed nothing on screen"
grep -qx "markShortDays=true" "$settings" || fail "the mark was not remembered: $(cat "$settings" 2>&1)"
pass "the view's menu marks the shortened days and remembers it"

# --- both remembered at the next start
keys Escape
ends_with_zero "Escape"
start --year 2026
eventually same_view marked again || fail "the next start does not mark the shortened days"
keys ctrl+p
eventually has_state "check box" "$LEGEND" checked || fail "the next print dialog forgot the legend"
pass "the next start marks the shortened days and offers the legend checked"
