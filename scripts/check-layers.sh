#!/usr/bin/env bash
# The layer order of src/, checked from one table (README.md shows the same table):
# - a folder includes only itself and the folders its row names, and what those build on;
# - a row names only folders above it, so the order has no circles, and every folder has a row;
# - headers in an internal/ folder are the engine's own: no game code and no public header
#   includes one;
# - SDL, Box2D and SQLite headers are included only where their services live.
set -euo pipefail
cd "$(dirname "$0")/.."

# FOLDER (under src/)   BUILDS ON
LAYERS='engine/core
engine/input         engine/core
engine/prefs         engine/core
engine/platform      engine/input engine/prefs
engine/net           engine/platform
engine/physics       engine/core
engine/audio         engine/core
engine/render        engine/platform engine/physics
engine/ui            engine/render engine/audio
engine/ads           engine/ui
engine/runtime       engine/net engine/ads
fighter              engine/runtime
progression          engine/runtime
weapons              fighter
crates               fighter
ai                   fighter
boss                 weapons
match                boss crates ai progression
online               match
menus                online
ads                  progression
app                  menus ads'

# LIBRARY HEADER PATTERN        FOLDERS THAT MAY INCLUDE IT
LIBRARIES='SDL                  engine/audio engine/input engine/platform engine/render
box2d/               engine/physics
sqlite3\.h           engine/prefs
enet/                engine/net'

failed=0
fail() {
  echo "check-layers: $*" >&2
  failed=1
}

declare -A reaches  # folder -> " every folder it may include "
while read -r folder below; do
  [ -n "${reaches[$folder]+set}" ] && fail "the table names $folder twice"
  seen=" $folder "
  for b in $below; do
    if [ -z "${reaches[$b]+set}" ]; then
      fail "the row of $folder names $b, which is not above it in the table"
      continue
    fi
    seen+="${reaches[$b]} "
  done
  reaches[$folder]=$seen
done <<<"$LAYERS"

for dir in $( (find src/engine -mindepth 1 -maxdepth 1 -type d; find src -mindepth 1 -maxdepth 1 -type d ! -name engine) | sort); do
  folder=${dir#src/}
  [ -n "${reaches[$folder]+set}" ] || fail "src/$folder has no row in the layer table"
done

# Sets FOLDER to the folder of an include path or a source file: engine/NAME or a game folder.
folder_of() {
  FOLDER=${1%%/*}
  if [ "$FOLDER" = engine ]; then
    local rest=${1#engine/}
    FOLDER=engine/${rest%%/*}
  fi
}

while IFS=: read -r file line include; do
  folder_of "${file#src/}"
  from=$FOLDER
  folder_of "$include"
  to=$FOLDER
  [ -n "${reaches[$to]+set}" ] || continue  # a header beside the includer, or not of src/
  case "${reaches[$from]:-}" in
    *" $to "*) ;;
    *) fail "$file:$line: $from includes $to, which it does not build on" ;;
  esac
  if [[ $include == */internal/* ]]; then
    if [[ $from != engine/* ]]; then
      fail "$file:$line: game code includes the engine's internal header $include"
    elif [[ $file == *.h && $file != */internal/* ]]; then
      fail "$file:$line: a public header includes the internal header $include"
    fi
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src |
  sed -E 's/^([^:]+):([0-9]+):.*"([^"]+)".*/\1:\2:\3/')

while read -r pattern folders; do
  while IFS= read -r found; do
    [ -n "$found" ] || continue
    folder_of "${found#src/}"
    from=$FOLDER
    [[ " $folders " == *" $from "* ]] || fail "$found: only $folders may include $pattern headers"
  done < <(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]$pattern" src || true)
done <<<"$LIBRARIES"

# README.md shows the table as an indented block in its "Layers" section.
shown=$(awk '/^## /{inside = ($0 == "## Layers")} inside && /^    /{print substr($0, 5)}' README.md)
if [ "$shown" != "$LAYERS" ]; then
  fail "README.md's Layers section does not show this table:"
  diff <(echo "$LAYERS") <(echo "$shown") >&2 || true
fi

[ "$failed" = 0 ] && echo "check-layers: all layer rules hold"
exit "$failed"
