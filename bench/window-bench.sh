#!/usr/bin/env bash
# The program on a real X server (Xvfb): time from start to the first painted frame, against a minimal Qt
# widget program that paints a few rectangles and texts in a window of the same size, run alternately; and the
# peak resident memory of a run at 1200 x 800 and at 1920 x 1080. Builds the release programs first.
#   bench/window-bench.sh [RUNS]      (TARVELO_BENCH_BUILD names the build folder, build-bench by default)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
build=${TARVELO_BENCH_BUILD:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target tarvelo minimal-window first-frame-probe >/dev/null

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# A black root and no window manager: the first pixel that changes at the screen's centre is the window's.
Xvfb -displayfd 3 -screen 0 2560x1440x24 -br -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

program=("$build/bin/tarvelo" --holidays resources/holidays.txt)
probe() { "$build/bin/first-frame-probe" 1280 720 "$@"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

probe "${program[@]}" >/dev/null # warm the caches (fonts, libraries) for both
probe "$build/bin/minimal-window" >/dev/null
for _ in $(seq "$runs"); do
    probe "${program[@]}" >>"$work/program.ms"
    probe "$build/bin/minimal-window" >>"$work/minimal.ms"
done
program_ms=$(median <"$work/program.ms")
minimal_ms=$(median <"$work/minimal.ms")
printf 'first painted frame, median of %d runs\n' "$runs"
printf '  %-28s %8.1f ms\n' "tarvelo" "$program_ms" "minimal Qt widget program" "$minimal_ms"
printf '  %-28s %8.2f (target <= 1.10)\n' "ratio" "$(awk -v a="$program_ms" -v b="$minimal_ms" 'BEGIN { print a / b }')"

# Peak resident memory of a run: the window at the size, both modes, a few years, then its high-water mark.
peak_rss() {
    local width=$1 height=$2
    "${program[@]}" --year 2015 >/dev/null 2>&1 &
    app_pid=$!
    local wid=""
    for _ in $(seq 100); do
        wid=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1) && [ -n "$wid" ] && break
        sleep 0.1
    done
    xdotool windowsize --sync "$wid" "$width" "$height" 2>/dev/null || xdotool windowsize "$wid" "$width" "$height"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    local year_row=$((Y + 112)) right=$((X + WIDTH - 6))
    for point in "$((X + 389)) $((Y + 114))" "$((X + 139)) $((Y + 112))" "$((right - 90)) $year_row" \
                 "$((right - 150)) $year_row" "$((X + 389)) $((Y + 114))"; do
        xdotool mousemove $point click 1
        sleep 0.3
    done
    awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$app_pid/status"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}
printf 'peak resident memory\n'
printf '  %-28s %8s MiB (target < 40)\n' "1200 x 800" "$(peak_rss 1200 800)"
printf '  %-28s %8s MiB (target < 50)\n' "1920 x 1080" "$(peak_rss 1920 1080)"
