#!/usr/bin/env bash
# Installs what is missing, builds and starts Mapora on its shipped base map.
# Arguments are passed to the program (for example a document file).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec "${MAPORA_BUILD_DIR:-build}/mapora/mapora" "$@"
