#!/usr/bin/python3
"""Every export of a regional calendar, read back by readers that are not the program's own: each names its
region, and the region's holidays are in it.

Usage: check-region-exports.py PROGRAM SOURCE_DIR
"""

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


def run(*args):
    result = subprocess.run([PROGRAM, "--holidays", SHIPPED, "--region", "ru-ta", *args], capture_output=True,
                            env={**os.environ, "LANG": "C", "XDG_DATA_HOME": "/nonexistent",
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


def main():
    for check in (check_json, check_ics, check_xml, check_xlsx, check_pdf):
        check()
        print(f"ok - {check.__name__}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
