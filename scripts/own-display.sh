#!/usr/bin/env bash
# Runs a command under an X display of its own: a fresh virtual X server of
# 1280 x 1024 at 24 bits, gone when the command ends. Window tests run under
# it so that no two share a clipboard, a pointer or the keyboard focus.
#   scripts/own-display.sh <command> [arguments...]
# The exit code is the command's.
#
# The server chooses a free display number itself and writes it to us once it
# accepts connections, so that servers started at the same moment never race
# for the same number, and nothing is guessed or waited for by time.
set -uo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 <command> [arguments...]" >&2
    exit 2
fi

XVFB="${ZLV_XVFB:-Xvfb}"
if ! command -v "$XVFB" >/dev/null 2>&1; then
    echo "own-display: $XVFB is not installed (scripts/setup.sh installs it)" >&2
    exit 1
fi

runtime="$(mktemp -d "${TMPDIR:-/tmp}/zlv-display.XXXXXX")"
fifo="$runtime/displayfd"
mkfifo "$fifo"

server=""
command_pid=""
cleanup() {
    if [ -n "$command_pid" ]; then kill -TERM "$command_pid" 2>/dev/null; fi
    if [ -n "$server" ]; then
        kill -TERM "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# No TCP, no access control beyond the local socket; the server's own log
# goes to a file that is shown only when it does not start.
"$XVFB" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >"$runtime/server.log" 2>&1 &
server=$!

display=""
if ! read -r display <"$fifo" || [ -z "$display" ]; then
    echo "own-display: the X server did not start:" >&2
    cat "$runtime/server.log" >&2
    exit 1
fi

export DISPLAY=":$display"
unset XAUTHORITY WAYLAND_DISPLAY
"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=""
exit "$status"
