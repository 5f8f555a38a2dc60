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
rows = [r for r in csv.reader(l for l in sys.stdin if not l.startswith("name,") or True)]
header = None
print(f"{\"benchmark\":<48} {\"time\":>12} {\"unit\":>5} {\"throughput\":>14}")
for r in rows:
    if r and r[0] == "name":
        header = r
        continue
    if not header or not r or not r[0].endswith("_median"):
        continue
    d = dict(zip(header, r))
    mbs = d.get("bytes_per_second") or ""
    mbs = f"{float(mbs)/1e6:.0f} MB/s" if mbs else ""
    print(f"{d[\"name\"][:-7]:<48} {float(d[\"real_time\"]):>12.3f} {d[\"time_unit\"]:>5} {mbs:>14}")
'
