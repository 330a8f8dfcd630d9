#!/usr/bin/env bash
# Start-up and memory of QuorvelRTCW.exe side by side with a minimal Win32
# program (a menu bar and the start window's nine buttons), both under the
# same Wine on a private X server (Xvfb with openbox), one wine server for the
# whole run; and the size of QuorvelRTCW.exe. Builds what it measures (the
# Windows build in build-windows-messung, the measuring tool in build-messung)
# and prints the figures as the README's Performance table.
#
#   tools/windowsmessung.sh [ROUNDS]      (default 21 rounds)
set -euo pipefail
cd "$(dirname "$0")/.."
runden=${1:-21}

tools/abhaengigkeiten.sh
fenster=$PWD/build-windows-messung
linux=$PWD/build-messung
cmake -S . -B "$fenster" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$fenster" -j"$(nproc)" --target QuorvelRTCW minimal_win32 >/dev/null
cmake -S . -B "$linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$linux" -j"$(nproc)" --target startmessung >/dev/null

arbeit=$(mktemp -d)
export WINEPREFIX=$arbeit/wine WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe="
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver64
[ -x "$wineserver" ] || wineserver=/usr/lib/wine/wineserver
aufraeumen() {
    "$wineserver" -k 2>/dev/null || true
    bash tests/win32/xvfb.sh ende "$arbeit/x" || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
bash tests/win32/xvfb.sh start "$arbeit/x" >/dev/null
export DISPLAY=":$(head -n 1 "$arbeit/x/anzeige")"
bash tests/wine/wineserver.sh start "$wine" "$wineserver"

# A normal start: a portable folder with a settings file naming a game
# directory in order, so that the start shows no message and writes nothing.
programm=$arbeit/programm
spiel=$arbeit/spiel/main
mkdir -p "$programm/catalogs" "$spiel"
cp "$fenster/QuorvelRTCW.exe" "$fenster/bindalias_rtcw.cfg" "$programm/"
cp "$fenster"/catalogs/*.txt "$programm/catalogs/"
printf 'Z:%s\\\r\n0\r\nDeutsch.txt\r\n' "$(printf '%s' "$spiel" | tr / '\\')" >"$programm/quorvel_rtcw.cfg"
printf 'exec "bindalias_rtcw.cfg"\r\n' >"$spiel/autoexec.cfg"
cp "$programm/bindalias_rtcw.cfg" "$spiel/"
touch "$arbeit/vorher"

# One start of each, in turn, round after round; each line of a result file
# holds milliseconds to the idle window, peak KiB and milliseconds of processor time.
miss() { (cd "$spiel" && "$linux/tests/startmessung" "$wine" "$@" 2>/dev/null) }
for _ in 1 2; do miss "$programm/QuorvelRTCW.exe" >/dev/null; miss "$fenster/tests/minimal_win32.exe" >/dev/null; done
for _ in $(seq "$runden"); do
    miss "$programm/QuorvelRTCW.exe" >>"$arbeit/quorvel"
    miss "$fenster/tests/minimal_win32.exe" >>"$arbeit/minimal"
done
[ -z "$(find "$spiel" "$programm" -newer "$arbeit/vorher")" ] || { echo "the normal start wrote a file" >&2; exit 1; }

. tools/messtabelle.sh

echo
echo "QuorvelRTCW.exe beside a minimal Win32 program with the start window's controls, both under Wine, $runden starts each:"
echo
echo "| Measure | QuorvelRTCW.exe | Minimal Win32 program | Ratio | Goal |"
echo "|---|---|---|---|---|"
q=$(kennzahl "$arbeit/quorvel" 1 median); m=$(kennzahl "$arbeit/minimal" 1 median)
zeile "Start to idle start window, median" "$q ms" "$m ms" "$q" "$m" "≤ 1.1"
q=$(kennzahl "$arbeit/quorvel" 1 min); m=$(kennzahl "$arbeit/minimal" 1 min)
zeile "Start to idle start window, best" "$q ms" "$m ms" "$q" "$m" ""
q=$(kennzahl "$arbeit/quorvel" 2 median); m=$(kennzahl "$arbeit/minimal" 2 median)
zeile "Peak memory (the Wine process), median" "$(mib "$q")" "$(mib "$m")" "$q" "$m" ""
q=$(stat -c %s "$fenster/QuorvelRTCW.exe"); m=$(stat -c %s "$fenster/tests/minimal_win32.exe")
zeile "Size of the executable" "$(mib "$((q / 1024))")" "$(mib "$((m / 1024))")" "$q" "$m" ""
