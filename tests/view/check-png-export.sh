#!/usr/bin/env bash
# tarvelo --png in both modes, checked at known points: a band in its month colour, a holiday pink, a
# shortened day pale yellow, the table's boxes; --legend marking shortened days; and a file that cannot be written gives status 1.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

pixel() { convert "$1" -format '%[hex:p{'"$2,$3"'}]' info: | cut -c1-6; }
near() { # near FILE X Y RRGGBB
    local got want=$4
    got=$(pixel "$1" "$2" "$3")
    for channel in 0 2 4; do
        local a=$((16#${got:channel:2})) b=$((16#${want:channel:2}))
        [ $(( a > b ? a - b : b - a )) -le 4 ] || fail "$1 at ($2,$3) is $got, not $want"
    done
}

"$program" --png "$work/calendar.png" --year 2015 --holidays "$root/resources/holidays.txt"
[ "$(identify -format '%wx%h' "$work/calendar.png")" = 1200x780 ] || fail "calendar size"
near "$work/calendar.png" 40 20 4BA2E5      # January's band, 0xC8 alpha over white
near "$work/calendar.png" 184 333 FFC8C8    # 1 May 2015
near "$work/calendar.png" 1019 198 FAF0C8   # 30 April 2015

# --legend marks the shortened days: only their cells change. 30 April 2015 is at (1019, 198).
"$program" --png "$work/marked.png" --legend --year 2015 --holidays "$root/resources/holidays.txt"
changed=$(compare -metric AE -fuzz 10% "$work/calendar.png" "$work/marked.png" null: 2>&1 || true)
[ "$changed" -gt 0 ] || fail "--legend marks nothing"
april30=$(compare -metric AE -fuzz 10% "$work/calendar.png[40x30+1000+185]" "$work/marked.png[40x30+1000+185]" null: 2>&1 || true)
[ "$april30" -gt 0 ] || fail "--legend leaves 30 April 2015 unmarked"
may1=$(compare -metric AE -fuzz 10% "$work/calendar.png[40x30+165+320]" "$work/marked.png[40x30+165+320]" null: 2>&1 || true)
[ "$may1" -eq 0 ] || fail "--legend changes a holiday's cell"

"$program" --png "$work/hours.png" --year 2015 --mode hours --holidays "$root/resources/holidays.txt"
near "$work/hours.png" 170 92 FFF2F2
near "$work/hours.png" 672 92 EDFEFE

"$program" --png "$work/hidpi.png" --size 600x390 --scale 2 --year 2015 --holidays "$root/resources/holidays.txt"
[ "$(identify -format '%wx%h' "$work/hidpi.png")" = 1200x780 ] || fail "scale 2 size"

status=0
"$program" --png "$work/missing/x.png" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "unwritable file gave status $status"
grep -q "cannot write" "$work/err" || fail "no message for an unwritable file"
[ ! -e "$work/missing" ] || fail "something was left behind"
echo "PNG export checked"
