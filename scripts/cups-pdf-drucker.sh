#!/usr/bin/env bash
# Starts the printing system and sets up the PDF printer "MaporaPDF" that
# the printing tests print through (PDFs arrive in ~/PDF). Safe to run again.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if ! lpstat -r >/dev/null 2>&1; then
  $SUDO cupsd
  for _ in $(seq 1 50); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.2
  done
fi
if ! lpstat -p MaporaPDF >/dev/null 2>&1; then
  ppd=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_opt.ppd/ {print $1; exit}')
  $SUDO lpadmin -p MaporaPDF -v cups-pdf:/ -E -m "${ppd:-lsb/usr/cups-pdf/CUPS-PDF_opt.ppd}" 2>/dev/null
fi
lpstat -p MaporaPDF
