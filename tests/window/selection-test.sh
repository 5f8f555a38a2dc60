#!/usr/bin/env bash
# Selecting days with the mouse, as a user would: a drag from 15 March to 30 June 2026 tints those days and
# puts the period's figures in the tool band without moving the window; Ctrl+C copies them; a click selects
# one day and a Shift+click extends it; Escape lets go, and a second Escape closes the window.
#
#   selection-test.sh PROGRAM HOLIDAYS
set -euo pipefail

program=$1
holidays=$2

# Points of the 1200 x 800 window, relative to its top-left corner, for 2026.
readonly MARCH_15="848 259"
readonly MARCH_16="634 284"
readonly MARCH_20="776 284"
readonly JUNE_30="383 547"
readonly APRIL_10="204 447"   # inside the dragged range
readonly JANUARY_14="133 259" # outside it
readonly VIEW_AREA="1180x650+10+135"
readonly NOTE_AREA="860x22+160+46" # the tool band between the print button and the logo
readonly SPRING="15.03–30.06.2026: 74 раб. дн. (108 календ., 3 праздн., 3 сокращ.) · 40 ч: 589 · 36 ч: 529,8 · 24 ч: 352,2"

source "$(dirname "$0")/harness.sh"

keys() { xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true; xdotool key --clearmodifiers "$@"; }
clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
copied() { keys ctrl+c && eventually clipboard_is "$1" || fail "Ctrl+C copied \"$(xclip -o -selection clipboard 2>&1)\", not \"$1\""; }

start --year 2026
settled plain || fail "the window keeps changing"
readonly PLACE="$X $Y $WIDTH $HEIGHT"

# --- drag from 15 March to 30 June
read -r from_x from_y <<<"$MARCH_15"
read -r to_x to_y <<<"$JUNE_30"
xdotool mousemove $((X + from_x)) $((Y + from_y)) sleep 0.2 mousedown 1 sleep 0.2
for step in 1 2 3 4 5; do
    xdotool mousemove $((X + from_x + (to_x - from_x) * step / 5)) $((Y + from_y + (to_y - from_y) * step / 5)) sleep 0.1
done
xdotool sleep 0.3 mouseup 1
geometry_is "$PLACE" || fail "the drag moved the window to $X $Y"
settled spring
[ "$(differ plain spring "$NOTE_AREA")" != 0 ] || fail "the tool band did not change"
[ "$(pixel plain $APRIL_10)" != "$(pixel spring $APRIL_10)" ] || fail "10 April is not tinted"
[ "$(pixel plain $JANUARY_14)" = "$(pixel spring $JANUARY_14)" ] || fail "14 January is tinted"
copied "$SPRING"
pass "dragging 15 March to 30 June shows and copies \"$SPRING\""

# --- Escape lets go of the selection and keeps the window
keys Escape
settled cleared
[ "$(differ plain cleared "$VIEW_AREA")" = 0 ] || fail "Escape left tinted days"
[ "$(differ plain cleared "$NOTE_AREA")" = 0 ] || fail "Escape left the figures in the band"
kill -0 "$app_pid" || fail "the first Escape closed the window"
pass "Escape clears the selection"

# --- a click selects one day, a Shift+click extends it
click $MARCH_16
copied "16.03.2026: 1 раб. дн. (1 календ., 0 праздн.) · 40 ч: 8 · 36 ч: 7,2 · 24 ч: 4,8"
read -r shift_x shift_y <<<"$MARCH_20"
xdotool mousemove $((X + shift_x)) $((Y + shift_y)) sleep 0.1 keydown shift click 1 keyup shift
copied "16–20.03.2026: 5 раб. дн. (5 календ., 0 праздн.) · 40 ч: 40 · 36 ч: 36 · 24 ч: 24"
geometry_is "$PLACE" || fail "the clicks moved the window"
pass "a click and a Shift+click select a day and a range"

# --- two Escapes: the first clears, the second closes
keys Escape
sleep 0.5
kill -0 "$app_pid" || fail "the first Escape closed the window"
keys Escape
ends_with_zero "the second Escape"
pass "the second Escape closes the window"
