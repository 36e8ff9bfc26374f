#!/usr/bin/env bash
# Builds the EXIF reader's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it for the given number of seconds
# (default 600), starting from a seed corpus of generated JPEG files.
#
#   scripts/fuzz-exif.sh [seconds] [extra libFuzzer options...]
#
# Build folder: $ZLV_FUZZ_BUILD_DIR (default build-fuzz). The corpus grows in
# <build>/fuzz/corpus-exif; crashes land in <build>/fuzz/crashes-exif.
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_TO_RUN="${1:-600}"
shift || true
BUILD_DIR="${ZLV_FUZZ_BUILD_DIR:-build-fuzz}"

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja \
    -DZLV_FUZZ=ON -DZLV_BUILD_TESTS=OFF -DZLV_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD_DIR" --target fuzz_exifreader make_exif_seeds

FUZZ_DIR="$BUILD_DIR/fuzz"
SEEDS="$FUZZ_DIR/seeds-exif"
CORPUS="$FUZZ_DIR/corpus-exif"
CRASHES="$FUZZ_DIR/crashes-exif"
mkdir -p "$CORPUS" "$CRASHES"
QT_QPA_PLATFORM=offscreen "$FUZZ_DIR/make_exif_seeds" "$SEEDS"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$FUZZ_DIR/fuzz_exifreader" "$CORPUS" "$SEEDS" \
    -dict=fuzz/exif.dict \
    -max_total_time="$SECONDS_TO_RUN" \
    -max_len=4096 \
    -print_final_stats=1 \
    -artifact_prefix="$CRASHES/" \
    "$@"
