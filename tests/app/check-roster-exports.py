#!/usr/bin/python3
"""Reads a roster's workbook and calendar of shifts back with readers that are not the program's own.

Usage: check-roster-exports.py PROGRAM SOURCE_DIR CHECK
CHECK is xlsx or ics. Exit status 0 on success, 1 on a failed check.

Expected values come from the program's own `--roster ... --csv`, whose figures the C++ tests hold to the
law's, and from the roster's cycle worked out here.
"""

import csv
import datetime
import io
import os
import subprocess
import sys
import tempfile

PROGRAM, SOURCE_DIR, CHECK = sys.argv[1:4]
SHIPPED = os.path.join(SOURCE_DIR, "resources", "holidays.txt")
HEADINGS = ["Период", "Смен", "Часов", "Ночных", "Праздн.", "Норма", "Разница", "Сверхур."]
# The printed page's colours: a shift, a shift on a public holiday, an absence.
SHIFT, HOLIDAY_SHIFT, ABSENT = "CFE2F3", "F4C7C3", "D9D9D9"


def run(*args, env=None):
    result = subprocess.run([PROGRAM, "--holidays", SHIPPED, *args], capture_output=True,
                            env=dict(os.environ, **(env or {})))
    if result.returncode != 0:
        raise AssertionError(f"{args}: exit {result.returncode}: {result.stderr.decode()}")
    return result.stdout


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def balance_csv(*roster):
    rows = list(csv.reader(io.StringIO(run(*roster, "--csv").decode())))
    expect(rows[0][0] == "period", f"CSV header {rows[0]}")
    return rows[1:]


def number(text):
    return None if text == "" else float(text)


def fill(cell):
    return (cell.fill.fgColor.rgb or "")[-6:]


def check_balance_sheet(sheet, expected):
    expect([c.value for c in sheet[1]][:8] == HEADINGS, f"headings {[c.value for c in sheet[1]]}")
    for i, row in enumerate(expected, start=2):
        cells = [c.value for c in sheet[i]][:8]
        expect(cells[0] == row[0], f"row {i}: {cells[0]} for {row[0]}")
        expect(cells[1:] == [number(v) for v in row[1:]], f"{row[0]}: {cells[1:]} for {row[1:]}")
        accounting = row[7] != ""
        expect(bool(sheet.cell(i, 1).font.b) == accounting, f"{row[0]}: bold {sheet.cell(i, 1).font.b}")


def month_rows(sheet):
    """{month name: (codes, hours)}, each a list of the 31 day cells."""
    months = {}
    for r in range(1, sheet.max_row + 1):
        if sheet.cell(r, 2).value == "смены":
            codes = [sheet.cell(r, c) for c in range(3, 34)]
            hours = [sheet.cell(r + 1, c).value for c in range(3, 34)]
            expect(sheet.cell(r + 1, 2).value == "часы", f"row {r + 1}: the hours row")
            months[sheet.cell(r, 1).value] = (codes, hours)
    return months


