#!/usr/bin/python3
"""Reads the program's day and norms exports back with readers that are not the program's own.

Usage: check-exports.py PROGRAM SOURCE_DIR CHECK
CHECK is one of csv, json, ics, xml, xlsx, files, libreoffice. Exit status 0 on success, 77 when a
program the check needs (LibreOffice) is not installed, 1 on a failed check.

Expected values come from the holiday file itself, read here line by line, and from the program's
long-standing `--table --csv`.
"""

import csv
import datetime
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

PROGRAM, SOURCE_DIR, CHECK = sys.argv[1:4]
SHIPPED = os.path.join(SOURCE_DIR, "resources", "holidays.txt")
AWKWARD = os.path.join(SOURCE_DIR, "tests", "exchange", "fixtures", "awkward-descriptions.txt")
HOSTILE = os.path.join(SOURCE_DIR, "tests", "exchange", "fixtures", "hostile-descriptions.txt")
YEARS = range(2010, 2027)
RECORD = re.compile(r"^([-+!])(\d\d)\.(\d\d)\.(\d{4})[ \t]*(.*?)[ \t]*$")
DAYS_HEADER = ["date", "weekday", "kind", "working", "short", "hours40", "description"]
KINDS = {"work", "short", "weekend", "dayoff", "transfer"}


def run(*args, holidays=SHIPPED):
    result = subprocess.run([PROGRAM, "--holidays", holidays, *args], capture_output=True)
    if result.returncode != 0:
        raise AssertionError(f"{args}: exit {result.returncode}: {result.stderr.decode()}")
    return result.stdout


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def records(path):
    """{date: [(sign, text), ...]} in the file's order."""
    found = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            match = RECORD.match(line)
            if "#" in line or not match:
                continue
            sign, day, month, year, text = match.groups()
            date = datetime.date(int(year), int(month), int(day))
            found.setdefault(date, []).append((sign, text))
    return found


def expected_kind(date, marks):
    signs = {sign for sign, _ in marks}
    weekend = date.isoweekday() >= 6
    if weekend:
        if "+" in signs:
            return "short" if "!" in signs else "transfer"
        return "weekend"
    if "-" in signs:
        return "dayoff"
    return "short" if "!" in signs else "work"


def descriptions(marks):
    return [text for _, text in marks if text]


def is_control(c):
    return ord(c) < 0x20 or 0x7F <= ord(c) <= 0x9F


def spaced(text, keep):
    """Text with every control character not in `keep` made a space, as the calendar and XML exports do."""
    return "".join(" " if is_control(c) and c not in keep else c for c in text)


def xml_text(text):
    return "".join(" " if c in "\ufffe\uffff" else c for c in spaced(text, "\t\n\r"))


def ics_text(text):
    return spaced(text, "\t\n")


def formula_guarded(text):
    """A CSV cell a spreadsheet would run as a formula starts with an apostrophe."""
    return "'" + text if text[:1] in ("=", "+", "-", "@", "\t", "\r") else text


def raw_controls(data, allowed=b"\n"):
    """The control characters of UTF-8 bytes that are written raw, line ends and `allowed` aside."""
    text = data.decode("utf-8")
    return sorted({c for c in text if is_control(c) and c not in allowed.decode()})


def table(year, holidays=SHIPPED):
    return list(csv.DictReader(io.StringIO(run("--table", "--csv", "--year", str(year), holidays=holidays).decode())))


def days_csv(*args, holidays=SHIPPED):
    text = run("--days", *args, "--format", "csv", holidays=holidays).decode("utf-8")
    reader = csv.reader(io.StringIO(text, newline=""))
    header = next(reader)
    expect(header == DAYS_HEADER, f"CSV header {header}")
    return [dict(zip(header, row)) for row in reader]


