#!/usr/bin/env bash
# The keyboard and the tool band, as a user without a mouse meets them and a screen reader reads them:
# Tab reaches the days, the arrows and Shift+arrows select a period whose figures the band labels, Ctrl+C
# copies them (and the table's rows as cells, with the locale's decimal separator); a year without holiday
# data says so in the band with «Загрузить календарь…», which (as Ctrl+O) opens a file dialog whose file is
# imported after a question, and the band then says what was loaded.
#
#   keyboard-test.sh PROGRAM HOLIDAYS
set -euo pipefail

program=$1
shipped=$2
fixture="$(cd "$(dirname "$0")" && pwd)/fixtures/calendar-2031.xml"
readonly JANUARY_7_2031="96 234" # a Tuesday and a public holiday, in the 1200 x 800 window
readonly JANUARY_14_2031="96 259"
readonly JANUARY_15_2031="133 259"
readonly PERIOD="15.01–05.02.2027: 16 раб. дн. (22 календ., 0 праздн.) · 40 ч: 128 · 36 ч: 115,2 · 24 ч: 76,8"

source "$(dirname "$0")/harness.sh"

# The import writes the holiday file: a copy of the shipped one.
holidays="$work/holidays.txt"
cp "$shipped" "$holidays"

source "$(dirname "$0")/atspi-session.sh"
band_is() { [ "$(ask name "status bar" "")" = "$1" ]; }
clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
window_named() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
stop() { kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""; }

# --- a period by keyboard alone: Tab to the days, then arrows and Shift+arrows
start --year 2027
settled plain || fail "the window keeps changing"
keys Tab Tab Tab Tab
eventually focused_is "table cell: пятница, 1 января 2027 г." || fail "the fourth Tab reached $(ask focused)"
keys Down Down
eventually focused_is "table cell: пятница, 15 января 2027 г." || fail "Down Down reached $(ask focused)"
keys shift+Down shift+Down shift+Down
eventually focused_is "table cell: пятница, 5 февраля 2027 г." || fail "Shift+Down reached $(ask focused)"
eventually band_is "$PERIOD" || fail "the band reads \"$(ask name "status bar" "")\""
pass "Tab, arrows and Shift+arrows select 15 January to 5 February; the band reads \"$PERIOD\""

keys ctrl+c
eventually clipboard_is "$PERIOD" || fail "Ctrl+C copied \"$(xclip -o -selection clipboard 2>&1)\""
eventually band_is "Скопировано" || fail "the band did not say «Скопировано»"
eventually band_is "$PERIOD" || fail "the band did not come back to the figures"
keys Escape
eventually band_is "" || fail "Escape left the band reading \"$(ask name "status bar" "")\""
kill -0 "$app_pid" || fail "the first Escape closed the window"
pass "Ctrl+C copies the figures and says «Скопировано» for a moment; Escape lets go"

# --- the table copied as rows of cells; Shift+Down selects rows
keys ctrl+Tab
eventually focused_is "table row: Январь" || fail "the table's cursor is on $(ask focused)"
keys ctrl+c
table_copied() { [ "$(xclip -o -selection clipboard | wc -l)" = 20 ]; }
eventually table_copied || fail "Ctrl+C in the table copied: $(xclip -o -selection clipboard)"
rows=$(xclip -o -selection clipboard)
[ "$(sed -n 2p <<<"$rows")" = $'Январь\t31\t15\t16\t120.0\t108.0\t72.0' ] || fail "January reads: $(sed -n 2p <<<"$rows")"
[ "$(sed -n 20p <<<"$rows" | cut -f1)" = "2027 год" ] || fail "the last row reads: $(sed -n 20p <<<"$rows")"
xclip -o -selection clipboard -t text/html | grep -q "<td>Январь</td><td>31</td>" || fail "no HTML table copied"
keys shift+Down shift+Down ctrl+c
three_rows() { [ "$(xclip -o -selection clipboard | wc -l)" = 4 ]; }
eventually three_rows || fail "three selected rows copied: $(xclip -o -selection clipboard)"
[ "$(xclip -o -selection clipboard | tail -n1 | cut -f1)" = "Март" ] || fail "the rows copied end with $(xclip -o -selection clipboard | tail -n1)"
pass "Ctrl+C in the table copies its rows as tab-separated and HTML cells; Shift+Down selects rows"
stop

