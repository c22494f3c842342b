#!/usr/bin/env bash
# Builds the Debian package mapora_<version>_amd64.deb in build-paket/ (or
# $MAPORA_PAKET_DIR): a build folder with only the program and its program
# folder (no tests, benchmarks or tools), compiled as Debian compiles
# (optimised, with debug information that cpack strips) and packed by CPack.
# Extra arguments go to the CMake configure step (continuous integration
# passes the same ones as for its test build, so the objects come from the
# compiler cache).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${MAPORA_PAKET_DIR:-build-paket}
# Paths below the sources count relative to the build folder in the compiler
# cache, so this folder reuses what the build in build/ compiled.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
GENERATOR=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  GENERATOR=(-G Ninja)
fi
cmake -S . -B "$BUILD_DIR" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMAPORA_BUILD_TESTS=OFF -DMAPORA_BUILD_BENCH=OFF -DMAPORA_BUILD_BASEMAP=OFF "$@"
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
rm -f "$BUILD_DIR"/mapora_*.deb
(cd "$BUILD_DIR" && cpack -G DEB)
ls "$BUILD_DIR"/mapora_*_amd64.deb
