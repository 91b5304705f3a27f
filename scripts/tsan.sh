#!/usr/bin/env bash
# Builds the tests with ThreadSanitizer (clang) in its own folder and runs the suites that start
# threads. Any data race or lock-order report fails the run. TSAN_BUILD names the folder
# (default build-tsan).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD=${TSAN_BUILD:-build-tsan}
# The suites that touch worker threads; add yours to the list.
SUITES=(
  UdpSocketTest
  HostNameResolverTest
  NetworkTimeTest
  PrefsTest
  SaveGameTest
  SaveProblemTest
  FreeGiftTest
  DailyBattleMenuTest
  SpriteRasteriserTest
)
FILTER=$(IFS=:; echo "${SUITES[*]/%/.*}")
CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILTBLADE_TSAN=ON \
  -DTILTBLADE_BENCH=OFF -DTILTBLADE_WERROR=OFF >/dev/null
cmake --build "$BUILD" -j"${JOBS:-$(nproc)}" --target tiltblade_tests
# halt_on_error stops at the first report; second_deadlock_stack names both lock orders.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
"$BUILD/tiltblade_tests" --gtest_filter="$FILTER"
