#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each for a bounded
# time over its seed corpus. Fails when any target finds a crash, a leak, a
# hang or undefined behaviour; the input that did it is kept in fuzz/funde/.
#
#   scripts/fuzz.sh [seconds per target] [target...]
#
# Default: 30 seconds each, every target but fuzz_xls: libfreexl itself
# reads past a stack buffer on some damaged .xls files (fuzz/funde/README.md),
# which no check of ours can prevent; name fuzz_xls to run it (our own
# reader of .xls formula results runs without libfreexl as fuzz_xls_formeln). FUZZ_JOBS sets the build's jobs
# (default 2), FUZZ_BUILD the build folder. FUZZ_LAEUFE ends each target after
# so many inputs and FUZZ_SAMEN fixes the fuzzer's random seed: together they
# make a run repeat exactly (continuous integration), the time stays the cap.
set -uo pipefail
cd "$(dirname "$0")/.."
ZEIT=${1:-30}
shift || true
BUILD=${FUZZ_BUILD:-build-fuzz}
JOBS=${FUZZ_JOBS:-2}
CXX_FUZZ=${CXX_FUZZ:-clang++-14}

if [ -f /work/ccenv.sh ]; then . /work/ccenv.sh; fi
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER="$CXX_FUZZ" -DMAPORA_FUZZ=ON \
  -DMAPORA_BUILD_TESTS=OFF -DMAPORA_BUILD_BENCH=OFF -DMAPORA_BUILD_BASEMAP=OFF >/dev/null || exit 1

ZIELE=("$@")
if [ ${#ZIELE[@]} -eq 0 ]; then
  for q in fuzz/fuzz_*.cpp; do
    z=$(basename "$q" .cpp)
    [ "$z" = fuzz_xls ] || ZIELE+=("$z")
  done
fi
start=$(date +%s)
cmake --build "$BUILD" -j"$JOBS" --target "${ZIELE[@]}" || exit 1
echo "fuzz: build took $(( $(date +%s) - start )) s"

scripts/fuzz-korpus.sh
mkdir -p fuzz/funde fuzz/laeufe
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

WIEDERHOLBAR=()
if [ -n "${FUZZ_LAEUFE:-}" ]; then WIEDERHOLBAR+=(-runs="$FUZZ_LAEUFE"); fi
if [ -n "${FUZZ_SAMEN:-}" ]; then WIEDERHOLBAR+=(-seed="$FUZZ_SAMEN"); fi

fehler=0
for z in "${ZIELE[@]}"; do
  log=fuzz/laeufe/$z.log
  "$BUILD/fuzz/$z" -max_total_time="$ZEIT" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="fuzz/funde/$z-" "${WIEDERHOLBAR[@]}" "fuzz/corpus/$z" >"$log" 2>&1
  rc=$?
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  ft=$(grep -oE '(INITED|DONE|REDUCE|NEW|pulse).*ft: [0-9]+' "$log" | tail -1 | grep -oE 'ft: [0-9]+' | grep -oE '[0-9]+')
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | grep -oE '[0-9]+')
  if [ $rc -eq 0 ]; then
    echo "fuzz: $z ok: ${execs:-?} runs, cov ${cov:-?}, ft ${ft:-?}"
  else
    echo "fuzz: $z FOUND something (exit $rc), see $log and fuzz/funde/$z-*"
    grep -m3 -E 'ERROR|runtime error|SUMMARY' "$log" | sed 's/^/  /'
    fehler=1
  fi
done
exit $fehler
