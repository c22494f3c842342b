#!/usr/bin/env bash
# Starts the printing system and sets up the PDF printer "MaporaPDF" that
# the printing tests print through (PDFs arrive in ~/PDF). Safe to run again.
# Never fails: without the printer the printing tests are skipped.
set -uo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "cups-pdf-drucker: no root rights, printer not set up" >&2; exit 0; fi
fi
PATH="$PATH:/usr/sbin:/sbin"
# `lpstat -r` exits with 0 in both cases; its text tells.
laeuft() { lpstat -r 2>/dev/null | grep -q "is running"; }
if ! laeuft; then
  $SUDO cupsd || true
  for _ in $(seq 1 50); do
    laeuft && break
    sleep 0.2
  done
fi
if ! laeuft; then
  echo "cups-pdf-drucker: printing system did not start, printer not set up" >&2
  exit 0
fi
if ! lpstat -p MaporaPDF >/dev/null 2>&1; then
  ppd=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_opt.ppd/ {print $1; exit}')
  $SUDO lpadmin -p MaporaPDF -v cups-pdf:/ -E -m "${ppd:-lsb/usr/cups-pdf/CUPS-PDF_opt.ppd}" 2>/dev/null || true
fi
lpstat -p MaporaPDF || echo "cups-pdf-drucker: printer MaporaPDF not available" >&2
exit 0
