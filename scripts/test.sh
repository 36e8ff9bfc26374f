#!/usr/bin/env bash
# Sets up, builds and runs every test. Window tests start a virtual X display
# each (scripts/own-display.sh), so no display is needed to run them.
# Extra arguments go to ctest (for example: -L unit, -R tst_projectfile).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
BUILD_DIR="${ZLV_BUILD_DIR:-build}"
export QTWEBENGINE_DISABLE_SANDBOX=1
exec ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 900 -j "$(nproc)" "$@"