def check_days_against_records(rows, holidays):
    marks = records(holidays)
    for row in rows:
        date = datetime.date.fromisoformat(row["date"])
        day_marks = marks.get(date, [])
        kind = expected_kind(date, day_marks)
        expect(row["kind"] == kind, f"{date}: kind {row['kind']}, expected {kind}")
        expect(int(row["weekday"]) == date.isoweekday(), f"{date}: weekday {row['weekday']}")
        working = kind in ("work", "short", "transfer")
        expect(row["working"] == str(int(working)), f"{date}: working {row['working']}")
        expect(row["short"] == str(int(kind == "short")), f"{date}: short {row['short']}")
        hours = 0 if not working else 7 if kind == "short" else 8
        expect(int(row["hours40"]) == hours, f"{date}: hours40 {row['hours40']}")
        want = formula_guarded("; ".join(descriptions(day_marks)))
        expect(row["description"] == want, f"{date}: {row['description']!r}")


def check_csv():
    for year in YEARS:
        rows = days_csv("--year", str(year))
        first = datetime.date(year, 1, 1)
        dates = [datetime.date.fromisoformat(r["date"]) for r in rows]
        expect(dates == [first + datetime.timedelta(days=i) for i in range(len(dates))], f"{year}: dates")
        expect(dates[-1] == datetime.date(year, 12, 31), f"{year}: last date {dates[-1]}")
        check_days_against_records(rows, SHIPPED)
        totals = {r["period"]: r for r in table(year)}
        for month in range(1, 13):
            month_rows = [r for r in rows if int(r["date"][5:7]) == month]
            t = totals[str(month)]
            expect(sum(int(r["working"]) for r in month_rows) == int(t["working_days"]), f"{year}-{month}: working")
            expect(sum(int(r["short"]) for r in month_rows) == int(t["short_days"]), f"{year}-{month}: short")
            expect(sum(int(r["hours40"]) for r in month_rows) == float(t["hours40"]), f"{year}-{month}: hours")

    # A range across a year's end, in both date forms; quoting of awkward descriptions.
    rows = days_csv("30.12.2015", "2016-01-10")
    expect([r["date"] for r in (rows[0], rows[-1])] == ["2015-12-30", "2016-01-10"] and len(rows) == 12, "range")
    check_days_against_records(rows, SHIPPED)
    rows = days_csv("01.03.2026", "10.03.2026", holidays=AWKWARD)
    check_days_against_records(rows, AWKWARD)
    expect(any('"' in r["description"] and "," in r["description"] for r in rows), "awkward fixture read back")
    # Descriptions a spreadsheet would run get an apostrophe; control characters stay, quoted where needed.
    rows = days_csv("12.01.2026", "17.01.2026", holidays=HOSTILE)
    check_days_against_records(rows, HOSTILE)
    guarded = [r["description"] for r in rows if r["description"].startswith("'")]
    expect(guarded == ["'=SUM(A1:A2)", "'@cmd", "'-2", "'+cmd; next\x85line"], f"guarded cells {guarded}")


def check_json():
    for year in (2015, 2020, 2026):
        text = run("--days", "--year", str(year), "--format", "json").decode("utf-8")
        days = json.loads(text)
        rows = days_csv("--year", str(year))
        expect(len(days) == len(rows), f"{year}: {len(days)} JSON days")
        for day, row in zip(days, rows):
            expect(set(day) == {"date", "weekday", "kind", "working", "short", "hours40", "descriptions"},
                   f"{year}: keys {sorted(day)}")
            expect(day["date"] == row["date"] and day["weekday"] == int(row["weekday"]), f"{day['date']}")
            expect(day["kind"] == row["kind"] and day["hours40"] == int(row["hours40"]), f"{day['date']}")
            expect(day["working"] is (row["working"] == "1") and day["short"] is (row["short"] == "1"),
                   f"{day['date']}: flags")
            expect("; ".join(day["descriptions"]) == row["description"], f"{day['date']}: descriptions")
    # Every control character is escaped, none written raw, and each description reads back as it was.
    for holidays, first, last in ((AWKWARD, "01.03.2026", "10.03.2026"), (HOSTILE, "12.01.2026", "17.01.2026")):
        marks = records(holidays)
        data = run("--days", first, last, "--format", "json", holidays=holidays)
        expect(not raw_controls(data), f"raw control characters {raw_controls(data)}")
        for day in json.loads(data):
            date = datetime.date.fromisoformat(day["date"])
            expect(day["descriptions"] == descriptions(marks.get(date, [])), f"{date}: {day['descriptions']}")


