#!/usr/bin/env bash
# The soak: MINUTES (default 60) minutes of game time of seeded random play of a fresh game,
# headless, with endless auto breaking on (bench/soak_play.awk writes the script), on a real
# store in a fresh data directory; then a second run on the same directory that checks what
# the first one stored:
# - every named key's stored entry and typed value (`raw`, `get`) and every thing's level, break
#   count and selection flag, read before any scene, equal what the first run read at its end;
# - each named key's entry is absent or of its key's form (state/KeyTable.h), a number where
#   the form is one;
# - the play scene starts on it and plays on for 30 s: the stage holds, and auto breaking left
#   on resumes (its taps pay gold or break things);
# - the cloud save makes its whole text of it (the writer refuses a value the reader would).
# Prints the frames per second, the peak resident memory (VmHWM, polled), the resident memory
# at a tenth, at half and at the end of the play, the progress reached and the check's result.
# Exits 1 on a fault: an exit status other than 0 (a sanitizer stops the program), a sanitizer
# report, a script error, or a failed check. Under the sanitizers, run it with the same
# ASAN_OPTIONS and UBSAN_OPTIONS as scripts/test.sh (halt on error).
# Usage: bench/soak.sh PROGRAM [MINUTES] [SEED] [LANG]   (LANG: the device language, ko or en)
set -euo pipefail
program="$1"
minutes="${2:-60}"
seed="${3:-1}"
lang="${4:-ko}"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"

# The things' stems in catalogue order, and the named keys with their forms, from the tables.
grep -oE 'X\(A, (Earth|Universe|God), [0-9]+, [A-Za-z0-9]+, [A-Za-z]+' "$source_dir/state/Things.h" |
  tr -d ',' | awk '{print $4, $5}' >"$work/stems"
stems="$(awk '{print $1}' "$work/stems" | tr '\n' ' ')"
grep -oE '^\s*X\([A-Za-z0-9_]+, "[^"]+", [A-Za-z]+,' "$source_dir/state/KeyTable.h" |
  awk -F'"' '{ split($3, f, /[ ,]+/); print $2, f[2] }' >"$work/keys"
[ "$(wc -l <"$work/keys")" -gt 100 ] || { echo "soak: the key table could not be read"; exit 1; }

awk -v frames="$((minutes * 3600))" -v seed="$seed" -v stems="$stems" \
  -f "$source_dir/bench/soak_play.awk" >"$work/play.script"
# What the first run reads at its end and the second before its first scene.
{
  awk '{ print "raw " $1; print "get " $1 }' "$work/keys"
  # `<Thing>Count` spells the wooden chopstick's stem in lower case.
  awk '{ count = $2 == "Chopstick" ? tolower(substr($1, 1, 1)) substr($1, 2) : $1
         printf "get %sLv\nget %sCount\nget is%s\n", $1, count, $1 }' "$work/stems"
} >"$work/stored.script"

fault=0
fail() { echo "soak: FAULT: $*"; fault=1; }
# A run's stderr holds the game's log lines; a sanitizer report or a script error is a fault.
check_run() {
  local label="$1" status="$2" err="$3"
  [ "$status" -eq 0 ] || fail "$label exited with status $status"
  if grep -qE 'ERROR: AddressSanitizer|runtime error:|^error: |SUMMARY: ' "$err"; then
    fail "$label reported:"
    grep -m 20 -E 'ERROR: AddressSanitizer|runtime error:|^error: |SUMMARY: |^    #[0-9]' "$err"
  fi
}

# ---- the play -----------------------------------------------------------------------------------
cat "$work/play.script" "$work/stored.script" >"$work/run1.script"
start="$(date +%s.%N)"
"$program" --headless --seed "$seed" --lang "$lang" --data-dir "$data" --script "$work/run1.script" \
  >"$work/run1.out" 2>"$work/run1.err" &
pid=$!
# Samples of "seconds since the start, resident kB, peak kB", every 0.2 s.
: >"$work/memory"
while kill -0 "$pid" 2>/dev/null; do
  if sample="$(awk '/^VmRSS|^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null)" && [ -n "$sample" ]; then
    echo "$(awk -v s="$start" -v n="$(date +%s.%N)" 'BEGIN { printf "%.1f", n - s }') $(echo $sample)" >>"$work/memory"
  fi
  sleep 0.2
done
status=0
wait "$pid" || status=$?
end="$(date +%s.%N)"
check_run "the play" "$status" "$work/run1.err"
played="$fault"

# ---- the reload ----------------------------------------------------------------------------------
{
  cat "$work/stored.script"
  echo "load Main"
  printf 'get thingStage\nget gold\nget ThingCount\n'
  echo "seconds 30"
  printf 'get thingStage\nget gold\nget ThingCount\n'
  echo "service signedin 1"
  echo "tap OptionBtn"
  echo "frames 1"
  echo "tap CloudSaveBtn"
  echo "seconds 2"
  echo "saved game_save_data"
} >"$work/run2.script"
status=0
"$program" --headless --seed "$seed" --lang "$lang" --data-dir "$data" --script "$work/run2.script" \
  >"$work/run2.out" 2>"$work/run2.err" || status=$?
