#!/usr/bin/env bash
# Makes the Windows executable's icon (zusammenbau/windows/quorvelrtcw.ico)
# from the painted logo, as the Linux build renders it: 256, 48, 32 and 16
# pixels. Run after a change of the logo (start/fenster/logo.cpp); the icon is
# kept in the repository because the Windows build cannot run the painter.
#   tools/windowssymbol.sh [LINUX_BUILD_FOLDER]      (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build}
cmake -S . -B "$bau" >/dev/null
cmake --build "$bau" --target programmsymbol >/dev/null
convert "$bau/quorvelrtcw.png" -define icon:auto-resize=256,48,32,16 zusammenbau/windows/quorvelrtcw.ico
