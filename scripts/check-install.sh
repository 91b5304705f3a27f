#!/usr/bin/env bash
# Installs the build into a fresh folder and proves the installed game reads the content installed
# beside it, not the checkout: with one scene removed from the install, that scene is reported
# missing (exit 3) while another still runs (exit 0). BUILD names the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
PREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tiltblade-install-XXXXXX")
trap 'rm -rf "$PREFIX"' EXIT
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
CONTENT="$PREFIX/share/tiltblade"
failed=0
if [ -n "$(find "$CONTENT" -type l)" ]; then
  echo "check-install: the install holds links instead of files:" >&2
  find "$CONTENT" -type l >&2
  failed=1
fi
rm "$CONTENT/data/scenes/Sandbox.json"
# Run from the install's own folder, with saves kept inside it.
cd "$PREFIX"
export XDG_DATA_HOME="$PREFIX/save" SDL_AUDIODRIVER=dummy

# expect CODE TEXT ARGUMENT...: the installed game exits with CODE and prints TEXT.
expect() {
  local code=$1 text=$2 output status=0
  shift 2
  output=$("$PREFIX/bin/tiltblade" "$@" 2>&1) || status=$?
  if [ "$status" != "$code" ] || ! grep -qF -- "$text" <<<"$output"; then
    echo "check-install: 'tiltblade $*' exited $status; expected $code and \"$text\":" >&2
    echo "$output" >&2
    failed=1
  fi
}
expect 3 "data/scenes/Sandbox.json: /: file not found" --headless --scene Sandbox --frames 60
expect 0 "" --headless --scene Hills --frames 60
[ "$failed" = 0 ] && echo "check-install: the installed game reads its own content"
exit "$failed"