def ics_events(data):
    import icalendar

    calendar = icalendar.Calendar.from_ical(data)
    expect(str(calendar["VERSION"]) == "2.0", "VERSION")
    expect(str(calendar.get("PRODID", "")), "PRODID")
    expect(str(calendar.get("X-WR-CALNAME", "")), "X-WR-CALNAME")
    return list(calendar.walk("VEVENT"))


def moved_summary(texts):
    """A moved day off's title: its origin's day and month (and year) after a free-standing «с»."""
    moved = next((t for t in texts if "перенес" in t.lower()), None)
    if moved is None:
        return None
    found = re.search(r"(?<![^\W\d_])[сС](?![^\W\d_]) *(\d{1,2})\.(\d{1,2})(?!\d)(?:\.(\d{4})(?!\d))?", moved)
    if not found or not 1 <= int(found[1]) <= 31 or not 1 <= int(found[2]) <= 12:
        return "Перенесённый выходной день"
    year = f".{found[3]}" if found[3] else ""
    return f"Перенесённый выходной день (с {int(found[1]):02}.{int(found[2]):02}{year})"


def expected_summary(date, marks):
    kind = expected_kind(date, marks)
    if kind == "dayoff" and moved_summary(descriptions(marks)):
        return moved_summary(descriptions(marks))
    if kind == "dayoff":
        joined = ics_text("; ".join(descriptions(marks)))
        return "Выходной: " + joined if joined else "Выходной"
    if kind == "short" and date.isoweekday() >= 6:
        return "Рабочий день по переносу, сокращённый на 1 ч"
    return {"short": "Сокращённый предпраздничный день", "transfer": "Рабочий день по переносу"}.get(kind)


def check_ics_calendar(data, marks, first, last):
    for line in data.split(b"\r\n"):
        expect(len(line) <= 75, f"unfolded line of {len(line)} octets: {line[:40]!r}")
    events = ics_events(data)
    changed = {d: m for d, m in marks.items() if first <= d <= last and expected_summary(d, m)}
    expect(len(events) == len(changed), f"{len(events)} events for {len(changed)} changed dates")
    seen = set()
    for event in events:
        start = event.decoded("DTSTART")
        expect(type(start) is datetime.date, f"DTSTART {start!r} is not a date")
        expect(event.decoded("DTEND") == start + datetime.timedelta(days=1), f"{start}: DTEND")
        expect(str(event["SUMMARY"]) == expected_summary(start, changed[start]), f"{start}: {event['SUMMARY']}")
        expect(str(event["TRANSP"]) == "TRANSPARENT", f"{start}: TRANSP")
        for name in ("DTSTAMP", "LAST-MODIFIED"):
            time = event.decoded(name)
            expect(isinstance(time, datetime.datetime) and time.utcoffset() == datetime.timedelta(0), name)
        expect(isinstance(event.decoded("SEQUENCE"), int), f"{start}: SEQUENCE")
        # The UIDs of the first exports, whatever web site a build names: a calendar program updates
        # its events by them.
        expect(str(event["UID"]) == f"{start:%Y%m%d}-ru@tarvelo.example.org", f"{start}: UID {event['UID']}")
        seen.add(str(event["UID"]))
    expect(len(seen) == len(events), "UIDs are unique")
    return sorted(seen)


