#!/usr/bin/python3
"""Every export of a regional calendar, read back by readers that are not the program's own: each names its
region, and the region's holidays are in it.

Usage: check-region-exports.py PROGRAM SOURCE_DIR
"""

import io
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PROGRAM, SOURCE_DIR = sys.argv[1:3]
SHIPPED = os.path.join(SOURCE_DIR, "resources", "holidays.txt")
NAME = "Республика Татарстан"
URAZA = "Ураза-байрам — " + NAME


HOSTILE = os.path.join(SOURCE_DIR, "tests", "exchange", "fixtures", "hostile-region.txt")


def run(*args, region="ru-ta", data_home="/nonexistent"):
    result = subprocess.run([PROGRAM, "--holidays", SHIPPED, "--region", region, *args], capture_output=True,
                            env={**os.environ, "LANG": "C", "XDG_DATA_HOME": data_home,
                                 "XDG_CONFIG_HOME": "/nonexistent"})
    if result.returncode != 0 or result.stderr:
        raise AssertionError(f"{args}: exit {result.returncode}: {result.stderr.decode()}")
    return result.stdout


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def check_json():
    days = json.loads(run("--days", "--year", "2026", "--format", "json"))
    expect(all(day["region"] == "RU-TA" for day in days), "a day without its region")
    march_20 = next(day for day in days if day["date"] == "2026-03-20")
    expect(march_20["kind"] == "dayoff" and march_20["descriptions"] == [URAZA], f"20 March: {march_20}")


def check_ics():
    import icalendar

    calendar = icalendar.Calendar.from_ical(run("--days", "--year", "2026", "--format", "ics"))
    name = str(calendar["X-WR-CALNAME"])
    expect(name == "Производственный календарь 2026 — " + NAME, f"calendar name {name!r}")
    summaries = {event.decoded("DTSTART").isoformat(): str(event["SUMMARY"]) for event in calendar.walk("VEVENT")}
    expect(URAZA in summaries.get("2026-03-20", ""), f"20 March: {summaries.get('2026-03-20')!r}")


def check_xml():
    root = ElementTree.fromstring(run("--days", "--year", "2026", "--format", "xml"))
    expect(root.get("region") == "RU-TA" and root.get("country") == "ru", f"calendar {root.attrib}")
    titles = [h.get("title") for h in root.iter("holiday")]
    expect(URAZA in titles, f"holidays {titles}")


def check_xlsx():
    import openpyxl

    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "norms.xlsx")
        run("--xlsx", path, "--year", "2026")
        book = openpyxl.load_workbook(path)
        expect(book.sheetnames == ["Нормы (RU-TA)", "Дни (RU-TA)"], f"sheets {book.sheetnames}")
        expect(book.properties.title == "Производственный календарь 2026 — " + NAME,
               f"title {book.properties.title!r}")
        year = [c.value for c in book["Нормы (RU-TA)"][20]]
        expect(year[:3] == ["2026 год", 365, 244], f"the year's row {year}")


def check_pdf():
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "page.pdf")
        run("--pdf", path, "--year", "2026")
        info = subprocess.run(["pdfinfo", path], capture_output=True, check=True).stdout.decode()
        title = "Производственный календарь на 2026 год — " + NAME
        expect(f"Title:           {title}" in info, f"pdfinfo: {info}")
        text = subprocess.run(["pdftotext", path, "-"], capture_output=True, check=True).stdout.decode()
        expect(title in " ".join(text.split()), "the page's title")


def check_hostile_name():
    """A region's name holding what XML forbids (U+FFFE, U+FFFF), controls and a bidirectional override: every
    file stays readable by its format's own reader, and what the format forbids is not in it."""
    import csv
    import icalendar
    import openpyxl

    with tempfile.TemporaryDirectory() as folder:
        os.makedirs(os.path.join(folder, "Tarvelo", "regions"))
        with open(HOSTILE, "rb") as source, open(os.path.join(folder, "Tarvelo", "regions", "RU-ZZ.txt"), "wb") as copy:
            copy.write(source.read())

        def hostile(*args):
            return run(*args, region="RU-ZZ", data_home=folder)

        path = os.path.join(folder, "norms.xlsx")
        hostile("--xlsx", path, "--year", "2026")
        book = openpyxl.load_workbook(path)
        title = book.properties.title
        expect(title.startswith("Производственный календарь 2026 — Край") and "\ufffe" not in title
               and "\uffff" not in title and "\x1b" not in title, f"title {title!r}")
        forbidden = ("\ufffe", "\uffff", "\x1b", "\x07")
        descriptions = [c.value for row in book["Дни (RU-ZZ)"].iter_rows(min_row=2) for c in row[6:7] if c.value]
        expect(any("День края" in d for d in descriptions), f"descriptions {descriptions}")
        expect(not any(ch in d for d in descriptions for ch in forbidden), f"descriptions {descriptions}")

        calendar = icalendar.Calendar.from_ical(hostile("--days", "--year", "2026", "--format", "ics"))
        texts = [str(calendar["X-WR-CALNAME"])] + [str(e["SUMMARY"]) for e in calendar.walk("VEVENT")]
        expect(not any(ch in t for t in texts for ch in ("\x1b", "\x07")), f"calendar texts {texts}")
        root = ElementTree.fromstring(hostile("--days", "--year", "2026", "--format", "xml"))
        titles = [h.get("title") for h in root.iter("holiday")]
        expect(not any(ch in t for t in titles for ch in forbidden), f"holidays {titles}")
        days = json.loads(hostile("--days", "01.04.2026", "30.04.2026", "--format", "json"))
        expect(any("\x1b[2J" in d for day in days for d in day["descriptions"]), "the description in JSON")
        text = hostile("--days", "16.04.2026", "16.04.2026").decode()
        rows = list(csv.DictReader(io.StringIO(text, newline="")))
        expect(len(rows) == 1 and rows[0]["description"].startswith("День края"), f"CSV {rows}")


def main():
    for check in (check_json, check_ics, check_xml, check_xlsx, check_pdf, check_hostile_name):
        check()
        print(f"ok - {check.__name__}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
