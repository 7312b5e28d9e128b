#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the test suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, then each benchmark once, briefly, in a
# Release build (times are reported, not gated).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs="$(nproc)"

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DTAPBREAK_SANITIZE=ON -DTAPBREAK_BENCH=OFF >/dev/null
cmake --build build/sanitize -j"$jobs"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build/sanitize && ctest --output-on-failure -j"$jobs")

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTAPBREAK_TESTS=OFF >/dev/null
cmake --build build/release -j"$jobs"
build/release/bench/tapbreak_bench --benchmark_min_time=0.01
# The window idling on its first screen under Xvfb: share of a core and resident memory.
bash bench/window_idle.sh build/release/app/tapbreak 5 || echo "window idle: not measured"
# The real store's disk writes per minute of game time and its cost in headless speed.
bash bench/store_io.sh build/release/app/tapbreak 1 || echo "store io: not measured"
