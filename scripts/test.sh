#!/usr/bin/env bash
# Builds everything and runs all tests. With SANITIZE=1 it builds with
# AddressSanitizer and UndefinedBehaviorSanitizer in a separate folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD=build
FLAGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${SANITIZE:-0}" = "1" ]; then
  BUILD=build-asan
  FLAGS=(-DCMAKE_BUILD_TYPE=Debug -DTILTBLADE_SANITIZE=ON)
fi
cmake -S . -B "$BUILD" "${FLAGS[@]}" >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
cd "$BUILD" && ctest --output-on-failure -j"$(nproc)"