def check_ics():
    marks = records(SHIPPED)
    for year in YEARS:
        data = run("--days", "--year", str(year), "--format", "ics")
        year_dates = {d for d in marks if d.year == year}
        uids = check_ics_calendar(data, marks, datetime.date(year, 1, 1), datetime.date(year, 12, 31))
        expect(len(uids) == len(year_dates), f"{year}: {len(uids)} events for {len(year_dates)} record dates")
        expect(uids == check_ics_calendar(run("--days", "--year", str(year), "--format", "ics"), marks,
                                          datetime.date(year, 1, 1), datetime.date(year, 12, 31)),
               f"{year}: UIDs change between runs")
    # Long descriptions fold, commas and semicolons are escaped, and all of it reads back whole.
    marks = records(AWKWARD)
    data = run("--days", "01.03.2026", "10.03.2026", "--format", "ics", holidays=AWKWARD)
    expect(b"\r\n " in data, "a long line is folded")
    check_ics_calendar(data, marks, datetime.date(2026, 3, 1), datetime.date(2026, 3, 10))
    descriptions_read = {e.decoded("DTSTART"): str(e.get("DESCRIPTION", "")) for e in ics_events(data)}
    expect(descriptions_read[datetime.date(2026, 3, 6)] == descriptions(marks[datetime.date(2026, 3, 6)])[0],
           "the long description reads back whole")
    # RFC 5545 TEXT holds no control character: they become spaces.
    marks = records(HOSTILE)
    data = run("--days", "12.01.2026", "17.01.2026", "--format", "ics", holidays=HOSTILE)
    controls = raw_controls(data, b"\r\n")
    expect(not controls, f"raw control characters {controls}")
    check_ics_calendar(data, marks, datetime.date(2026, 1, 12), datetime.date(2026, 1, 17))
    saturday = [e for e in ics_events(data) if e.decoded("DTSTART") == datetime.date(2026, 1, 17)][0]
    expect(str(saturday["DESCRIPTION"]) == "+cmd; next line", f"{saturday['DESCRIPTION']!r}")
    check_ics_updates()
    check_ics_without_changes()


def uid_and_sequence(holidays, *period):
    events = ics_events(run("--days", *period, "--format", "ics", holidays=holidays))
    return {e.decoded("DTSTART"): (str(e["UID"]), e.decoded("SEQUENCE"), e.decoded("LAST-MODIFIED"), str(e["SUMMARY"]))
            for e in events}


