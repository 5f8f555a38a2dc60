#!/usr/bin/env bash
# Wall time of the whole command `tarvelo --days FROM TO --format ics` over a century of holiday data
# (the shipped 2010..2026 records repeated over 1950..2049), median of 15 runs, with the CPU time the
# process used (user + system), which a busy machine does not inflate, and the same for --version as the
# floor that the program's start-up alone costs.
# Usage: bench/days-ics.sh [PROGRAM]   (default build/bin/tarvelo)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/bin/tarvelo}
holidays=$(mktemp)
trap 'rm -f "$holidays"' EXIT
/usr/bin/python3 - "$holidays" <<'PY'
import re, sys
lines = [l.rstrip("\n") for l in open("resources/holidays.txt", encoding="utf-8")]
dated = [l for l in lines if re.match(r"^[-+!]\d\d\.\d\d\.\d{4}", l) and "#" not in l]
with open(sys.argv[1], "w", encoding="utf-8") as out:
    for year in range(1950, 2050):
        source = str(2010 + (year - 1950) % 17)
        for l in dated:
            if l[7:11] == source:
                out.write(l[:7] + str(year) + l[11:] + "\n")
PY
/usr/bin/python3 - "$program" "$holidays" <<'PY'
import resource, statistics, subprocess, sys, time
program, holidays = sys.argv[1:3]


def measure(name, command):
    wall, cpu, size = [], [], 0
    for _ in range(15):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        size = len(subprocess.run(command, check=True, capture_output=True).stdout)
        wall.append((time.perf_counter() - start) * 1000)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu.append((after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime) * 1000)
    print(f"{name:<34} wall median {statistics.median(wall):6.1f} ms (min {min(wall):6.1f}), "
          f"CPU median {statistics.median(cpu):6.1f} ms, {size} bytes")


measure("--days --format ics, 1950..2049", [program, "--holidays", holidays, "--days", "01.01.1950",
                                            "31.12.2049", "--format", "ics"])
measure("--version (start-up alone)", [program, "--version"])
PY
