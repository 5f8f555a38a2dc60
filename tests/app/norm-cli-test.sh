#!/bin/bash
# --norm and --week-hours of the real program on the shipped data: exact output, the table's rows agreeing
# with --norm over the same dates, and bad input refused with one line and exit status 2.
set -u
program=$1
holidays=$2
export LANG=C LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run ARGS...: sets $status, $out, $err.
run() {
    "$program" --holidays "$holidays" "$@" >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

expect_output() { # name, expected stdout, args...
    local name=$1 expected=$2
    shift 2
    run "$@"
    [ "$status" -eq 0 ] || fail "$name: exit status $status ($err)"
    [ -z "$err" ] || fail "$name: stderr: $err"
    [ "$out" == "$expected" ] || fail "$name: got"$'\n'"$out"
}

# --- exact figures
HEADER="from,to,calendar_days,working_days,days_off,short_days"
expect_output "spring 2026" "$HEADER,hours40,hours36,hours24,holidays
2026-03-15,2026-06-30,108,74,34,3,589.0,529.8,352.2,3" --norm 15.03.2026 2026-06-30 --csv
expect_output "39-hour week, one exception" "$HEADER,hours39,hours20,holidays
2026-03-01,2026-03-31,26,16,10,0,124.8,64.0,1" \
    --norm 2026-03-01 31.03.2026 --except 16.03.2026..20.03.2026 --week-hours 39,20 --csv
expect_output "overlapping exceptions and one over the end" "$HEADER,hours40,holidays
2026-05-01,2026-05-31,15,7,8,1,55.0,2" --norm 01.05.2026 31.05.2026 --csv --week-hours 40 \
    --except 12.05.2026..20.05.2026 --except 2026-05-18..2026-05-22 --except 27.05.2026..2026-06-15
expect_output "one day" "$HEADER,hours40,hours36,hours24,holidays
2025-11-01,2025-11-01,1,1,0,1,7.0,6.2,3.8,0" --norm 01.11.2025 01.11.2025 --csv

# --- one date is an exception of that day; the text output names the exceptions "За вычетом"
expect_output "single-day exceptions" "$HEADER,hours40,holidays
2026-03-01,2026-03-31,26,18,8,0,144.0,1" --norm 01.03.2026 31.03.2026 --except 16.03.2026 \
    --except 2026-03-20..2026-03-22 --except 2026-03-17 --csv --week-hours 40
run --norm 01.03.2026 31.03.2026 --except 16.03.2026 --except 20.03.2026..22.03.2026 --week-hours 40
[ "$status" -eq 0 ] && [ -z "$err" ] || fail "text with exceptions: exit $status ($err)"
grep -qx "За вычетом: *16.03.2026" <<<"$out" || fail "text with exceptions lacks the single day:"$'\n'"$out"
grep -qx "За вычетом: *20.03.2026–22.03.2026" <<<"$out" || fail "text with exceptions lacks the range:"$'\n'"$out"

# --- every table row equals --norm over its dates (a leap year, and one with a shortened Saturday; the
# in-process tests go through every shipped year)
for year in 2024 2025; do
    run --table --year "$year" --csv --week-hours 40,39,36,24,1
    table=$out
    last_day=31
    for row in 1 2 3 Q1 4 5 6 Q2 7 8 9 Q3 10 11 12 Q4 H1 H2 Y; do
        case $row in
        Q1) from=01-01 to=03-31 ;; Q2) from=04-01 to=06-30 ;; Q3) from=07-01 to=09-30 ;;
        Q4) from=10-01 to=12-31 ;; H1) from=01-01 to=06-30 ;; H2) from=07-01 to=12-31 ;;
        Y) from=01-01 to=12-31 ;;
        *)
            month=$(printf %02d "$row")
            last_day=$(date -d "$year-$month-01 +1 month -1 day" +%d)
            from=$month-01 to=$month-$last_day
            ;;
        esac
        run --norm "$year-$from" "$year-$to" --csv --week-hours 40,39,36,24,1
        got=$(tail -n1 <<<"$out" | cut -d, -f3- | sed 's/,[0-9]*$//') # the public holidays come last
        want=$(grep "^$row," <<<"$table" | cut -d, -f2-)
        [ "$got" == "$want" ] || fail "$year $row: --norm $got, --table $want"
    done
done

# --- the table's hours columns follow --week-hours, and the default is unchanged
run --table --year 2015 --csv
default=$out
run --table --year 2015 --csv --week-hours 40,36,24
[ "$out" == "$default" ] || fail "--week-hours 40,36,24 changes the CSV table"
run --table --year 2015 --week-hours 39,20
grep -q "при 39 час. раб. нед." <<<"$out" || fail "text table lacks the 39-hour heading"
grep -q "2015 год.*1921.6  *983.0$" <<<"$out" || fail "text table's year row: $(tail -n1 <<<"$out")"

# --- a year without records is computed and named on stderr; stdout stays the same
run --norm 01.12.2026 31.01.2029 --csv
[ "$status" -eq 0 ] || fail "years without records: exit $status"
[ "$(wc -l <<<"$err")" -eq 1 ] && [[ "$err" == *"2028–2029"* ]] || fail "years without records: stderr $err"
[ "$(tail -n1 <<<"$out")" == "2026-12-01,2029-01-31,793,552,241,4,4412.0,3970.4,2645.6,36" ] ||
    fail "years without records: $out"

# --- bad input: one line on stderr, nothing on stdout, exit status 2
while IFS='|' read -r name args; do
    eval "run $args"
    [ "$status" -eq 2 ] || fail "$name: exit status $status"
    [ -z "$out" ] || fail "$name: stdout $out"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: stderr is not one line: $err"
done <<'CASES'
no such day|--norm 29.02.2026 31.03.2026
month 13|--norm 2026-13-01 2026-12-31
not a date|--norm 1.3.2026 31.03.2026
before 1900|--norm 31.12.1899 31.03.2026
period reversed|--norm 31.03.2026 01.03.2026
exception reversed|--norm 01.03.2026 31.03.2026 --except 10.03.2026..01.03.2026
exception that is no date|--norm 01.03.2026 31.03.2026 --except 10.03
exception of a day that does not exist|--norm 01.03.2026 31.03.2026 --except 30.02.2026..01.03.2026
week of 41 hours|--norm 01.03.2026 31.03.2026 --week-hours 41
week of 0 hours|--table --week-hours 0
empty list|--norm 01.03.2026 31.03.2026 --week-hours ''
empty item|--table --week-hours 40,,36
repeated length|--table --week-hours 40,40
not a number|--norm 01.03.2026 31.03.2026 --week-hours 39.5
CASES

# --- a holiday file that cannot be read stops the count with one line
"$program" --norm 01.03.2026 31.03.2026 --holidays "$work" >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 1 ] && [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] ||
    fail "unreadable holiday file: exit $status, $(cat "$work/err")"

# --- an exception outside the period is said so and takes nothing out
run --norm 01.03.2026 31.03.2026 --except 01.04.2026..10.04.2026 --csv
[ "$status" -eq 0 ] && [ "$(wc -l <<<"$err")" -eq 1 ] || fail "outside exception: $status $err"
[[ "$out" == *",31,21,10,0,"* ]] || fail "outside exception: $out"

[ "$failures" -eq 0 ] || exit 1
echo "ok - norm command"
