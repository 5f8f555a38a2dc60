#!/bin/bash
# Two imports of the real program into one holiday file at once, fifty times: both say they wrote it, and
# both years are in it every time (the second waits for the first's lock and reads the file again).
set -u
program=$1
fixtures=$2
export LANG=C LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
target=$work/holidays.txt
failures=0
for round in $(seq 1 50); do
    printf 'SAT=1\nSUN=1\n' >"$target"
    "$program" --import "$fixtures/calendar-2027.xml" --into "$target" >"$work/a" 2>&1 &
    first=$!
    "$program" --import "$fixtures/calendar-2027-2029.csv" --year 2028 --into "$target" >"$work/b" 2>&1 &
    second=$!
    wait "$first" || { echo "FAIL: round $round: the 2027 import: $(cat "$work/a")" >&2; failures=$((failures + 1)); }
    wait "$second" || { echo "FAIL: round $round: the 2028 import: $(cat "$work/b")" >&2; failures=$((failures + 1)); }
    for year in 2027 2028; do
        grep -q "^-[0-9][0-9]\.[0-9][0-9]\.$year " "$target" ||
            { echo "FAIL: round $round: $year is lost" >&2; failures=$((failures + 1)); }
    done
    [ -e "$target.lock" ] && { echo "FAIL: round $round: the lock file stays" >&2; failures=$((failures + 1)); }
    [ "$failures" -eq 0 ] || break
done
[ "$failures" -eq 0 ] && echo "50 rounds, both years every time"
exit $((failures > 0))
