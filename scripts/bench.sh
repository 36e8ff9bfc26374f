#!/usr/bin/env bash
# Builds Zelvano and runs its benchmarks one after the other, each printing its
# figures; without a display they run on a virtual one.
#   scripts/bench.sh                      every benchmark
#   scripts/bench.sh projectfile tiling   only these (bench_<name>)
# Exits non-zero when a benchmark is missing or fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
BUILD_DIR="${ZLV_BUILD_DIR:-build}"
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
# The full runs: the short mode is CTest's.
unset ZLV_BENCH_SHORT
if [ "$#" -gt 0 ]; then
    benches=()
    for name in "$@"; do benches+=("$BUILD_DIR/benchmarks/bench_${name#bench_}"); done
else
    shopt -s nullglob
    benches=("$BUILD_DIR"/benchmarks/bench_*)
    shopt -u nullglob
    if [ "${#benches[@]}" -eq 0 ]; then
        echo "bench: no benchmark in $BUILD_DIR/benchmarks (configured with -DZLV_BUILD_BENCHMARKS=OFF?)" >&2
        exit 1
    fi
fi
run() {
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        xvfb-run -a -s "-screen 0 1600x1000x24" "$@"
    else
        "$@"
    fi
}
failed=()
for bench in "${benches[@]}"; do
    if [ ! -x "$bench" ]; then
        echo "bench: $bench is not built" >&2
        failed+=("$(basename "$bench")")
        continue
    fi
    echo "== $(basename "$bench")"
    if ! run "$bench"; then
        failed+=("$(basename "$bench")")
    fi
    echo
done
if [ "${#failed[@]}" -gt 0 ]; then
    echo "bench: failed: ${failed[*]}" >&2
    exit 1
fi
