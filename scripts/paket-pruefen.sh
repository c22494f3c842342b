#!/usr/bin/env bash
# Checks the Debian package: builds it (scripts/paket.sh, extra arguments go
# there), lintian must report no error, desktop-file-validate must pass; then
# the package is installed with dpkg -i and removed again at the end (also
# when a step fails), and the installed program must answer --version and
# write the bitmap of a shipped template with /B, without writing anything
# below /usr.
set -euo pipefail
cd "$(dirname "$0")/.."
PATH="$PATH:/usr/sbin:/sbin"
scripts/paket.sh "$@"
BUILD_DIR=${MAPORA_PAKET_DIR:-build-paket}
shopt -s nullglob
pakete=("$BUILD_DIR"/mapora_*_amd64.deb)
if [ ${#pakete[@]} -ne 1 ]; then
  echo "paket-pruefen: genau ein Paket erwartet in $BUILD_DIR, gefunden: ${pakete[*]:-keins}" >&2
  exit 1
fi
paket=${pakete[0]}
version=$(dpkg-deb -f "$paket" Version)
echo "paket-pruefen: $paket ($(du -k "$paket" | cut -f1) KiB)"

echo "== lintian"
lintian --fail-on error --info --display-info "$paket"
echo "== desktop-file-validate"
desktop-file-validate packaging/mapora.desktop

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if dpkg-query -W -f='${Status}' mapora 2>/dev/null | grep -q 'install ok installed'; then
  echo "paket-pruefen: das Paket mapora ist auf diesem Rechner schon installiert; es wird nicht angetastet" >&2
  exit 1
fi
arbeit=$(mktemp -d)
aufraeumen() {
  $SUDO dpkg -r mapora >/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
echo "== dpkg -i"
$SUDO dpkg -i "$paket"
# The installed program with a home of its own: the user's folders land there.
export HOME="$arbeit/home" XDG_CONFIG_HOME="$arbeit/home/.config" XDG_DATA_HOME="$arbeit/home/.local/share"
mkdir -p "$HOME"
unset DISPLAY WAYLAND_DISPLAY
touch "$arbeit/vorher"
sleep 1

echo "== mapora --version"
ausgabe=$(/usr/bin/mapora --version)
echo "$ausgabe"
[ "$ausgabe" = "Mapora $version" ] || { echo "paket-pruefen: erwartet \"Mapora $version\"" >&2; exit 1; }
/usr/bin/mapora --help >/dev/null

echo "== Sprachkatalog"
[ -f /usr/share/mapora/Sprachen/mapora_de.qm ] || { echo "paket-pruefen: kein Sprachkatalog /usr/share/mapora/Sprachen/mapora_de.qm" >&2; exit 1; }

echo "== mapora /B"
cp /usr/share/mapora/Vorlagen/Standard.vkg "$arbeit/Plan.vkr"
/usr/bin/mapora /B "$arbeit/Plan.vkr" "$arbeit/Plan.png"
if [ "$(head -c 4 "$arbeit/Plan.png" | od -An -c | tr -d ' ')" != "211PNG" ]; then
  echo "paket-pruefen: /B hat kein PNG-Bild geschrieben" >&2
  exit 1
fi
file "$arbeit/Plan.png"
[ -d "$XDG_DATA_HOME/Mapora/Vorlagen" ] || { echo "paket-pruefen: kein eigener Vorlagenordner angelegt" >&2; exit 1; }
echo "== mapora /W"
/usr/bin/mapora /W "$arbeit/Plan.vkr" "$arbeit/Webkarte"
for datei in index.html karte.js daten.js maplibre-gl.js maplibre-gl.css maplibre-gl-LICENSE.txt; do
  [ -s "$arbeit/Webkarte/$datei" ] || { echo "paket-pruefen: /W hat $datei nicht geschrieben" >&2; exit 1; }
done
geschrieben=$(find /usr/share/mapora /usr/bin/mapora -newer "$arbeit/vorher")
if [ -n "$geschrieben" ]; then
  echo "paket-pruefen: unter /usr geschrieben: $geschrieben" >&2
  exit 1
fi
echo "paket-pruefen: in Ordnung"
