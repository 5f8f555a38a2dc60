#!/usr/bin/env bash
# What the window adds for its users, tried as a user would: the year and mode keys, the focus ring and the
# keys on the focused element, and the tool band's note for a year without holiday data. (The tooltips are
# read over AT-SPI in accessibility-test.sh.)
#
#   desktop-extras-test.sh PROGRAM HOLIDAYS
set -euo pipefail

program=$1
holidays=$2

# Points of the 1200 x 800 window, relative to its top-left corner.
readonly FEBRUARY_SATURDAY="514 292"     # 21 February 2015 a day off, 20 February 2016 a working Saturday
readonly DAY_OFF_COLOR="FFC8C8"
readonly VIEW_AREA="1180x650+10+135"
readonly NOTE_AREA="860x22+160+46"        # the tool band between the print button and the logo
readonly YEARS_AREA="700x50+500+85"       # the year selector

source "$(dirname "$0")/harness.sh"

keys() { xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true; xdotool key --clearmodifiers "$@"; }
day_off_at() { [ "$(pixel "$1" ${FEBRUARY_SATURDAY} | cut -c1-6)" = "$DAY_OFF_COLOR" ]; }

start --year 2015
settled y2015 || fail "the window keeps changing"

# --- PageDown, PageUp, Home
day_off_at y2015 || fail "21 February 2015 is not a day off"
keys Next
eventually other_view y2015 y2016 || fail "PageDown did not change the page"
settled y2016
day_off_at y2016 && fail "PageDown did not show 2016"
keys Prior
eventually same_view y2015 back2015 || fail "PageUp did not come back to 2015"
keys ctrl+Right
eventually other_view y2015 ctrl2016 || fail "Ctrl+Right did not change the page"
keys ctrl+Left
eventually same_view y2015 ctrlback || fail "Ctrl+Left did not come back"
pass "PageUp, PageDown, Ctrl+Left and Ctrl+Right step the year"
keys Home
eventually other_view y2015 home || fail "Home did not show the current year"
settled home
keys Prior
eventually other_view home before_home || fail "PageUp after Home did nothing"
keys Home
eventually same_view home home_again || fail "Home did not come back to the current year"
pass "Home shows the current year"

# --- Ctrl+Tab
keys Prior
keys Home
settled calendar
keys ctrl+Tab
eventually other_view calendar table || fail "Ctrl+Tab did not show the table"
keys ctrl+Tab
eventually same_view calendar calendar_again || fail "Ctrl+Tab did not bring the calendar back"
pass "Ctrl+Tab switches the display mode"
keys Escape
ends_with_zero "Escape"

# --- the focus ring and the keys that act on the focused element
readonly RING_COLOR="1C5BB8"
start --year 2015
settled no_focus
has_color no_focus "$RING_COLOR" && fail "a focus ring before any Tab"
keys Tab Tab Tab
ring_on_years() { shot ring && has_color ring "$RING_COLOR" && [ "$(differ no_focus ring "$YEARS_AREA")" != 0 ]; }
eventually ring_on_years || fail "no focus ring on the years after three Tabs"
[ "$(differ no_focus ring "$VIEW_AREA")" = 0 ] || fail "Tab changed the page"
pass "Tab shows a focus ring"
keys Left Return
eventually other_view no_focus y2014 || fail "Left and Enter on the years did not change the page"
settled y2014
keys Next
eventually same_view no_focus back_to_2015 || fail "Enter on the focused year did not show 2014"
pass "the arrows move the focus between the years and Enter picks the focused year"
keys shift+Tab space
eventually other_view back_to_2015 spaced || fail "Space on the focused hours tab did not show the table"
keys space
eventually same_view spaced spaced_again || fail "Space on the active tab changed the page"
pass "Space on a focused tab does what its click does"
keys Escape
ends_with_zero "Escape"

# --- the no-data note
start --year 2016
settled with_data
restart() { kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""; start --year "$1"; }
restart 2015
settled other_data
[ "$(differ with_data other_data "$NOTE_AREA")" = 0 ] || fail "a note for a year with holiday data"
restart 2031
settled no_data
[ "$(differ with_data no_data "$NOTE_AREA")" != 0 ] || fail "no note for 2031, a year without holiday data"
pass "the tool band notes a year without holiday data, and only such a year"
