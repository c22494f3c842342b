#!/usr/bin/env bash
# Installs what is missing, builds and runs all tests.
# Extra arguments go to the CMake configure step (e.g. -DMAPORA_SANITIZE=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --test-dir "${MAPORA_BUILD_DIR:-build}" --output-on-failure --timeout 600
