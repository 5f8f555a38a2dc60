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

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
app_pid=""

cleanup() {
    for pid in $app_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "${TARVELO_KEEP_SHOTS:-}" ]; then echo "screenshots kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/app.log" ] && sed 's/^/  program: /' "$work/app.log" >&2
    exit 1
}
pass() { echo "ok - $*"; }

# Runs the command until it succeeds, for up to 10 seconds: the window repaints and the window manager
# moves windows asynchronously.
eventually() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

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

# --- the X server and the window manager
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
eventually test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_ready() { [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK)" == *"window id"* ]]; }
eventually wm_ready || fail "openbox did not start"
read -r _ _ WORK_W WORK_H _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')

# --- helpers
start() {
    xdotool mousemove 0 0
    "$program" --holidays "$holidays" "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    wid=""
    find_window() { wid=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1) && [ -n "$wid" ]; }
    eventually find_window || fail "no window for: $*"
    geometry
}
geometry() { eval "$(xdotool getwindowgeometry --shell "$wid")"; }
click() { xdotool mousemove $((X + $1)) $((Y + $2)) sleep 0.1 click 1; }
point() { xdotool mousemove $((X + $1)) $((Y + $2)); }
# The window as it is on screen now.
shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/$1.png"; }
pixel() { convert "$work/$1.png" -format "%[hex:p{$2,$3}]" info:; }
# Number of differing pixels between two screenshots in one area.
differ() {
    compare -metric AE "$work/$1.png[$3]" "$work/$2.png[$3]" null: 2>&1 || true
}
# A screenshot taken once the window has stopped changing.
settled() {
    shot "$1"
    for _ in $(seq 25); do
        sleep 0.2
        shot "$1.next"
        [ "$(differ "$1" "$1.next" "${WIDTH}x${HEIGHT}+0+0")" = 0 ] && return 0
        mv "$work/$1.next.png" "$work/$1.png"
    done
    return 1
}
same_view() { shot "$2" && [ "$(differ "$1" "$2" "$VIEW_AREA")" = 0 ]; }
other_view() { shot "$2" && [ "$(differ "$1" "$2" "$VIEW_AREA")" != 0 ]; }
has_color() {
    local histogram
    histogram=$(convert "$work/$1.png" -format %c histogram:info:-)
    grep -qi "#$2" <<<"$histogram"
}
# Waits for the program to end and checks its exit status.
ends_with_zero() {
    eventually bash -c "! kill -0 $app_pid 2>/dev/null" || fail "$1 did not end the program"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" = 0 ] || fail "$1 ended the program with status $status"
}
drag() { # from (x, y) of the window by (dx, dy) in five steps
    xdotool mousemove $((X + $1)) $((Y + $2)) sleep 0.2 mousedown 1 sleep 0.2
    for _ in 1 2 3 4 5; do
        xdotool mousemove_relative -- $(($3 / 5)) $(($4 / 5)) sleep 0.1
    done
    # The resize timer polls the pointer every 50 ms.
    xdotool sleep 0.4 mouseup 1
}
geometry_is() { geometry && [ "$X $Y $WIDTH $HEIGHT" = "$1" ]; }

# --- this year's calendar, centred; the same page as --year with this year
start
[ "$WIDTH $HEIGHT" = "1200 800" ] || fail "initial size ${WIDTH}x$HEIGHT"
[ "$X $Y" = "$(((WORK_W - 1200) / 2)) $(((WORK_H - 800) / 2))" ] || fail "not centred: $X,$Y"
settled start || fail "the window keeps changing"
has_color start "$CURRENT_YEAR_RED" || fail "no current year in red"
click $CLOSE_BUTTON
ends_with_zero "close"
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
