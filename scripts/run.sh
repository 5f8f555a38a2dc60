#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target tarvelo
# Without a desktop to open the window on, the year's table instead.
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/bin/tarvelo --table
fi
exec build/bin/tarvelo "$@"
