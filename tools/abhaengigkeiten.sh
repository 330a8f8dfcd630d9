#!/usr/bin/env bash
# Installs what building, running and testing QuorvelRTCW needs on Debian,
# skipping what is there already. Run as root (or with sudo available).
set -euo pipefail

pakete=(build-essential cmake qt6-base-dev libgtest-dev googletest xvfb xdotool x11-utils imagemagick
        fonts-dejavu-core desktop-file-utils libx11-dev libxdamage-dev
        libxkbcommon-dev                # the symbol that the desktop's layout puts on each key
        x11-xkb-utils xkb-data procps   # the end-to-end test's keyboard map and its process checks
        openbox                         # the window manager of the end-to-end test and of the Windows tests
        qt6-translations-l10n           # Qt's own texts, such as the Yes and No of message boxes, in German
        g++-mingw-w64-x86-64-posix wine64 locales   # the core built for Windows, its tests under Wine
        dpkg-dev lintian appstream      # the Debian package: its dependencies, its checks
)
fehlend=()
for paket in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$paket")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
echo "Installing: ${fehlend[*]}"
"${als_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}" >/dev/null
