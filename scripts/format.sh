#!/usr/bin/env bash
# Formats every C++ file of ours (product, tests, benchmarks, tools) with
# .clang-format. With --pruefen nothing is changed: the files that are not
# formatted are listed and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
if ! command -v "$CLANG_FORMAT" >/dev/null 2>&1; then
  echo "format.sh: $CLANG_FORMAT fehlt (scripts/install-deps.sh installiert es)" >&2
  exit 2
fi
pruefen=0
case "${1:-}" in
  "") ;;
  --pruefen) pruefen=1 ;;
  *) echo "Aufruf: scripts/format.sh [--pruefen]" >&2; exit 2 ;;
esac
# Only the files under version control: build folders are never touched.
mapfile -t dateien < <(git ls-files -- '*.cpp' '*.h')
if [ "$pruefen" -eq 0 ]; then
  "$CLANG_FORMAT" -i --style=file "${dateien[@]}"
  exit 0
fi
ungeformt=()
for datei in "${dateien[@]}"; do
  if ! "$CLANG_FORMAT" --style=file "$datei" | cmp -s - "$datei"; then
    ungeformt+=("$datei")
  fi
done
if [ ${#ungeformt[@]} -gt 0 ]; then
  echo "format.sh: nicht formatiert (scripts/format.sh formatiert sie):" >&2
  printf '  %s\n' "${ungeformt[@]}" >&2
  exit 1
fi
echo "format.sh: alle ${#dateien[@]} Dateien formatiert"
