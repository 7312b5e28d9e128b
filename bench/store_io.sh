#!/usr/bin/env bash
# The store's cost in headless play of the play scene, with the real store (--data-dir):
# - the bytes the process writes to disk (write_bytes of /proc/PID/io, and wchar, the bytes it
#   hands to write calls) per minute of game time after the start: one minute idle at full HP,
#   then MINUTES (default 10) minutes of tapping 10 times a second;
# - the time of MINUTES minutes of tapping from the start, with the memory store and the real one.
# Usage: bench/store_io.sh PROGRAM [MINUTES]
set -euo pipefail
program="$1"
minutes="${2:-10}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# MINUTES minutes of game time of taps, 10 a second.
for _ in $(seq $((minutes * 600))); do printf 'tap\nframes 6\n'; done >"$work/tapping.script"

io() { awk -v k="$2" '$1 == k":" {print $2}' "/proc/$1/io"; }
# Bytes $1 over $2 minutes: per minute, in bytes and MB.
per_minute() { awk -v b="$1" -v m="$2" 'BEGIN { printf "%d bytes (%.2f MB)", b / m, b / 1e6 / m }'; }

# Plays the play scene with the store in $work/data, reading the script from a pipe so that the
# counters can be read between its parts; a query's printed line says the lines before it ran
# (the pipe's descriptors are not in subshells: each part is read from a file).
coproc GAME { exec "$program" --headless --data-dir "$work/data"; }
pid="$GAME_PID"
run() {
  { cat; echo "get thingStage"; } >&"${GAME[1]}"
  local line
  read -r line <&"${GAME[0]}" || { echo "store io: the program stopped"; exit 1; }
}
run <<<$'set UpdateInfo177 0\nload Main\nseconds 2'
w0="$(io "$pid" write_bytes)"; c0="$(io "$pid" wchar)"
run <<<"seconds 60"
w1="$(io "$pid" write_bytes)"; c1="$(io "$pid" wchar)"
run <"$work/tapping.script"
w2="$(io "$pid" write_bytes)"; c2="$(io "$pid" wchar)"
exec {GAME[1]}>&-
wait "$pid" || true
echo "store io idle:    $(per_minute $((w1 - w0)) 1) written per minute of game time;" \
  "$(per_minute $((c1 - c0)) 1) to write calls"
echo "store io tapping: $(per_minute $((w2 - w1)) "$minutes") written per minute of game time;" \
  "$(per_minute $((c2 - c1)) "$minutes") to write calls; $(per_minute $((w2 - w1)) 1) written in $minutes minutes"

# The same tapping as a whole run from a fresh store, with each store: the best of three.
{ printf 'set UpdateInfo177 0\nload Main\n'; cat "$work/tapping.script"; } >"$work/timed.script"
best_of_three() {
  local best="" t0 t1
  for _ in 1 2 3; do
    rm -rf "$work/data"
    t0="$(date +%s.%N)"; "$@" >/dev/null; t1="$(date +%s.%N)"
    best="$(awk -v a="$t0" -v b="$t1" -v best="$best" 'BEGIN { t = b - a; print (best == "" || t < best) ? t : best }')"
  done
  echo "$best"
}
memory="$(best_of_three "$program" --headless --script "$work/timed.script")"
real="$(best_of_three "$program" --headless --data-dir "$work/data" --script "$work/timed.script")"
awk -v n="$minutes" -v m="$memory" -v r="$real" 'BEGIN {
  printf "store io speed:   %d minutes of tapping in %.2f s with the memory store, %.2f s with the real store (%.2fx)\n", n, m, r, r / m }'
