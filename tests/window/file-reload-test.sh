#!/usr/bin/env bash
# The window follows its holiday file: the file saved under the running program by a rename, as editors
# save, changes the page; a file that turns unreadable brings the note into the band. Read through AT-SPI
# (atspi-probe.py) as a screen reader does, and on screenshots.
#
#   file-reload-test.sh PROGRAM HOLIDAYS
set -euo pipefail

program=$1
readonly HEADER_AREA="1180x120+10+10"

source "$(dirname "$0")/harness.sh"

source "$(dirname "$0")/atspi-session.sh"

# A holiday file of our own in a folder of its own; each save writes a new file beside it and renames it.
mkdir "$work/data"
holidays="$work/data/holidays.txt"
save() {
    printf '%b' "$1" >"$work/data/.holidays.txt.swp"
    mv "$work/data/.holidays.txt.swp" "$holidays"
}
save 'SAT=1\nSUN=1\n-09.03.2015 Тест\n'

readonly MARCH_2="понедельник, 2 марта 2015 г."
march2() { ask name "table cell" "$MARCH_2"; }
march2_reads() { [ "$(march2)" = "$MARCH_2, $1" ]; }

start --year 2015
settled before || fail "the window keeps changing"
march2_reads "рабочий день" || fail "2 March 2015 reads: $(march2)"
pass "2 March 2015 is a working day under the first file"

save 'SAT=1\nSUN=1\n-09.03.2015 Тест\n-02.03.2015 Новый выходной\n'
eventually march2_reads "праздничный/нерабочий день, Новый выходной" ||
    fail "after the save 2 March 2015 reads: $(march2)"
settled saved || fail "the window keeps changing after the save"
[ "$(differ before saved "$HEADER_AREA")" = 0 ] || fail "the band changed, though the file is readable"
pass "a save by rename shows at once: 2 March 2015 is a day off with its description"

# UTF-16 cannot be read: only weekends count, and the band says why.
save '\xff\xfe-\x000\x00'
eventually march2_reads "рабочий день" || fail "with an unreadable file 2 March 2015 reads: $(march2)"
# The names follow the document at once; the band is painted a moment later.
band_changed() { shot unreadable && [ "$(differ saved unreadable "$HEADER_AREA")" != 0 ]; }
eventually band_changed || fail "the band shows no note for an unreadable file"
pass "an unreadable file leaves the weekends only, with the note in the band"

save 'SAT=1\nSUN=1\n-02.03.2015 Снова\n'
eventually march2_reads "праздничный/нерабочий день, Снова" || fail "the file back: 2 March 2015 reads: $(march2)"
pass "the file readable again is read again"
