#!/usr/bin/env bash
# Configures and builds Mapora into build/ (or $MAPORA_BUILD_DIR).
# Extra arguments go to the CMake configure step, e.g. -DMAPORA_SANITIZE=ON.
# $MAPORA_BUILD_TARGET builds only that target (and what it needs), e.g.
# "mapora" for the program and its program folder; unset builds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${MAPORA_BUILD_DIR:-build}
GENERATOR=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  GENERATOR=(-G Ninja)
fi
TARGET=()
if [ -n "${MAPORA_BUILD_TARGET:-}" ]; then
  TARGET=(--target "$MAPORA_BUILD_TARGET")
fi
cmake -S . -B "$BUILD_DIR" "${GENERATOR[@]}" "$@"
cmake --build "$BUILD_DIR" --parallel "$(nproc)" "${TARGET[@]}"
