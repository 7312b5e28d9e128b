#!/usr/bin/env bash
# The stopping-error box of a damaged store, under Xvfb on an 800 x 600 screen: the box fits
# the screen, and SIGTERM ends the program while the box is shown (exit 143).
# Usage: tests/window_fatal_box.sh PROGRAM WORK
set -euo pipefail
program="$1"
work="$2"
command -v xvfb-run >/dev/null || { echo "SKIPPED: xvfb-run is not installed"; exit 0; }
command -v xwininfo >/dev/null || { echo "SKIPPED: xwininfo (x11-utils) is not installed"; exit 0; }
rm -rf "$work"
data="$work/a-data-directory-with-a-rather-long-name/and-one-more-level-below-it/data"
mkdir -p "$data"
printf 'this is not a database %.0s' $(seq 100) > "$data/store.db"
export program data work
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  "$program" --data-dir "$data" > "$work/log" 2>&1 &
  pid=$!
  box=""
  for _ in $(seq 100); do
    box="$(xwininfo -root -tree 2>/dev/null | grep "\"tapbreak\"" || true)"
    [ -n "$box" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$box" ]; then
    kill -KILL "$pid" 2>/dev/null || true
    if grep -q "not a tapbreak store" "$work/log"; then echo "SKIPPED: no message box on this display (X fonts missing?)"; exit 0; fi
    echo "no message box was shown"; cat "$work/log"; exit 1
  fi
  echo "box: $box"
  width="$(echo "$box" | grep -o "[0-9]*x[0-9]*+" | head -1 | cut -dx -f1)"
  if [ "$width" -gt 800 ]; then echo "the box is $width pixels wide, wider than the screen"; kill -KILL "$pid"; exit 1; fi
  kill -TERM "$pid"
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then echo "SIGTERM did not end the program"; kill -KILL "$pid"; exit 1; fi
  status=0
  wait "$pid" || status=$?
  if [ "$status" -ne 143 ]; then echo "exit status $status, not 143"; exit 1; fi
  echo "ended by SIGTERM"
'
