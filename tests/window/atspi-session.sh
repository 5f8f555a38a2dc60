# Sourced after harness.sh by the tests that read the window through the accessibility bus: a session bus
# of the test's own, Qt's accessibility always on, and the ways the tests talk to the program.
probe="$(dirname "$0")/atspi-probe.py"
eval "$(dbus-launch --sh-syntax)"
trap 'cleanup; kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# What the screen reader is told: ask QUESTION [ARGS...] of the running program.
ask() { "$probe" "$app_pid" "$@"; }
# Keys to the program's window, brought to the front first.
keys() { xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true; xdotool key --clearmodifiers "$@"; }
# Whether the focused element's name starts with $1.
focused_is() { [[ "$(ask focused)" == "$1"* ]]; }