check_run "the reload" "$status" "$work/run2.err"

stored_lines="$(wc -l <"$work/stored.script")"
tail -n "$stored_lines" "$work/run1.out" >"$work/stored.before"
head -n "$stored_lines" "$work/run2.out" >"$work/stored.after"
# (After a faulty play its output ends elsewhere: only the reload's own checks count.)
if [ "$played" -eq 0 ] && ! cmp -s "$work/stored.before" "$work/stored.after"; then
  fail "the stored entries differ after the reload:"
  diff "$work/stored.before" "$work/stored.after" | head -20
fi
# "raw KEY = int N" and the key's form: Int int, Float float, Double a number text, Long a
# whole-number text, Text any text.
malformed="$(awk 'NR == FNR { form[$1] = $2; next }
  $1 == "raw" {
    key = $2; kind = $4; value = $5; f = form[key]
    if (kind == "absent") next
    number = value ~ /^-?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$/
    ok = (f == "Int" && kind == "int") || (f == "Float" && kind == "float" && number) ||
         (f == "Double" && kind == "text" && number) ||
         (f == "Long" && kind == "text" && value ~ /^-?[0-9]+$/) || (f == "Text" && kind == "text")
    if (!ok) print key " (" f "): " substr($0, index($0, "= ") + 2)
  }' "$work/keys" "$work/stored.after")"
[ -z "$malformed" ] || fail "malformed stored entries: $malformed"

value() { grep -m "$3" "^$2 = " "$1" | tail -1 | sed "s/^$2 = //"; }
stored() { value "$work/stored.before" "get $1" 1; }
stage_before="$(stored thingStage)"
stage_at_load="$(value "$work/run2.out" "get thingStage" 1)"
stage_later="$(value "$work/run2.out" "get thingStage" 2)"
gold_at_load="$(value "$work/run2.out" "get gold" 1)"
gold_later="$(value "$work/run2.out" "get gold" 2)"
count_at_load="$(value "$work/run2.out" "get ThingCount" 1)"
count_later="$(value "$work/run2.out" "get ThingCount" 2)"
[ "$stage_at_load" = "$stage_before" ] && [ "$stage_later" = "$stage_before" ] ||
  fail "the stage was $stage_before, read $stage_at_load after the reload and $stage_later 30 s later"
# Auto breaking left on resumes at the start: its taps pay gold or break things.
if [ "$(stored buffAutoKind)" = 4 ] &&
   ! awk -v a="$gold_at_load" -v b="$gold_later" -v c="$count_at_load" -v d="$count_later" \
       'BEGIN { exit !(b + 0 > a + 0 || d + 0 > c + 0) }'; then
  fail "auto breaking did nothing in 30 s after the reload (gold $gold_at_load, then $gold_later)"
fi
pieces="$(value "$work/run2.out" "saved game_save_data" 1 | awk -F/ '{print NF}')"
[ "$pieces" = 594 ] || fail "the cloud save after the reload holds ${pieces:-no} pieces, not 594"

# ---- the figures --------------------------------------------------------------------------------
frames=$((minutes * 3600))
# The resident memory at a tenth, at half and at the end of the play's wall time: a leak grows it.
resident_at() { awk -v f="$1" '{ t[NR] = $1; r[NR] = $2 } END {
  for (i = 1; i <= NR; i++) if (t[i] >= f * t[NR]) { printf "%d", r[i] / 1024; exit } }' "$work/memory"; }
peak="$(tail -1 "$work/memory" | awk '{printf "%d", $3 / 1024}')"
auto_minutes="$(head -n "-$stored_lines" "$work/run1.out" | grep -c '^get buffAutoKind = 4$' || true)"
awk -v f="$frames" -v s0="$start" -v s1="$end" -v m="$minutes" 'BEGIN {
  printf "soak: %d minutes of game time (%d frames) in %.1f s of wall time: %.0f frames per second headless\n",
         m, f, s1 - s0, f / (s1 - s0) }'
echo "soak: peak resident memory $peak MB (VmHWM); resident $(resident_at 0.1) MB at a tenth of the play," \
  "$(resident_at 0.5) MB at half, $(resident_at 1) MB at the end"
# The thing of the stage reached: its English name in the thing table.
thing="$(awk -v n="$stage_before" -F', ' '$1 ~ /X\(A$/ && $3 == n { gsub(/"|\).*/, "", $NF); print $NF }' \
  "$source_dir/state/Things.h")"
echo "soak: progress: stage $stage_before ($thing), gold $(stored gold), gem $(stored gem)," \
  "power $(stored power), power level $(stored addPowerLvLong); auto breaking found on at $auto_minutes of $minutes minute marks"
if [ "$fault" -eq 0 ]; then
  echo "soak: reload OK: $(wc -l <"$work/stored.before") stored entries equal after the reload, none malformed;" \
    "the play scene started on them and played 30 s (gold $gold_at_load to $gold_later, break count" \
    "$count_at_load to $count_later); the cloud save wrote all 594 pieces"
else
  echo "soak: FAILED"
  exit 1
fi
