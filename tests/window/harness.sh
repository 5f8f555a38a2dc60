# The shared set-up of the window tests: a private Xvfb with openbox, the program started on it, and the
# helpers that drive it with xdotool and read screenshots. Sourced with `program` and `holidays` set.

work=$(mktemp -d)
# What the program remembers between starts stays in the test's own folder.
export XDG_CONFIG_HOME="$work/config"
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
eventually() { eventually_within 50 "$@"; }
# The X server and the window manager get thirty seconds: a loaded machine starts them slowly.
eventually_within() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}


# --- the X server and the window manager
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
eventually_within 150 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_ready() { [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK)" == *"window id"* ]]; }
eventually_within 150 wm_ready || fail "openbox did not start"
# openbox sets the work area a little after it announces itself.
workarea_ready() { [[ "$(xprop -root _NET_WORKAREA)" == *" = "* ]]; }
eventually workarea_ready || fail "openbox set no work area"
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

