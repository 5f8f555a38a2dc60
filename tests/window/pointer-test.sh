#!/usr/bin/env bash
# The pointer over the real window: the arrow wherever a click does nothing, presses and drags in the
# view move nothing, and no hover look stays behind when the pointer jumps from one element to another
# or out of the window.
#
#   pointer-test.sh PROGRAM HOLIDAYS
set -euo pipefail

program=$1
holidays=$2

# Points and areas of the 1200 x 800 window, relative to its top-left corner.
readonly CLOSE_BUTTON="1182 18"
readonly CLOSE_GLYPH="16x16+1174+10"
readonly PRINT_BUTTON="60 58"
readonly PRINT_AREA="90x28+20+44"
readonly BAND="900 58" # the note's part of the band, right of the drop-downs and «Графики смен…»
readonly CONTENT_BOX="1100 130"
readonly RIGHT_EDGE="1199 400"
readonly BOTTOM_EDGE="600 797"
readonly VIEW_AREA="1180x650+10+135"

source "$(dirname "$0")/harness.sh"

start --year 2015
settled idle || fail "the window keeps changing"
window="$X $Y $WIDTH $HEIGHT"

# --- the pointer's shape, as the X server shows it: taken over the band before anything else, it is the
# arrow; a hand or a resize arrow must not stay when the pointer moves on to a place without a click
cursor() { /usr/bin/python3 "$(dirname "$0")/cursor-probe.py"; }
cursor_is() { [ "$(cursor)" = "$1" ]; }
cursor_is_not() { [ "$(cursor)" != "$1" ]; }
point $BAND
sleep 0.3
arrow=$(cursor)
for from in "$PRINT_BUTTON" "$RIGHT_EDGE" "$BOTTOM_EDGE"; do
    for to in "$BAND" "$CONTENT_BOX"; do
        point $from
        eventually cursor_is_not "$arrow" || fail "the pointer shows the arrow over $from"
        point $to
        eventually cursor_is "$arrow" || fail "the pointer kept the shape of $from over $to"
    done
done
pass "the arrow over the band and the content box after a hand and a resize arrow"

# --- the view is its own area: on its border pixel, a few pixels in, and in the middle
for at in "10 400" "13 400" "600 400" "1189 400" "600 784"; do
    read -r ax ay <<<"$at"
    drag "$ax" "$ay" 100 60
    sleep 0.3
    geometry_is "$window" || fail "a drag in the view at $at moved or resized the window to $X $Y $WIDTH $HEIGHT"
done
same_view idle after_drags || fail "drags in the view changed the page"
pass "presses and drags inside the view move and resize nothing"

# --- the window manager knows the minimum size
xprop -id "$wid" WM_NORMAL_HINTS | grep -q "program specified minimum size: 800 by 400" ||
    fail "the size hints carry no minimum: $(xprop -id "$wid" WM_NORMAL_HINTS)"
xdotool windowsize "$wid" 400 160
sleep 0.5
geometry
[ "$WIDTH" -ge 800 ] && [ "$HEIGHT" -ge 400 ] || fail "the window manager shrank the window to ${WIDTH}x$HEIGHT"
xdotool windowsize "$wid" 1200 800
eventually geometry_is "$X $Y 1200 800" || fail "the window did not grow back: ${WIDTH}x$HEIGHT"
settled idle
pass "a window manager resize stops at 800 x 400"

# --- hover looks follow jumps
point $BAND
settled band
looks_idle() { shot "$1" && [ "$(differ band "$1" "$2")" = 0 ]; }
looks_hovered() { shot "$1" && [ "$(differ band "$1" "$2")" != 0 ]; }
point $CLOSE_BUTTON
eventually looks_hovered close_hovered "$CLOSE_GLYPH" || fail "the close button did not light up"
point $BAND
eventually looks_idle close_left "$CLOSE_GLYPH" || fail "the close button stayed lit after a jump onto the band"
pass "a caption button's hover ends on a jump onto the tool band"

for away in "600 400" "-40 -40"; do
    point $PRINT_BUTTON
    eventually looks_hovered print_hovered "$PRINT_AREA" || fail "the print label did not darken"
    read -r ax ay <<<"$away"
    point "$ax" "$ay"
    eventually looks_idle print_left "$PRINT_AREA" || fail "the print label stayed dark after a jump to $away"
done
pass "the print label's hover ends on a jump into the view and out of the window"