def check_xlsx():
    import openpyxl

    roster = ["--roster", "Д Н О В", "--start", "01.01.2026", "01.01.2026", "31.03.2026",
              "--accounting", "quarter", "--except", "02.02.2026..15.02.2026"]
    expected = balance_csv(*roster)
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "roster.xlsx")
        run(*roster, "--xlsx", path)
        book = openpyxl.load_workbook(path)
        expect(book.sheetnames == ["График", "Баланс"], f"sheets {book.sheetnames}")
        check_balance_sheet(book["Баланс"], expected)

        months = month_rows(book["График"])
        expect(list(months) == ["Январь 2026", "Февраль 2026", "Март 2026"], f"months {list(months)}")
        monthly = {row[0]: row for row in expected if len(row[0]) == 7}
        for (name, (codes, hours)), label in zip(months.items(), ["2026-01", "2026-02", "2026-03"]):
            expect(sum(h or 0 for h in hours) == float(monthly[label][2]), f"{name}: the hours row's sum {hours}")
            expect(int(monthly[label][1]) == sum(1 for c in codes if c.value in ("Д", "Н") and fill(c) != ABSENT),
                   f"{name}: shifts")
        codes, hours = months["Январь 2026"]
        # 1 January, a holiday: a day shift of 12 hours; the night shift of the 2nd gives 4 hours to it and
        # 8 to the 3rd, a day off.
        expect([c.value for c in codes[:5]] == ["Д", "Н", "О", "В", "Д"], f"January's codes {codes[:5]}")
        expect(hours[:4] == [12, 4, 8, None], f"January's hours {hours[:4]}")
        expect(fill(codes[0]) == HOLIDAY_SHIFT and fill(codes[8]) == SHIFT, "the colours of 1 and 9 January")
        codes, hours = months["Февраль 2026"]
        # 2 February is absent (its night shift of the 2nd goes unworked); 29-31 February do not exist.
        expect(fill(codes[1]) == ABSENT and hours[2] is None, f"2 February {codes[1].value} {hours[2]}")
        expect(codes[28].value is None and codes[30].value is None, "no 29-31 February")

    # Text from a roster file reaches the cells as it was: a spreadsheet's "_xHHHH_" escape stays literal.
    with tempfile.TemporaryDirectory() as folder:
        roster_file = os.path.join(folder, "post.txt")
        with open(roster_file, "w", encoding="utf-8") as f:
            f.write("name: Пост _x0041_ «1»\npattern: 1/3\nstart: 01.01.2026\n")
        path = os.path.join(folder, "post.xlsx")
        run("--roster-file", roster_file, "--year", "2026", "--xlsx", path)
        book = openpyxl.load_workbook(path)
        title = book["График"]["A1"].value
        expect(title == "График сменности «Пост _x0041_ «1»» — 01.01.2026–31.12.2026", f"title {title!r}")
        expect(book.properties.title == title, f"properties' title {book.properties.title!r}")
        check_balance_sheet(book["Баланс"], balance_csv("--roster-file", roster_file, "--year", "2026"))


def uid_part(text):
    return "".join(c if c.isascii() and (c.isalnum() or c in "._") else "".join(f"%{b:02X}" for b in c.encode())
                   for c in text)


def ics_events(data):
    import icalendar

    calendar = icalendar.Calendar.from_ical(data)
    expect(str(calendar["VERSION"]) == "2.0", "VERSION")
    expect(str(calendar.get("PRODID", "")), "PRODID")
    return list(calendar.walk("VEVENT"))


def write(path, text, mtime):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    os.utime(path, (mtime, mtime))


POST = """name: Пост-1
pattern: Д Н О В
start: 01.01.2026
shift: Д=08:00-20:00/1
day: 06.01.2026 В
"""


