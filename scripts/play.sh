#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in its window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTAPBREAK_TESTS=OFF -DTAPBREAK_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
exec build/release/app/tapbreak "$@"
