#!/usr/bin/env bash
# Fuzzes one parser of outside input with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang), in its own build folder:
#   scripts/fuzz.sh NAME SECONDS [RUNS]
# NAME is scene, template, catalogue, input-script, command-line, ntp-reply, prefs-values, replay,
# online-packet, or all.
# It stops after SECONDS, or after RUNS inputs when given. Inputs that crash, hang or leak are
# copied to fuzz/regressions/NAME/ (the tests replay that folder) and fail the run.
# FUZZ_BUILD names the build folder (default build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
HARNESSES=(scene template catalogue input-script command-line ntp-reply prefs-values replay online-packet)
NAME=${1:?usage: scripts/fuzz.sh NAME SECONDS [RUNS] (NAME: ${HARNESSES[*]} or all)}
SECONDS_LIMIT=${2:?usage: scripts/fuzz.sh NAME SECONDS [RUNS]}
RUNS=${3:--1}
BUILD=${FUZZ_BUILD:-build-fuzz}
scripts/deps.sh
CXX=clang++-14 cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILTBLADE_FUZZ=ON -DTILTBLADE_BENCH=OFF \
  -DTILTBLADE_WERROR=OFF >/dev/null
cmake --build "$BUILD" -j"${JOBS:-$(nproc)}" --target tiltblade_fuzz >/dev/null

# The shipped data seeds the content parsers; the others start from fuzz/seeds.
seeds() {
  case "$1" in
    scene) echo data/scenes ;;
    template) echo data/templates ;;
    catalogue) echo data/catalogue ;;
    *) echo "fuzz/seeds/$1" ;;
  esac
}

fuzz_one() {
  local name=$1 corpus="$BUILD/corpus/$1" crashes="$BUILD/crashes/$1" status=0
  rm -rf "$crashes"
  mkdir -p "$corpus" "$crashes" "fuzz/regressions/$name"
  echo "== fuzz $name: ${SECONDS_LIMIT} s or $RUNS runs"
  # Standard error is closed for the inputs (the loader reports every bad file there); the
  # saved crasher is replayed below with its report.
  FUZZ_HARNESS=$name "$BUILD/tiltblade_fuzz" -max_total_time="$SECONDS_LIMIT" -runs="$RUNS" -timeout=10 \
    -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 -close_fd_mask=2 \
    -artifact_prefix="$crashes/" "$corpus" "$(seeds "$name")" "fuzz/regressions/$name" \
    >"$BUILD/fuzz-$name.log" 2>&1 || status=$?
  grep -E "^stat::(number_of_executed_units|peak_rss_mb|new_units_added)|^Done" "$BUILD/fuzz-$name.log" || true
  if [ "$status" -ne 0 ]; then
    for found in "$crashes"/*; do
      [ -e "$found" ] || continue
      cp "$found" "fuzz/regressions/$name/"
      echo "fuzz $name: found $(basename "$found"), kept in fuzz/regressions/$name/:" >&2
      FUZZ_HARNESS=$name "$BUILD/tiltblade_fuzz" -timeout=10 "$found" 2>&1 | tail -40 >&2 || true
    done
    return 1
  fi
}

failed=0
if [ "$NAME" = all ]; then
  for name in "${HARNESSES[@]}"; do fuzz_one "$name" || failed=1; done
else
  fuzz_one "$NAME" || failed=1
fi
exit "$failed"