def check_ics():
    stamp = {"SOURCE_DATE_EPOCH": "1798761600"}  # 2027-01-01 00:00:00 UTC
    with tempfile.TemporaryDirectory() as folder:
        roster_file = os.path.join(folder, "post.txt")
        write(roster_file, POST, 1767225600)
        data = run("--roster-file", roster_file, "--year", "2026", "--days", "--format", "ics", env=stamp)
        for line in data.split(b"\r\n"):
            expect(len(line) <= 75, f"unfolded line of {len(line)} octets: {line[:40]!r}")
        events = ics_events(data)
        year = balance_csv("--roster-file", roster_file, "--year", "2026", "--accounting", "year")[-1]
        expect(len(events) == int(year[1]), f"{len(events)} events for {year[1]} shifts")
        by_start = {}
        for event in events:
            start, end = event.decoded("DTSTART"), event.decoded("DTEND")
            expect(isinstance(start, datetime.datetime) and start.tzinfo is None, f"DTSTART {start!r} is local time")
            code = "Д" if start.hour == 8 else "Н"
            expect(end - start == datetime.timedelta(hours=12), f"{start}: ends {end}")
            expect(str(event["SUMMARY"]) == f"Смена {code} — Пост-1", f"{start}: {event['SUMMARY']}")
            # Each part's own "-" is escaped: no two rosters' shifts meet.
            uid = f"{start:%Y%m%d}-{uid_part(code)}-{uid_part('Пост')}%2D1@tarvelo.example.org"
            expect(str(event["UID"]) == uid, f"{start}: UID {event['UID']}")
            expect(event.get("TRANSP") in (None, "OPAQUE"), f"{start}: busy")
            by_start[start] = event
        # The cycle from 1 January with 6 January's night shift made a day off.
        first = sorted(by_start)[:4]
        expect(first == [datetime.datetime(2026, 1, d, h) for d, h in ((1, 8), (2, 20), (5, 8), (9, 8))],
               f"the first shifts {first}")
        expect(max(by_start) == datetime.datetime(2026, 12, 31, 8), f"the last shift {max(by_start)}")
        night = by_start[datetime.datetime(2026, 1, 2, 20)]
        expect(night.decoded("DTEND") == datetime.datetime(2026, 1, 3, 8), "the night shift ends the next day")
        expect(str(night["DESCRIPTION"]) == "Оплачиваемых часов: 12; ночных: 8; в праздничный день: 12.",
               f"{night['DESCRIPTION']}")
        expect(str(by_start[datetime.datetime(2026, 1, 1, 8)]["DESCRIPTION"])
               == "Оплачиваемых часов: 11 (перерыв 1 ч); в праздничный день: 11.", "1 January's description")

        # --output writes the same bytes; a newer roster file keeps the UIDs and raises SEQUENCE.
        out = os.path.join(folder, "shifts.ics")
        run("--roster-file", roster_file, "--year", "2026", "--days", "--output", out, env=stamp)
        with open(out, "rb") as f:
            expect(f.read() == data, "--output writes what standard output gets")
        write(roster_file, POST.replace("/1", "/0:30"), 1767225600 + 3600)
        newer = {e.decoded("DTSTART"): e for e in ics_events(
            run("--roster-file", roster_file, "--year", "2026", "--days", "--format", "ics", env=stamp))}
        expect(set(newer) == set(by_start), "the same shifts")
        for start, event in newer.items():
            expect(str(event["UID"]) == str(by_start[start]["UID"]), f"{start}: the UID changed")
            expect(event.decoded("SEQUENCE") - by_start[start].decoded("SEQUENCE") == 60, f"{start}: SEQUENCE")

        # Absent days have no shift; a period without one holds a transparent note.
        absent = ics_events(run("--roster", "Д Н О В", "--start", "01.01.2026", "01.02.2026", "28.02.2026",
                                "--except", "02.02.2026..15.02.2026", "--days"))
        starts = sorted(e.decoded("DTSTART") for e in absent)
        expect(starts[0] == datetime.datetime(2026, 2, 18, 8), f"the first shift after the leave {starts[0]}")
        expect(all(uid_part("Д Н О В с 01.01.2026") in str(e["UID"]) for e in absent),
               f"an unnamed roster's UIDs name its cycle and start: {absent[0]['UID']}")
        none = ics_events(run("--roster", "Д Н О В", "--start", "01.01.2026", "02.02.2026", "15.02.2026",
                              "--except", "02.02.2026..15.02.2026", "--days"))
        expect(len(none) == 1 and str(none[0]["TRANSP"]) == "TRANSPARENT"
               and none[0].decoded("DTSTART") == datetime.date(2026, 2, 2), "the note of a period without shifts")


CHECKS = {"xlsx": check_xlsx, "ics": check_ics}

if __name__ == "__main__":
    try:
        CHECKS[CHECK]()
    except AssertionError as error:
        print(f"FAIL {CHECK}: {error}", file=sys.stderr)
        sys.exit(1)
    print(f"ok {CHECK}")
