#!/usr/bin/env bash
# Regenerates docs/screenshot.png: the game photographs its own first screen in a window under
# Xvfb, on a fresh data directory, in Korean (give --lang en for English). The screen is tall
# enough for the window's full size, so the picture is 576 x 1024.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTAPBREAK_TESTS=OFF -DTAPBREAK_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
mkdir -p docs
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1200x24" \
  build/release/app/tapbreak --frames 90 --screenshot docs/screenshot.png --data-dir "$data" "$@"
echo "docs/screenshot.png written"
