#!/usr/bin/env bash
# The window idling on its title at 60 frames per second under Xvfb, at two window sizes: full
# size (576 x 1024, on a 1280 x 1200 screen) and scaled down to fit a 1,080-pixel-tall screen
# (555 x 987). For each: the share of one core the program uses and its resident memory,
# measured over SECONDS (default 10) after a 3 s warm-up, and how it draws. SDL_RENDER_DRIVER
# passes through (opengl: the graphics card's renderer, which Xvfb only emulates).
# Usage: bench/window_idle.sh PROGRAM [SECONDS]
set -euo pipefail
program="$1"
seconds="${2:-10}"
command -v xvfb-run >/dev/null || { echo "window idle: SKIPPED (no xvfb-run)"; exit 0; }

measure() {
  local screen="$1" label="$2" data log runner pid
  data="$(mktemp -d)"
  log="$(mktemp)"
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${screen}x24" "$program" --data-dir "$data" >"$log" 2>&1 &
  runner=$!
  pid=""
  for _ in $(seq 50); do
    pid="$(pgrep -n -f -x "$program --data-dir $data" || true)"
    [ -n "$pid" ] && break
    sleep 0.1
  done
  if [ -z "$pid" ]; then
    echo "window idle: the program did not start"
    cat "$log"
    rm -rf "$data" "$log"
    return 1
  fi
  sleep 3
  ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
  local hz t0 t1 s0 s1 rss hwm drawing
  hz="$(getconf CLK_TCK)"
  t0="$(ticks)"; s0="$(date +%s.%N)"
  sleep "$seconds"
  t1="$(ticks)"; s1="$(date +%s.%N)"
  rss="$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")"
  hwm="$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")"
  kill "$pid"
  wait "$runner" || true
  drawing="$(grep -o 'drawing [^"]*' "$log" | head -1 || true)"
  awk -v t="$((t1 - t0))" -v hz="$hz" -v s0="$s0" -v s1="$s1" -v rss="$rss" -v hwm="$hwm" -v label="$label" \
      -v drawing="${drawing:-?}" 'BEGIN {
    printf "window idle, %s: %.1f%% of one core, resident %.0f MB (peak %.0f MB); %s\n",
           label, 100 * t / hz / (s1 - s0), rss / 1024, hwm / 1024, drawing }'
  rm -rf "$data" "$log"
}

measure 1280x1200 "full size 576 x 1024"
measure 1920x1080 "scaled to a 1,080-pixel screen"
