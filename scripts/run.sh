#!/usr/bin/env bash
# Sets up, builds and starts Zelvano. Arguments go to the program (a project file to open).
# Without a display, the program runs on a virtual one.
set -euo pipefail
# A project path given relative to where the command was typed stays valid after the cd below.
args=()
for arg in "$@"; do
    if [ -e "$arg" ]; then args+=("$(realpath "$arg")"); else args+=("$arg"); fi
done
set -- "${args[@]+"${args[@]}"}"
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
BUILD_DIR="${ZLV_BUILD_DIR:-build}"
APP="$BUILD_DIR/app/Zelvano"
if [ ! -x "$APP" ]; then
    echo "run: the build ended without the program $APP" >&2
    exit 1
fi
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$APP" "$@"
fi
exec "$APP" "$@"
