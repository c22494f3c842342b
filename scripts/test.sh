#!/usr/bin/env bash
# Installs what is missing, sets up the PDF printer the printing tests print
# through, builds and runs all tests.
# Extra arguments go to the CMake configure step (e.g. -DMAPORA_SANITIZE=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Starts the printing system and adds the queue "MaporaPDF" when this machine
# allows it; it never fails. Without the queue the tests that print through
# it are skipped, and the reason is printed here.
scripts/cups-pdf-drucker.sh
if ! PATH="$PATH:/usr/sbin:/sbin" lpstat -p MaporaPDF >/dev/null 2>&1; then
  echo "test.sh: no printer \"MaporaPDF\" (reason above): the tests that print through the queue are skipped" >&2
fi
scripts/build.sh "$@"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --test-dir "${MAPORA_BUILD_DIR:-build}" --output-on-failure --timeout 600
