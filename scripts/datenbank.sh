#!/usr/bin/env bash
# A plan database to try the shared plans on this machine: its own
# PostgreSQL cluster in a folder (default: .datenbank in the project), on a
# local port, set up by the program and with the phone-prefix template as
# the demo plan "Vorwahlgebiete". Prints the address to open in Mapora.
#
#   scripts/datenbank.sh [start]   start (and on first use create) the server
#   scripts/datenbank.sh stop      stop it
#
# Environment: MAPORA_DB_ORDNER (the folder), MAPORA_DB_PORT (default 54329),
# MAPORA_BUILD_DIR (default build). Under root the server runs as the system
# user "postgres" (PostgreSQL refuses to run as root). Only local connections
# without password are allowed: this is for trying out, not for a company
# (see docs/datenbank.md).
set -euo pipefail
cd "$(dirname "$0")/.."

ordner="${MAPORA_DB_ORDNER:-$PWD/.datenbank}"
port="${MAPORA_DB_PORT:-54329}"
programm="${MAPORA_BUILD_DIR:-build}/mapora/mapora"
daten="$ordner/daten"
benutzer="mapora_admin"
datenbank="mapora"

bin="$(pg_config --bindir 2>/dev/null || true)"
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
fi
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "PostgreSQL fehlt: scripts/install-deps.sh installiert es." >&2
  exit 1
fi

als_server() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

if [ "${1:-start}" = "stop" ]; then
  als_server "$bin/pg_ctl" -D "$daten" -w stop
  exit 0
fi

if [ ! -x "$programm" ]; then
  MAPORA_BUILD_TARGET=mapora scripts/build.sh
fi

if [ ! -f "$daten/PG_VERSION" ]; then
  mkdir -p "$daten"
  if [ "$(id -u)" -eq 0 ]; then
    chown -R postgres: "$ordner"
  fi
  als_server "$bin/initdb" -D "$daten" -U "$benutzer" -A trust -E UTF8 --locale=C.UTF-8 >/dev/null
fi

if ! als_server "$bin/pg_ctl" -D "$daten" status >/dev/null 2>&1; then
  als_server "$bin/pg_ctl" -D "$daten" -l "$ordner/server.log" -w \
    -o "-p $port -k $ordner -c listen_addresses=127.0.0.1" start >/dev/null
fi

basis="postgresql://$benutzer@127.0.0.1:$port"
if ! "$bin/psql" -qAt "$basis/postgres" -c "SELECT 1 FROM pg_database WHERE datname = '$datenbank'" | grep -q 1; then
  "$bin/createdb" -h 127.0.0.1 -p "$port" -U "$benutzer" "$datenbank"
fi
"$programm" --datenbank-einrichten "$basis/$datenbank"

plan="Vorwahlgebiete"
adresse="$basis/$datenbank?plan=$plan"
if ! "$bin/psql" -qAt "$basis/$datenbank" -c "SELECT 1 FROM mapora.plan WHERE name = '$plan'" | grep -q 1; then
  "$programm" --in-datenbank "share/Vorlagen/Vorwahlgebiete.vkg" "$adresse"
fi

echo
echo "Der Server läuft (Daten in $ordner, Port $port)."
echo "In Mapora öffnen:  $adresse"
echo "Beenden:           scripts/datenbank.sh stop"
