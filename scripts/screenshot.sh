#!/usr/bin/env bash
# Renews the README's pictures in docs/: the walkthrough (tests/scripts/walkthrough*.script)
# plays in a window under Xvfb on a fresh data directory, once on a Korean and once on an
# English device, and each of its `# picture: NAME` lines takes docs/NAME-ko.png or
# docs/NAME-en.png. The Xvfb screen is 760 pixels high, so the window and its pictures are
# 384 x 683, two thirds of the full size (small enough to keep in the repository).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTAPBREAK_TESTS=OFF -DTAPBREAK_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p docs
for lang in ko en; do
  script=tests/scripts/walkthrough.script
  [ "$lang" = en ] && script=tests/scripts/walkthrough_en.script
  cmake -DPROGRAM="$PWD/build/release/app/tapbreak" -DSCRIPT="$PWD/$script" -DLANG="$lang" \
        -DSCREEN=1280x760x24 -DWORK="$work/$lang" -P tests/window_walkthrough.cmake >/dev/null
  for picture in "$work/$lang"/*.png; do
    name="$(basename "$picture" .png)"
    cp "$picture" "docs/$name-$lang.png"
    echo "docs/$name-$lang.png written"
  done
done
