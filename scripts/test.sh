#!/usr/bin/env bash
# Sets up, builds and runs every test under a virtual X display.
# Extra arguments go to ctest (for example: -L unit, -R tst_projectfile).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
BUILD_DIR="${ZLV_BUILD_DIR:-build}"
export QTWEBENGINE_DISABLE_SANDBOX=1
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 900 -j "$(nproc)" "$@"
