#!/usr/bin/env bash
# The window idling on its first scene at 60 frames per second under Xvfb: the share of one
# core it uses and its resident memory, measured over SECONDS (default 10) after a 3 s warm-up.
# Usage: bench/window_idle.sh PROGRAM [SECONDS]
set -euo pipefail
program="$1"
seconds="${2:-10}"
command -v xvfb-run >/dev/null || { echo "window idle: SKIPPED (no xvfb-run)"; exit 0; }
data="$(mktemp -d)"
log="$(mktemp)"
trap 'rm -rf "$data" "$log"' EXIT
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1200x24" "$program" --data-dir "$data" >"$log" 2>&1 &
runner=$!
pid=""
for _ in $(seq 50); do
  pid="$(pgrep -n -f -x "$program --data-dir $data" || true)"
  [ -n "$pid" ] && break
  sleep 0.1
done
[ -n "$pid" ] || { echo "window idle: the program did not start"; cat "$log"; exit 1; }
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz="$(getconf CLK_TCK)"
t0="$(ticks)"; s0="$(date +%s.%N)"
sleep "$seconds"
t1="$(ticks)"; s1="$(date +%s.%N)"
rss="$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")"
hwm="$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")"
kill "$pid"
wait "$runner" || true
awk -v t="$((t1 - t0))" -v hz="$hz" -v s0="$s0" -v s1="$s1" -v rss="$rss" -v hwm="$hwm" 'BEGIN {
  printf "window idle: %.1f%% of one core, resident %.0f MB (peak %.0f MB)\n", 100 * t / hz / (s1 - s0), rss / 1024, hwm / 1024 }'
