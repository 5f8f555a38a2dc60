#!/usr/bin/env bash
# tarvelo --pdf for 2015 on the shipped data: one A4 page with the expected texts, and the month bands
# in their colours where the layout puts them.
set -euo pipefail
program=$1 pdftotext=$2 pdftoppm=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$program" --pdf "$work/page.pdf" --year 2015 --holidays "$root/resources/holidays.txt"
text=$("$pdftotext" -layout "$work/page.pdf" -)
fail() { echo "FAIL: $*" >&2; exit 1; }
for expected in "Производственный календарь на 2015 год" ЯНВАРЬ ФЕВРАЛЬ МАРТ АПРЕЛЬ МАЙ ИЮНЬ ИЮЛЬ АВГУСТ \
    СЕНТЯБРЬ ОКТЯБРЬ НОЯБРЬ ДЕКАБРЬ "календарных дней" "рабочих дней" "и праздники" \
    "при 40 час. раб. нед." "при 36 час. раб. нед." "при 24 час. раб. нед." "Сформирован в программе Tarvelo"; do
    grep -qF -- "$expected" <<<"$text" || fail "missing text: $expected"
done
grep -E '2015 год +365 +247 +118 +1971\.0 +1773\.4 +1180\.6' <<<"$text" >/dev/null || fail "year row"
[ "$(grep -c $'\f' <<<"$text")" -eq 1 ] || fail "not one page"

# 50 dpi: one pixel per two hundredths of an inch. A4 at these units: page 827 x 1169, margins 39;
# bands 18 high ending at y = 117, 268, 420; blocks 169 wide at x = 39, 232, 425, 618.
"$pdftoppm" -r 50 -png -singlefile "$work/page.pdf" "$work/page"
colors=(1A89DF 1AACDB 20BA41 7CCB4C F9CF46 FDA438 FD5721 FD0F11 FC4511 E42E8F B537AC 435FC5)
xs=(39 232 425 618)
bottoms=(117 268 420)
for m in $(seq 0 11); do
    x=$(( (xs[m % 4] + 6) / 2 ))
    y=$(( (bottoms[m / 4] - 9) / 2 ))
    pixel=$(convert "$work/page.png" -format '%[hex:p{'"$x,$y"'}]' info: | cut -c1-6)
    want=${colors[m]}
    for channel in 0 2 4; do
        a=$((16#${pixel:channel:2})) b=$((16#${want:channel:2}))
        [ $(( a > b ? a - b : b - a )) -le 6 ] || fail "band $m at ($x,$y) is $pixel, not $want"
    done
done
# --legend: the legend of 2027 from the shipped file, read back, and one asterisk for each of its four
# shortened days and the legend's swatch.
"$program" --pdf "$work/legend.pdf" --legend --year 2027 --holidays "$root/resources/holidays.txt"
text=$("$pdftotext" -raw "$work/legend.pdf" -)
for expected in "праздничный / нерабочий день" "1–6 и 8 января — Новогодние каникулы" \
    "9 мая — День Победы (выходной перенесён на 10 мая)" \
    "22 февраля — перенесённый выходной день (с 20 февраля)" "31 декабря — перенесённый выходной день (с 3 января)" \
    "Источник: постановление Правительства РФ от 17.09.2026 № 1187"; do
    grep -qF -- "$expected" <<<"$text" || fail "missing legend text: $expected"
done
[ "$(tr -cd '*' <<<"$text" | wc -c)" -eq 5 ] || fail "not one asterisk per shortened day of 2027"
[ "$(grep -c $'\f' <<<"$text")" -eq 1 ] || fail "the page with the legend is not one page"
echo "PDF export checked"