# --- a Russian locale copies the hours with a decimal comma
LC_ALL=ru_RU.UTF-8 start --year 2027
settled russian || fail "the window keeps changing"
keys ctrl+Tab ctrl+c
russian_copied() { [ "$(xclip -o -selection clipboard | sed -n 2p)" = $'Январь\t31\t15\t16\t120,0\t108,0\t72,0' ]; }
eventually russian_copied || fail "under ru_RU January copies as: $(xclip -o -selection clipboard | sed -n 2p)"
pass "under a Russian locale the hours are copied with a decimal comma"
stop

# --- a year without data: the note (in the user's language) and its action, the holidays hatched, the
# dialog, the import
LC_ALL=ru_RU.UTF-8 start --year 2031
settled nodata || fail "the window keeps changing"
note="Нет данных о праздниках на 2031 год: учтены только выходные"
eventually band_is "$note" || fail "the band reads \"$(ask name "status bar" "")\""
action_shows() { ask states "push button" "Загрузить календарь…" | grep -qx showing; }
eventually action_shows || fail "no visible «Загрузить календарь…»"
read -r h_x h_y <<<"$JANUARY_7_2031"
read -r w_x w_y <<<"$JANUARY_14_2031"
read -r v_x v_y <<<"$JANUARY_15_2031"
# A strip inside the cell, left of the digits.
strip() { echo "6x14+$(($1 - 12))+$(($2 - 7))"; }
compare_strips() { compare -fuzz 3% -metric AE "$work/nodata.png[$(strip "$1" "$2")]" "$work/nodata.png[$(strip "$3" "$4")]" null: 2>&1 || true; }
[ "$(compare_strips "$h_x" "$h_y" "$w_x" "$w_y")" != 0 ] || fail "7 January 2031 is drawn as a plain working day"
[ "$(compare_strips "$w_x" "$w_y" "$v_x" "$v_y")" = 0 ] || fail "14 and 15 January 2031 differ"
day=$(ask name "table cell" "вторник, 7 января 2031 г.") || fail "no cell for 7 January 2031"
[[ "$day" == *"ожидается постановление"* ]] || fail "7 January 2031 reads: $day"
pass "the band says \"$note\" with «Загрузить календарь…»; 7 January 2031 is marked as awaiting the decree"

ask do "push button" "Загрузить календарь…" Press >/dev/null || fail "the action cannot be pressed"
eventually window_named "Загрузить производственный календарь" || fail "the action opened no file dialog"
xdotool key --clearmodifiers Escape
eventually bash -c "! xdotool search --onlyvisible --name 'Загрузить производственный календарь' >/dev/null 2>&1" ||
    fail "Escape did not close the file dialog"
keys ctrl+o
eventually window_named "Загрузить производственный календарь" || fail "Ctrl+O opened no file dialog"
sleep 0.5
xdotool type --delay 20 "$fixture"
xdotool key Return
eventually window_named "Импорт производственного календаря" || fail "no question before the import"
sleep 0.3
xdotool key Return
eventually band_is "Загружен 2031 год: 6 строк" || fail "after the import the band reads \"$(ask name "status bar" "")\""
grep -q "^-07.01.2031" "$holidays" || fail "the holiday file has no 2031 lines"
action_gone() { ! action_shows; }
eventually action_gone || fail "the action still shows"
pass "the action and Ctrl+O open the file dialog; the chosen file is imported after a question and the band says what was loaded"
