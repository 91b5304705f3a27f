#!/usr/bin/env bash
# Plays N simulated matches across every pairing of computer controllers, every weapon and
# every arena, seeded and in parallel processes, and reports crashes, time-outs, sanitizer
# reports, peak memory and memory growth within a process:
#   scripts/soak.sh N
# BUILD names the build folder whose game is played (default build; an ASan build such as
# build-asan makes every report count). JOBS parallel processes (default: the cores),
# PER_PROCESS matches each (default 10), SEED the first seed (default 1).
# Fails when any match crashes, times out or draws a sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
MATCHES=${1:?usage: scripts/soak.sh N}
BUILD=${BUILD:-build}
JOBS=${JOBS:-$(nproc)}
PER_PROCESS=${PER_PROCESS:-10}
SEED=${SEED:-1}
GAME="$BUILD/bin/tiltblade"
[ -x "$GAME" ] || { echo "soak: no game at $GAME (build it first, or set BUILD)" >&2; exit 2; }

KINDS=(basic advanced base empty)
WEAPONS=($(grep -o '"identifier": *[0-9]*' data/catalogue/weapons.json | grep -o '[0-9]*$'))
ARENAS=($(grep -l '"GameControl"' data/scenes/*.json | xargs -n1 basename | sed 's/\.json$//'))
# A match lasts at most 300 game seconds; far longer than that in real time is a hang.
LIMIT_SECONDS=$((60 + PER_PROCESS * 60))
OUT=$(mktemp -d "${TMPDIR:-/tmp}/tiltblade-soak-XXXXXX")
trap 'rm -rf "$OUT"' EXIT

# Process j: consecutive processes change pairing, arena and both weapons at once, so any run
# of ${#KINDS[@]}x${#KINDS[@]} processes meets every pairing, and every combination comes round.
play() {
  local j=$1 count=$2
  local pairs=$((${#KINDS[@]} * ${#KINDS[@]}))
  local pair=$((j % pairs)) arena=${ARENAS[$((j % ${#ARENAS[@]}))]}
  local p1=${KINDS[$((pair / ${#KINDS[@]}))]} p2=${KINDS[$((pair % ${#KINDS[@]}))]}
  local w1=${WEAPONS[$((j % ${#WEAPONS[@]}))]} w2=${WEAPONS[$(((j / ${#WEAPONS[@]} + j + 1) % ${#WEAPONS[@]}))]}
  local args="--simulate $count --p1 $p1 --p2 $p2 --p1-weapon $w1 --p2-weapon $w2 --arena $arena --seed $((SEED + j))"
  ASAN_OPTIONS="detect_leaks=1 ${ASAN_OPTIONS:-}" "$GAME" $args >"$OUT/$j.out" 2>"$OUT/$j.err" &
  local pid=$! first=0 peak=0 last=0 rss start=$SECONDS timedOut=0 status=0 samples=0
  while kill -0 "$pid" 2>/dev/null; do
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    if [ "${rss:-0}" -gt 0 ]; then
      # The first figure after a second of samples: SECONDS ticks in whole seconds, and a
      # figure taken while the game still starts up would count its loading as growth.
      samples=$((samples + 1))
      [ "$first" -eq 0 ] && [ "$samples" -ge 5 ] && first=$rss
      last=$rss
      [ "$rss" -gt "$peak" ] && peak=$rss
    fi
    if [ $((SECONDS - start)) -gt "$LIMIT_SECONDS" ]; then
      kill -KILL "$pid" 2>/dev/null || true
      timedOut=1
    fi
    sleep 0.2
  done
  wait "$pid" || status=$?
  local played sanitizer=0
  played=$(grep -c '"match"' "$OUT/$j.out" || true)
  grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:|ThreadSanitizer" "$OUT/$j.err" && sanitizer=1
  [ "$first" -eq 0 ] && first=$last
  echo "$j $status $timedOut $sanitizer $played $first $peak $last $args" >"$OUT/$j.result"
}

started=$SECONDS
process=0
assigned=0
while [ "$assigned" -lt "$MATCHES" ]; do
  count=$((MATCHES - assigned < PER_PROCESS ? MATCHES - assigned : PER_PROCESS))
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || true; done
  play "$process" "$count" &
  assigned=$((assigned + count))
  process=$((process + 1))
done
wait

crashes=0 timeouts=0 reports=0 played=0 peak=0 growth=0
for result in "$OUT"/*.result; do
  read -r j status timedOut sanitizer count first top last args <"$result"
  played=$((played + count))
  [ "$top" -gt "$peak" ] && peak=$top
  [ $((last - first)) -gt "$growth" ] && growth=$((last - first))
  if [ "$timedOut" = 1 ]; then
    timeouts=$((timeouts + 1))
    echo "soak: time-out: tiltblade $args" >&2
  elif [ "$status" != 0 ]; then
    crashes=$((crashes + 1))
    echo "soak: exit $status: tiltblade $args" >&2
    tail -5 "$OUT/$j.err" >&2
  fi
  if [ "$sanitizer" = 1 ]; then
    reports=$((reports + 1))
    echo "soak: sanitizer report: tiltblade $args" >&2
    grep -m1 -A12 -E "ERROR: |runtime error:" "$OUT/$j.err" >&2 || true
  fi
done
echo "soak: $played of $MATCHES matches in $process processes ($((SECONDS - started)) s), ${#KINDS[@]}x${#KINDS[@]} pairings," \
  "${#WEAPONS[@]} weapons, ${#ARENAS[@]} arenas: $crashes crashes, $timeouts time-outs, $reports sanitizer reports," \
  "peak $((peak / 1024)) MB resident, growth within a process at most $((growth / 1024)) MB"
[ "$crashes" -eq 0 ] && [ "$timeouts" -eq 0 ] && [ "$reports" -eq 0 ] && [ "$played" -eq "$MATCHES" ]
