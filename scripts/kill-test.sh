#!/usr/bin/env bash
# Kills a saving game KILLS times (default 1000) at random moments and checks after each kill
# that the store opens with one whole save, never a damaged file:
#   scripts/kill-test.sh [KILLS]
# BUILD names the build folder whose tests are run (default build); CI runs the short series
# with the other tests.
set -euo pipefail
cd "$(dirname "$0")/.."
KILLS=${1:-1000}
BUILD=${BUILD:-build}
TESTS="$BUILD/tiltblade_tests"
[ -x "$TESTS" ] || { echo "kill-test: no tests at $TESTS (build them first, or set BUILD)" >&2; exit 2; }
REPORT=$(mktemp "${TMPDIR:-/tmp}/tiltblade-kills-XXXXXX.xml")
trap 'rm -f "$REPORT"' EXIT
started=$SECONDS
status=0
TILTBLADE_KILLS=$KILLS "$TESTS" --gtest_filter='SaveGameCrashTest.*' --gtest_output="xml:$REPORT" || status=$?
# GoogleTest writes the recorded figure as an attribute or as a property, by version.
saves=$(grep -oE 'saves="[0-9]+"|name="saves" value="[0-9]+"' "$REPORT" | grep -oE '[0-9]+' | tail -1 || true)
echo "kill-test: $KILLS kills while saving, ${saves:-no} saves in all ($((SECONDS - started)) s):" \
  "$([ "$status" -eq 0 ] && echo "every kill left one whole save" || echo "FAILED")"
exit "$status"
