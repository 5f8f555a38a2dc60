#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite:
#   1. every test in a normal build (warnings are errors);
#   2. the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer (clang);
#   3. the holiday file fuzzer for a bounded time from its seed corpus.
# Any failure, sanitizer report or fuzzer crash fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
# The layering test reads CMake's file API: ask for the codemodel before the first configure of each tree.
for tree in build build-sanitize; do
    mkdir -p "$tree/.cmake/api/v1/query" && touch "$tree/.cmake/api/v1/query/codemodel-v2"
done

echo "== normal build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELO_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest -j "$jobs" --output-on-failure)

echo "== sanitizers and fuzzing (clang)"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DTARVELO_WERROR=ON -DTARVELO_SANITIZE=ON -DTARVELO_FUZZ=ON -DTARVELO_BUILD_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-sanitize && ctest -j "$jobs" --output-on-failure -L 'unit|fuzz')
echo "== all tests passed"