def check_ics_updates():
    """A newer export of changed data has the same UIDs, a higher SEQUENCE and the file's time as LAST-MODIFIED."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "holidays.txt")
        saturday = datetime.date(2026, 1, 17)
        versions = []
        for mtime, lines in ((1767225600, "+17.01.2026\n"), (1768435200, "+17.01.2026\n!17.01.2026\n")):
            with open(path, "w") as f:
                f.write(lines)
            os.utime(path, (mtime, mtime))
            versions.append(uid_and_sequence(path, "01.01.2026", "31.01.2026")[saturday])
            expect(versions[-1][2] == datetime.datetime.fromtimestamp(mtime, datetime.timezone.utc),
                   f"LAST-MODIFIED {versions[-1][2]}")
        (old_uid, old_sequence, _, old_summary), (new_uid, new_sequence, _, new_summary) = versions
        expect(old_summary != new_summary and old_uid == new_uid, f"UIDs {old_uid} {new_uid}")
        expect(new_sequence - old_sequence == (1768435200 - 1767225600) // 60, f"SEQUENCE {old_sequence} {new_sequence}")


def check_ics_without_changes():
    """A year without data is still a calendar: one transparent note on its first day."""
    data = run("--days", "--year", "2040", "--format", "ics")
    events = ics_events(data)
    expect(len(events) == 1, f"{len(events)} events")
    expect(events[0].decoded("DTSTART") == datetime.date(2040, 1, 1), f"{events[0].decoded('DTSTART')}")
    expect(str(events[0]["TRANSP"]) == "TRANSPARENT" and "01.01.2040–31.12.2040" in str(events[0]["DESCRIPTION"]),
           "the note")


def check_xlsx():
    import openpyxl

    with tempfile.TemporaryDirectory() as folder:
        for year, week_hours in ((2015, None), (2024, "40,39,24,1")):
            path = os.path.join(folder, f"norms-{year}.xlsx")
            extra = ["--week-hours", week_hours] if week_hours else []
            run("--xlsx", path, "--year", str(year), *extra)
            book = openpyxl.load_workbook(path)
            expect(book.sheetnames == ["Нормы", "Дни"], f"sheets {book.sheetnames}")
            norms = book["Нормы"]
            expect(norms.freeze_panes == "B2", f"frozen at {norms.freeze_panes}")
            hours = [int(h) for h in (week_hours or "40,36,24").split(",")]
            headings = [c.value for c in norms[1]]
            expect(len(headings) == 5 + len(hours) and all(headings), f"headings {headings}")
            expect(all(f"при {h} час." in headings[5 + i] for i, h in enumerate(hours)), f"headings {headings}")
            expected = table(year)
            names = [norms.cell(row=r, column=1).value for r in range(2, 21)]
            expect(names[0] == "Январь" and names[3] == "1-й квартал" and names[18] == f"{year} год", f"{names}")
            for r, row in enumerate(expected, start=2):
                cells = [norms.cell(row=r, column=c) for c in range(2, 6 + len(hours))]
                expect(all(type(c.value) in (int, float) for c in cells), f"row {r}: not all numbers")
                counts = [row[k] for k in ("calendar_days", "working_days", "days_off", "short_days")]
                expect([c.value for c in cells[:4]] == [int(v) for v in counts], f"row {r}: counts")
                expect(all(c.number_format == "0.0" for c in cells[4:]), f"row {r}: hour formats")
                working, short = int(row["working_days"]), int(row["short_days"])
                expect([round(c.value * 10) for c in cells[4:]] == [2 * (working - short) * h + short * max(2 * h - 10, 0) for h in hours],
                       f"row {r}: hours")
                if week_hours is None:
                    expect([f"{c.value:.1f}" for c in cells[4:]] == [row["hours40"], row["hours36"], row["hours24"]],
                           f"row {r}: hours differ from --table --csv")
            check_days_sheet(book["Дни"], days_csv("--year", str(year)))
        # Characters XML forbids become spaces; the workbook still opens.
        path = os.path.join(folder, "hostile.xlsx")
        run("--xlsx", path, "--year", "2026", holidays=HOSTILE)
        check_days_sheet(openpyxl.load_workbook(path)["Дни"], days_csv("--year", "2026", holidays=HOSTILE))


WEEKDAYS = ["понедельник", "вторник", "среда", "четверг", "пятница", "суббота", "воскресенье"]
KIND_WORDS = {"work": "рабочий день", "short": "сокращённый предпраздничный день", "weekend": "выходной день",
              "dayoff": "праздничный/нерабочий день", "transfer": "рабочий день по переносу"}


def check_days_sheet(days, rows):
    """The sheet for people: the CSV's days in Russian words, flags as да/нет."""
    expect([c.value for c in days[1]] == ["Дата", "День недели", "Вид дня", "Рабочий", "Сокращённый",
                                          "Часов при 40 ч/нед", "Описание"], "day sheet headings")
    expect(days.max_row == len(rows) + 1, f"{days.max_row - 1} day lines")
    for r, row in enumerate(rows, start=2):
        cell = days.cell(row=r, column=1)
        expect(cell.is_date and cell.value.date().isoformat() == row["date"], f"row {r}: date {cell.value}")
        values = [days.cell(row=r, column=c).value for c in range(2, 8)]
        weekday = int(row["weekday"])
        kind = KIND_WORDS[row["kind"]]
        if row["kind"] == "short" and weekday >= 6:
            kind = "рабочий день по переносу, сокращённый на 1 ч"
        yes_no = {"1": "да", "0": "нет"}
        expect(values[:5] == [WEEKDAYS[weekday - 1], kind, yes_no[row["working"]], yes_no[row["short"]],
                              int(row["hours40"])], f"row {r}: {values}")
        description = row["description"][1:] if row["description"].startswith("'") else row["description"]
        # A literal "_x0041_" is written escaped, or readers would take it for an "A".
        expect((values[5] or "") == xml_text(description), f"row {r}: description {values[5]!r}")


