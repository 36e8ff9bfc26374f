#!/usr/bin/env bash
# Installs what building, running and testing Zelvano needs on Debian 12.
# Safe to run again: apt-get and npm ci only do what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

PACKAGES=(
    build-essential cmake ninja-build pkg-config git ca-certificates
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
    qtwebengine5-dev libqt5webchannel5-dev libqt5svg5-dev qt5-image-formats-plugins
    libjsoncpp-dev libquazip1-qt5-dev libjpeg-dev libturbojpeg0-dev
    xvfb xauth fonts-dejavu-core fonts-noto-cjk
    chromium libvips-tools libjpeg-turbo-progs qttranslations5-l10n
    firefox-esr webkit2gtk-driver
    clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js may come from another source than Debian (with its own npm): only add Debian's when none is there.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The web player's and the icon set's packages, from the committed lock files.
for folder in player artwork; do
    if [ -f "$folder/package-lock.json" ]; then
        if [ ! -d "$folder/node_modules" ] || [ "$folder/package-lock.json" -nt "$folder/node_modules/.package-lock.json" ]; then
            (cd "$folder" && npm ci --no-audit --no-fund)
        fi
    fi
done
