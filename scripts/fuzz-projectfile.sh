#!/usr/bin/env bash
# Builds the project file's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer over the whole model) and runs it for the given
# number of seconds (default 600), starting from project files written by
# the model's own writer.
#
#   scripts/fuzz-projectfile.sh [seconds] [extra libFuzzer options...]
#
# Build folder: $ZLV_FUZZ_BUILD_DIR (default build-fuzz-asan). The corpus grows
# in <build>/fuzz/corpus-projectfile; crashes land in <build>/fuzz/crashes-projectfile.
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_TO_RUN="${1:-600}"
shift || true
BUILD_DIR="${ZLV_FUZZ_BUILD_DIR:-build-fuzz-asan}"

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja \
    -DZLV_FUZZ=ON -DZLV_SANITIZE=ON -DZLV_BUILD_TESTS=OFF -DZLV_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD_DIR" --target fuzz_projectfile

FUZZ_DIR="$BUILD_DIR/fuzz"
CORPUS="$FUZZ_DIR/corpus-projectfile"
CRASHES="$FUZZ_DIR/crashes-projectfile"
mkdir -p "$CORPUS" "$CRASHES"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$FUZZ_DIR/fuzz_projectfile" "$CORPUS" fuzz/seeds-projectfile \
    -dict=fuzz/projectfile.dict -max_len=65536 -max_total_time="$SECONDS_TO_RUN" \
    -artifact_prefix="$CRASHES/" "$@"
