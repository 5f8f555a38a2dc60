#!/usr/bin/env bash
# The whole `tarvelo --pdf` process against `pcal -w | ps2pdf` for one year, measured in the same run.
# Needs the Debian packages pcal, ghostscript and hyperfine (installed here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
missing=()
for p in pcal ghostscript hyperfine; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELO_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench --target tarvelo >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
hyperfine --warmup 3 --runs 20 --export-json "$work/times.json" \
    -n tarvelo "build-bench/bin/tarvelo --pdf $work/t.pdf --year 2015 --holidays resources/holidays.txt" \
    -n pcal "pcal -w 2015 | ps2pdf - $work/p.pdf" >/dev/null
python3 - "$work/times.json" <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
t, p = r["tarvelo"]["median"], r["pcal"]["median"]
print(f"tarvelo --pdf      {t*1000:8.1f} ms (median of 20)")
print(f"pcal -w | ps2pdf   {p*1000:8.1f} ms (median of 20)")
print(f"ratio              {t/p:8.2f}  (target: at most 0.45)")
PY
