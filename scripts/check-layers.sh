#!/usr/bin/env bash
# Layer rules of the source tree: only the engine includes SDL, Box2D or SQLite headers; the
# engine includes no game code; the fighter and the weapons include nothing from the match,
# progression or AI folders (those reach them through signals).
set -euo pipefail
cd "$(dirname "$0")/.."
failed=0
# rule MESSAGE PATTERN FOLDER...: fails with MESSAGE when an include line in FOLDER matches PATTERN.
rule() {
  local message=$1 pattern=$2 found
  shift 2
  found=$(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*$pattern" "$@" || true)
  if [ -n "$found" ]; then
    echo "check-layers: $message:" >&2
    echo "$found" >&2
    failed=1
  fi
}
GAME=$(find src -mindepth 1 -maxdepth 1 -type d ! -name engine | sort)
GAME_NAMES=$(basename -a $GAME | paste -sd '|')

rule "game code includes a platform header (only src/engine may)" '[<"](SDL|box2d/|sqlite3\.h)' $GAME
rule "the engine includes game code" "\"($GAME_NAMES)/" src/engine
rule "the fighter or the weapons include match, progression or AI code" '"(match|progression|ai)/' src/fighter src/weapons
[ "$failed" = 0 ] && echo "check-layers: all layer rules hold"
exit "$failed"
