#!/usr/bin/env bash
# Measures the campaign's difficulty curve: player 1 (the advanced AI, health 100, katana) against
# every normal and hardcore level's enemy, as the briefing sets it up, and writes the table
# docs/difficulty.md and the plot docs/difficulty.png (gnuplot, installed when missing). Two more
# stand-ins for a person play every level too: a player 1 who does nothing (a level it can win
# is broken) and the basic AI.
#
#   scripts/difficulty.sh [MATCHES]     MATCHES per level, 200 unless given
# Environment: JOBS (parallel simulations, default 6), TILTBLADE (the binary, default
# build/bin/tiltblade), CONTENT (a content root for --content; default the binary's own),
# SEED (default 1), LEVELS (default "1..50 and -1..-50"), SUMMARIES (a folder that keeps each
# level's summary line; with it, LEVELS re-measures some levels and the table is written from all
# the summaries kept there, so one changed level costs one level's run).
set -euo pipefail
cd "$(dirname "$0")/.."
MATCHES=${1:-200}
JOBS=${JOBS:-6}
SEED=${SEED:-1}
TILTBLADE=${TILTBLADE:-build/bin/tiltblade}
LEVELS=${LEVELS:-"$(seq 1 50) $(seq -1 -1 -50)"}
[ -x "$TILTBLADE" ] || { echo "difficulty: no $TILTBLADE; build the game first" >&2; exit 1; }
if ! command -v gnuplot >/dev/null; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq gnuplot-nox
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
summaries=${SUMMARIES:-$work}
mkdir -p "$summaries"
CONTENT_OPTION=""
[ -n "${CONTENT:-}" ] && CONTENT_OPTION="--content $CONTENT"
export TILTBLADE MATCHES SEED summaries CONTENT_OPTION
# One summary line per level and player 1 (LEVEL.json for the advanced AI, LEVEL.empty.json and
# LEVEL.basic.json for the others); the match lines are left out. The runs go side by side, one
# process each.
for level in $LEVELS; do printf '%s advanced %s.json\n%s empty %s.empty.json\n%s basic %s.basic.json\n' \
  "$level" "$level" "$level" "$level" "$level" "$level"; done | xargs -P "$JOBS" -L 1 sh -c \
  '"$TILTBLADE" $CONTENT_OPTION --simulate "$MATCHES" --jobs 1 --level "$0" --p1 "$1" --seed "$SEED" 2>/dev/null | tail -n 1 > "$summaries/$2"'
python3 scripts/difficulty_report.py "$summaries" docs/difficulty.md "$work/curve.dat"
gnuplot -e "data='$work/curve.dat'; out='docs/difficulty.png'" scripts/difficulty.gp
echo "difficulty: wrote docs/difficulty.md and docs/difficulty.png"
