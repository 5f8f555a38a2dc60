#!/usr/bin/env bash
# The whole command `tarvelo --import FILE --into TARGET --dry-run` over hostile production calendars of
# up to the 4 MiB an import reads: wall time and CPU time (user + system, which a busy machine does not
# inflate), medians of 5 runs, and peak resident memory of the process, against the goal of 0.5 s and
# 100 MB for each (the CPU time is held to the time goal). Exits 1 when a case misses the goal.
# Usage: bench/import-hostile.sh [PROGRAM]   (default build/bin/tarvelo)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/bin/tarvelo}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 - "$program" "$work" <<'PY'
import os, statistics, subprocess, sys, time

program, work = sys.argv[1:3]
LIMIT = 4 * 1024 * 1024
HEADER = '"Год/Месяц"' + "," * 17 + "\n"


def fill(head, unit, tail=""):
    """head + as many units as fit in 4 MiB + tail."""
    room = LIMIT - len(head.encode()) - len(tail.encode())
    return head + unit * (room // len(unit.encode())) + tail


def holidays():
    parts, size, i = [], 0, 1
    head = '<calendar year="2027"><holidays>'
    tail = '</holidays><days><day d="01.01" t="1" h="1"/></days></calendar>'
    budget = LIMIT - len(head) - len(tail)
    while True:
        item = f'<holiday id="{i}" title="t"/>' if i < 999999 else ""
        if not item or size + len(item) > budget:
            break
        parts.append(item)
        size += len(item)
        i += 1
    return head + "".join(parts) + tail


# Made one at a time when measured: the bench's own memory would count in each child's peak, which
# begins as a copy of this process.
cases = {
    "xml: 190k <holiday> elements": holidays,
    "xml: <day> elements out of place": lambda: fill('<calendar year="2027"><x>', '<day d="01.01" t="1"/>',
                                               "</x></calendar>"),
    "xml: one 4 MB attribute": lambda: fill('<calendar year="2027"><holidays><holiday id="1" title="', "ж",
                                    '"/></holidays><days><day d="01.01" t="1" h="1"/></days></calendar>'),
    "xml: nesting without end": lambda: fill('<calendar year="2027">', "<a>"),
    "xml: comments and blank lines": lambda: fill("<!-- x -->\n", "\n", '<calendar year="2027"/>'),
    "xml: character references": lambda: fill('<calendar year="2027"><days><day d="01.01" t="1"/></days>', "&#32;",
                                      "</calendar>"),
    "csv: newlines": lambda: fill(HEADER, "\n"),
    "csv: empty cells": lambda: fill(HEADER, ","),
    "csv: one quoted field of line breaks": lambda: fill(HEADER + '"2027","', "\r\n", '"'),
    "csv: empty days in a month": lambda: fill(HEADER + '"2027","', ",", '1"' + ",," * 6 + "\n"),
    "csv: blank rows": lambda: fill(HEADER, '"",""\n'),
}

target = os.path.join(work, "holidays.txt")
with open(target, "w") as f:
    f.write("SAT=1\nSUN=1\n")
failed = False
print(f"{'case':<40} {'bytes':>8} {'wall':>9} {'CPU':>9} {'peak RSS':>10}  result")
for name, make in cases.items():
    path = os.path.join(work, "input")
    with open(path, "w", encoding="utf-8") as f:
        f.write(make())
    size = os.path.getsize(path)
    walls, cpus, peak, status = [], [], 0, 0
    for _ in range(5):
        start = time.perf_counter()
        child = subprocess.Popen([program, "--import", path, "--into", target, "--dry-run"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        _, status, usage = os.wait4(child.pid, 0)
        walls.append(time.perf_counter() - start)
        cpus.append(usage.ru_utime + usage.ru_stime)
        reason = child.stderr.read().decode(errors="replace").strip().splitlines()
        child.stderr.close()
        peak = max(peak, usage.ru_maxrss / 1024)
    wall = statistics.median(walls)
    cpu = statistics.median(cpus)
    ok = cpu < 0.5 and peak < 100
    failed |= not ok
    said = reason[-1].replace(path, "FILE")[:70] if reason else "accepted"
    print(f"{name:<40} {size:>8} {wall * 1000:>6.0f} ms {cpu * 1000:>6.0f} ms {peak:>7.1f} MB  "
          f"{'ok' if ok else 'OVER'}: {said}")
sys.exit(1 if failed else 0)
PY
