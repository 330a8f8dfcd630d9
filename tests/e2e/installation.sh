#!/usr/bin/env bash
# cmake --install lays out a self-contained program folder with the desktop's
# menu entry: into a folder whose path holds a blank and a dollar sign, as a
# player's home folder may.
#
#   installation.sh CMAKE BUILD_FOLDER
set -euo pipefail

cmake=$1
bauordner=$2
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
ordner="$arbeit/Meine Spiele/\$quorvel"

fehler() { echo "FAILED: $*" >&2; exit 1; }

"$cmake" --install "$bauordner" --prefix "$ordner" >/dev/null

[ -x "$ordner/QuorvelRTCW" ] || fehler "no executable"
for datei in catalogs/Deutsch.txt catalogs/Englisch.txt; do
    cmp -s "$bauordner/$datei" "$ordner/$datei" || fehler "$datei missing or changed"
done
cmp -s "$bauordner/bindalias_rtcw.cfg" "$ordner/bindalias_rtcw.cfg" || fehler "the alias source is not beside the executable"
[ ! -e "$ordner/quorvel_rtcw.cfg" ] || fehler "a settings file was installed"

[ "$(identify -format '%m %wx%h' "$ordner/quorvelrtcw.png")" = "PNG 256x256" ] || fehler "the icon is no 256x256 PNG"

eintrag=$ordner/quorvelrtcw.desktop
desktop-file-validate "$eintrag" || fehler "the menu entry does not validate"
grep -qxF "Exec=\"$arbeit/Meine Spiele/\\\\\$quorvel/QuorvelRTCW\"" "$eintrag" || fehler "Exec does not name the installed executable: $(grep ^Exec= "$eintrag")"
grep -qxF "Icon=$ordner/quorvelrtcw.png" "$eintrag" || fehler "Icon does not name the installed icon"
echo "installed folder, icon and menu entry in order"
