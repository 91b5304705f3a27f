#!/usr/bin/env bash
# Builds everything and runs all tests. With SANITIZE=1 it builds with
# AddressSanitizer and UndefinedBehaviorSanitizer in a separate folder.
# BUILD names the build folder (default build, or build-asan with SANITIZE=1);
# WERROR=1 turns compiler warnings into errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
FOLDER=build
FLAGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${SANITIZE:-0}" = "1" ]; then
  FOLDER=build-asan
  FLAGS=(-DCMAKE_BUILD_TYPE=Debug -DTILTBLADE_SANITIZE=ON)
fi
BUILD=${BUILD:-$FOLDER}
# Said every time: the build folder remembers options from the last run.
if [ "${WERROR:-0}" = "1" ]; then FLAGS+=(-DTILTBLADE_WERROR=ON); else FLAGS+=(-DTILTBLADE_WERROR=OFF); fi
cmake -S . -B "$BUILD" "${FLAGS[@]}" >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
cd "$BUILD" && ctest --output-on-failure -j"$(nproc)"
