#!/usr/bin/env bash
# Installs what is missing, builds the program with its program folder (not
# the tests, benchmarks or tools: scripts/test.sh builds those) and starts it
# on its shipped base map.
# Arguments are passed to the program (for example a document file).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
MAPORA_BUILD_TARGET=mapora scripts/build.sh
exec "${MAPORA_BUILD_DIR:-build}/mapora/mapora" "$@"
