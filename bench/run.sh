#!/usr/bin/env bash
# Builds the benchmarks in release mode and prints their figures as a table.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELO_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench >/dev/null
for bench in build-bench/bin/*_bench; do
    "$bench" --benchmark_format=csv --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null
done | python3 -c '
import csv, sys
header = None
print("{:<48} {:>12} {:>5} {:>14}".format("benchmark", "time", "unit", "throughput"))
for r in csv.reader(sys.stdin):
    if r and r[0] == "name":
        header = r
        continue
    if not header or not r or not r[0].endswith("_median"):
        continue
    d = dict(zip(header, r))
    mbs = d.get("bytes_per_second") or ""
    mbs = "{:.0f} MB/s".format(float(mbs) / 1e6) if mbs else ""
    print("{:<48} {:>12.3f} {:>5} {:>14}".format(d["name"][:-7], float(d["real_time"]), d["time_unit"], mbs))
'
