#!/usr/bin/env bash
# Start-up of the commands that paint nothing: the whole process of `tarvelo --table --year 2026` and of a few
# other commands scripts call, each against a C program that prints one line, in pairs run alternately
# (startup-pairs.py); the target is a ratio of at most 5 for --table. Builds the release program first.
#   bench/startup-bench.sh [PAIRS]   (41 by default; TARVELO_BENCH_BUILD names the build folder, build-bench
#                                    by default; TARVELO_BENCH_PROGRAM measures that program and builds none)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
pairs=${1:-41}
if [ -n "${TARVELO_BENCH_PROGRAM:-}" ]; then
    program=$TARVELO_BENCH_PROGRAM
else
    build=${TARVELO_BENCH_BUILD:-build-bench}
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELO_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" --target tarvelo >/dev/null
    program=$build/bin/tarvelo
fi
program=$(realpath "$program")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#include <stdio.h>\nint main(void) { puts("2026"); return 0; }\n' >"$work/one-line.c"
cc -O2 -o "$work/one-line" "$work/one-line.c"

# A user with an empty home, working there: the program reads the holiday data shipped beside it.
export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_DATA_DIRS=$work/system LANG=C
cd "$work"
python3 "$root/bench/startup-pairs.py" "$pairs" "$work/one-line" \
    -- "--table --year 2026 (target <= 5)" "$program" --table --year 2026 \
    -- "--norm 01.01.2026 31.03.2026" "$program" --norm 01.01.2026 31.03.2026 \
    -- "--days --format json --year 2026" "$program" --days --format json --year 2026 \
    -- "--help" "$program" --help
