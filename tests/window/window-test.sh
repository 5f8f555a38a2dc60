#!/usr/bin/env bash
# The real program in a real X server (Xvfb with openbox), driven with xdotool as a user would and
# checked on screenshots at known points of a 1200 x 800 window.
#
#   window-test.sh PROGRAM HOLIDAYS [SCREENSHOT_DIR]
#
# With SCREENSHOT_DIR the main window is saved there in both modes (screenshot-calendar.png,
# screenshot-hours.png). Every process started here is stopped on exit.
set -euo pipefail

program=$1
holidays=$2
shots=${3:-}
# Points of the 1200 x 800 window, relative to its top-left corner.
readonly TAB_CALENDAR="139 112"
readonly TAB_HOURS="389 114"
readonly TITLE_AREA="300 25"
readonly PRINT_BUTTON="60 58"
readonly CLOSE_BUTTON="1182 18"
readonly CLOSE_GLYPH="16x16+1174+10"
# With --year 2015 the selector holds 2010 to 2020, 2015 in red in the middle.
readonly YEAR_2015="863 112"
readonly YEAR_2016="923 115"
# February, fourth row, Saturday: the 21st, a day off, in 2015; the 20th, a transferred working day, in 2016.
readonly FEBRUARY_SATURDAY="514 292"
readonly DAY_OFF_COLOR="FFC8C8"
# The frame that hosts the view: the window inset by 10, 135, 10 and 15.
readonly VIEW_AREA="1180x650+10+135"
readonly CURRENT_YEAR_RED="FD0F11"

source "$(dirname "$0")/harness.sh"
# --- this year's calendar, centred; the same page as --year with this year
start
[ "$WIDTH $HEIGHT" = "1200 800" ] || fail "initial size ${WIDTH}x$HEIGHT"
[ "$X $Y" = "$(((WORK_W - 1200) / 2)) $(((WORK_H - 800) / 2))" ] || fail "not centred: $X,$Y"
settled start || fail "the window keeps changing"
has_color start "$CURRENT_YEAR_RED" || fail "no current year in red"
# The formats module and the libraries only it needs come when an import or export asks for them.
heavy='/(tarvelo-formats|libxml2|libical|libxlsxwriter|libminizip|libcrypto)\.so'
! grep -E "$heavy" "/proc/$app_pid/maps" || fail "the window's start loaded the formats module's libraries"
click $CLOSE_BUTTON
ends_with_zero "close"

# --- a session bus that does not answer: the window connects to it ahead of its first frame
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" start --year 2015
settled no_bus || fail "the window keeps changing without a session bus"
has_color no_bus "$DAY_OFF_COLOR" || fail "no calendar without a session bus"
click $CLOSE_BUTTON
ends_with_zero "close without a session bus"
pass "without a session bus the window opens and closes as always"

start --year "$(date +%Y)"
eventually same_view start this_year || fail "the first page is not this year's"
pass "the window opens centred on this year's calendar"

# --- tabs
[ -n "$shots" ] && cp "$work/this_year.png" "$shots/screenshot-calendar.png"
click $TAB_HOURS
eventually other_view this_year hours || fail "Дни и часы did not show the table"
[ -n "$shots" ] && cp "$work/hours.png" "$shots/screenshot-hours.png"
pass "Дни и часы shows the table"
click $TAB_HOURS
eventually same_view hours hours_again || fail "clicking the active tab changed the page"
click $TAB_CALENDAR
eventually same_view this_year calendar_again || fail "Календарь did not bring the calendar back"
pass "Календарь brings the calendar back"

# --- print: the print dialog, cancelled with Escape
windows() { [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" = "$1" ]; }
click $PRINT_BUTTON
eventually windows 2 || fail "the print button opened no print dialog"
xdotool key Escape
eventually windows 1 || fail "Escape did not close the print dialog"
kill -0 "$app_pid" || fail "cancelling the print dialog ended the program"
pass "the print button opens the print dialog"

# --- hover and close
point $TITLE_AREA
settled normal_glyph
point $CLOSE_BUTTON
check_hover() { shot hovered_glyph && [ "$(differ normal_glyph hovered_glyph "$CLOSE_GLYPH")" != 0 ]; }
eventually check_hover || fail "hovering the close button left its glyph"
pass "hovering the close button changes its glyph"
click $CLOSE_BUTTON
ends_with_zero "close"
pass "the close button ends the program with status 0"

# --- years
start --year 2015
settled year_2015
[ "$(pixel year_2015 $FEBRUARY_SATURDAY)" = "$DAY_OFF_COLOR" ] || fail "21 February 2015 is not a day off"
# The press goes on to the window drag: held long enough for the window manager to take the move and see
# its end, as a user's click is.
slow_click() { xdotool mousemove $((X + $1)) $((Y + $2)) sleep 0.1 mousedown 1 sleep 0.3 mouseup 1; }
slow_click $YEAR_2015
sleep 0.5
geometry_is "$X $Y $WIDTH $HEIGHT" || fail "the current year moved the window"
eventually same_view year_2015 year_2015_again || fail "clicking the current year changed the page"
pass "the current year is not clickable"
click $YEAR_2016
february_changed() { shot year_2016 && [ "$(pixel year_2016 $FEBRUARY_SATURDAY)" != "$DAY_OFF_COLOR" ]; }
eventually february_changed || fail "20 February 2016 did not turn into a working day"
pass "clicking 2016 shows its page: 20 February is a transferred working day"

# --- move and resize
before="$X $Y $WIDTH $HEIGHT"
drag $TITLE_AREA 100 50
eventually geometry_is "$((X + 100)) $((Y + 50)) $WIDTH $HEIGHT" || fail "drag: $before -> $X $Y $WIDTH $HEIGHT"
pass "dragging the body moves the window"
before="$X $Y $WIDTH $HEIGHT"
drag $((WIDTH - 4)) $((HEIGHT / 2)) 100 0
eventually geometry_is "$X $Y $((WIDTH + 100)) $HEIGHT" || fail "resize: $before -> $X $Y $WIDTH $HEIGHT"
pass "dragging the right edge resizes the window"
drag $((WIDTH - 4)) $((HEIGHT / 2)) -800 0
sleep 0.5
geometry
[ "$WIDTH" -gt 800 ] || fail "the window became $WIDTH pixels wide"
pass "the right edge cannot make the window 800 pixels wide or narrower ($WIDTH)"

# --- maximise, restore, minimise
restored="$X $Y $WIDTH $HEIGHT"
click $((WIDTH - 42)) 18
eventually geometry_is "0 0 $WORK_W $WORK_H" || fail "maximise: $X $Y $WIDTH $HEIGHT"
pass "maximise fills the work area"
click $((WIDTH - 42)) 18
eventually geometry_is "$restored" || fail "restore: $X $Y $WIDTH $HEIGHT, expected $restored"
pass "restore brings the old rectangle back"
click $((WIDTH - 66)) 18
hidden() { ! xdotool search --onlyvisible --pid "$app_pid" >/dev/null 2>&1; }
eventually hidden || fail "minimise left the window visible"
pass "minimise hides the window"
xdotool windowactivate "$wid" 2>/dev/null || true
eventually bash -c "xdotool search --onlyvisible --pid $app_pid >/dev/null" || fail "the window did not come back"

# --- Escape
xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
xdotool key Escape
ends_with_zero "Escape"
pass "Escape ends the program with status 0"