def check_files():
    """Output files are written whole or not at all; stdout and --output give the same bytes."""
    with tempfile.TemporaryDirectory() as folder:
        target = os.path.join(folder, "days.ics")
        with open(target, "w") as f:
            f.write("old")
        os.chmod(target, 0o640)
        run("--days", "--year", "2015", "--format", "ics", "--output", target)
        with open(target, "rb") as f:
            ics_events(f.read())
        expect(os.stat(target).st_mode & 0o777 == 0o640, "permissions kept")
        for fmt in ("csv", "json", "xml"):
            out = os.path.join(folder, f"days.{fmt}")
            run("--days", "--year", "2016", "--format", fmt, "--output", out)
            with open(out, "rb") as f:
                expect(f.read() == run("--days", "--year", "2016", "--format", fmt), f"{fmt}: file and stdout")
        # A target that cannot be replaced leaves nothing behind and says so.
        blocked = os.path.join(folder, "blocked.csv")
        os.mkdir(blocked)
        missing = os.path.join(folder, "missing", "x.csv")
        for args, message in ((["--days", "--format", "csv", "--output", blocked], b"is a directory: not replaced"),
                              (["--xlsx", blocked], b"is a directory: not replaced"),
                              (["--days", "--output", missing], b"cannot write " + missing.encode())):
            result = subprocess.run([PROGRAM, "--holidays", SHIPPED, *args], capture_output=True)
            expect(result.returncode == 1 and message in result.stderr,
                   f"{args}: exit {result.returncode} {result.stderr!r}")
        # A FIFO is never opened or replaced; "-" is stdout, byte for byte.
        fifo = os.path.join(folder, "fifo")
        os.mkfifo(fifo)
        for args in (["--days", "--output", fifo], ["--xlsx", fifo]):
            result = subprocess.run([PROGRAM, "--holidays", SHIPPED, *args], capture_output=True, timeout=60)
            expect(result.returncode == 1 and b"not a regular file: not replaced" in result.stderr,
                   f"{args}: exit {result.returncode} {result.stderr!r}")
        expect(run("--days", "--year", "2016", "--format", "xml", "--output", "-") ==
               run("--days", "--year", "2016", "--format", "xml"), "--output - is stdout")
        leftovers = sorted(set(os.listdir(folder)) - {"days.ics", "days.csv", "days.json", "days.xml", "blocked.csv",
                                                      "fifo"})
        expect(not leftovers and os.path.isdir(blocked), f"left behind: {leftovers}")


def check_xml():
    """--days --format xml, imported into an empty holiday file, gives the same table for every year."""
    import xml.etree.ElementTree as ElementTree

    with tempfile.TemporaryDirectory() as folder:
        imported = os.path.join(folder, "holidays.txt")
        open(imported, "w").close()
        marks = records(SHIPPED)
        for year in YEARS:
            exported = os.path.join(folder, f"calendar-{year}.xml")
            run("--days", "--year", str(year), "--format", "xml", "--output", exported)
            root = ElementTree.parse(exported).getroot()
            expect(root.tag == "calendar" and root.get("year") == str(year) and root.get("country") == "ru",
                   f"{year}: root {root.tag} {root.attrib}")
            titles = {h.get("id"): h.get("title") for h in root.iter("holiday")}
            for day in root.iter("day"):
                date = datetime.date(year, int(day.get("d")[:2]), int(day.get("d")[3:]))
                expect(day.get("t") in ("1", "2", "3") and date in marks, f"{date}: t={day.get('t')}")
                if day.get("h"):
                    expect(titles[day.get("h")] == "; ".join(descriptions(marks[date])), f"{date}: title")
            result = subprocess.run([PROGRAM, "--import", exported, "--into", imported], capture_output=True)
            expect(result.returncode == 0, f"{year}: --import: {result.stderr.decode()}")
        for year in YEARS:
            expect(table(year, holidays=imported) == table(year), f"{year}: the imported table differs")

        # Characters XML forbids become spaces: libxml2's own xmllint reads the file, and so does --import.
        exported = os.path.join(folder, "hostile.xml")
        run("--days", "--year", "2026", "--format", "xml", "--output", exported, holidays=HOSTILE)
        lint = subprocess.run(["xmllint", "--noout", exported], capture_output=True)
        expect(lint.returncode == 0, f"xmllint: {lint.stderr.decode()}")
        marks = records(HOSTILE)
        root = ElementTree.parse(exported).getroot()
        titles = {h.get("id"): h.get("title") for h in root.iter("holiday")}
        for day in root.iter("day"):
            date = datetime.date(2026, int(day.get("d")[:2]), int(day.get("d")[3:]))
            want = xml_text("; ".join(descriptions(marks[date])))
            expect(titles[day.get("h")] == want, f"{date}: title {titles[day.get('h')]!r}")
        imported = os.path.join(folder, "hostile-holidays.txt")
        open(imported, "w").close()
        result = subprocess.run([PROGRAM, "--import", exported, "--into", imported], capture_output=True)
        expect(result.returncode == 0, f"--import: {result.stderr.decode()}")
        expect(table(2026, holidays=imported) == table(2026, holidays=HOSTILE), "the imported table differs")


