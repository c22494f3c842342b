#!/usr/bin/env bash
# Installs every Debian package Mapora needs to build, test and run.
# Safe to run again: packages already present are skipped.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
  libgl-dev libglx-dev libegl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fontconfig
  libproj-dev proj-data libgeos-dev
  liborcus-dev libfreexl-dev zlib1g-dev
  libmetis-dev
  libpq-dev postgresql postgresql-15-postgis-3
  cups cups-client printer-driver-cups-pdf poppler-utils
  xvfb xauth xdotool clang-format
  clang-14 libclang-rt-14-dev libfuzzer-14-dev
  gdal-bin python3-shapely python3-matplotlib chromium
  dpkg-dev file lintian desktop-file-utils
)
# Node.js and npm for the web map: Debian's packages only where the machine
# has no Node.js yet (a Node.js from elsewhere brings its own npm, and
# Debian's npm package would conflict with it).
if ! command -v node >/dev/null 2>&1; then PACKAGES+=(nodejs); fi
if ! command -v npm >/dev/null 2>&1; then PACKAGES+=(npm); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The web map's library and its browser checks come from the npm registry,
# pinned in web/package-lock.json ("npm ci" installs exactly those; the
# browser is the system's chromium, Playwright downloads none).
web_pakete() {
  local web
  web="$(cd "$(dirname "$0")/.." && pwd)/web"
  if [ -f "$web/node_modules/.package-lock.json" ] && cmp -s "$web/package-lock.json" "$web/node_modules/.mapora-lock"; then
    echo "install-deps: web/node_modules present"
    return
  fi
  echo "install-deps: npm ci in web/"
  (cd "$web" && npm ci --ignore-scripts --no-audit --no-fund && cp package-lock.json node_modules/.mapora-lock)
}

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  web_pakete
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
web_pakete