def libreoffice_convert(source, target_filter, folder, infilter=None):
    office = shutil.which("libreoffice") or shutil.which("soffice")
    profile = "file://" + os.path.join(folder, "profile")
    command = [office, f"-env:UserInstallation={profile}", "--headless", "--norestore"]
    if infilter:
        command.append(f"--infilter={infilter}")
    command += ["--convert-to", target_filter, "--outdir", os.path.join(folder, "out"), source]
    subprocess.run(command, check=True, capture_output=True, timeout=300)


def check_libreoffice():
    import openpyxl

    if not (shutil.which("libreoffice") or shutil.which("soffice")):
        print("LibreOffice is not installed: skipped")
        sys.exit(77)
    with tempfile.TemporaryDirectory() as folder:
        year = 2015
        expected = table(year)
        # The workbook, every sheet to CSV.
        book = os.path.join(folder, "norms.xlsx")
        run("--xlsx", book, "--year", str(year))
        libreoffice_convert(book, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1",
                            folder)
        sheets = sorted(os.listdir(os.path.join(folder, "out")))
        expect(sheets == ["norms-Дни.csv", "norms-Нормы.csv"], f"LibreOffice wrote {sheets}")
        with open(os.path.join(folder, "out", "norms-Нормы.csv"), encoding="utf-8") as f:
            lines = list(csv.reader(f))[1:]
        for line, row in zip(lines, expected, strict=True):
            values = [float(v) for v in line[1:]]
            want = [float(row[k]) for k in ("calendar_days", "working_days", "days_off", "short_days",
                                             "hours40", "hours36", "hours24")]
            expect(values == want, f"{line[0]}: {values} != {want}")
        with open(os.path.join(folder, "out", "norms-Дни.csv"), encoding="utf-8") as f:
            lines = list(csv.reader(f))[1:]
        expect([l[0] for l in (lines[0], lines[-1])] == ["01.01.2015", "31.12.2015"], "dates shown as dates")
        expect(lines[0][1:5] == ["четверг", "праздничный/нерабочий день", "нет", "нет"], f"words {lines[0]}")

        # Descriptions with characters XML forbids, and a literal "_x0041_" that must not become an "A".
        hostile = os.path.join(folder, "hostile.xlsx")
        run("--xlsx", hostile, "--year", "2026", holidays=HOSTILE)
        libreoffice_convert(hostile, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1",
                            folder)
        with open(os.path.join(folder, "out", "hostile-Дни.csv"), encoding="utf-8") as f:
            shown = {l[0]: l[6] for l in list(csv.reader(f))[1:]}
        expect(shown["12.01.2026"] == "ctl  [31mred  end" and shown["16.01.2026"] == "odd чар _x0041_",
               f"descriptions {shown['12.01.2026']!r} {shown['16.01.2026']!r}")

        # The table for a Russian-locale spreadsheet: ';' between values, a decimal comma, read as ru-RU.
        text = os.path.join(folder, "table.csv")
        with open(text, "wb") as f:
            f.write(run("--table", "--csv", "--year", str(year), "--csv-sep", ";", "--decimal-comma"))
        libreoffice_convert(text, "xlsx", folder, infilter="Text - txt - csv (StarCalc):59,34,76,1,,1049")
        sheet = openpyxl.load_workbook(os.path.join(folder, "out", "table.xlsx")).active
        for r, row in enumerate(expected, start=2):
            cells = [sheet.cell(row=r, column=c).value for c in range(2, 9)]
            expect(all(type(v) in (int, float) for v in cells), f"row {r}: {cells} are not all numbers")
            want = [float(row[k]) for k in ("calendar_days", "working_days", "days_off", "short_days",
                                             "hours40", "hours36", "hours24")]
            expect([float(v) for v in cells] == want, f"row {r}: {cells} != {want}")


CHECKS = {"csv": check_csv, "json": check_json, "xml": check_xml, "ics": check_ics, "xlsx": check_xlsx,
          "files": check_files, "libreoffice": check_libreoffice}

if __name__ == "__main__":
    try:
        CHECKS[CHECK]()
    except AssertionError as error:
        print(f"{CHECK}: {error}", file=sys.stderr)
        sys.exit(1)
    print(f"{CHECK}: ok")
