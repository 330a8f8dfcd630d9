#!/usr/bin/env bash
# Speed and memory of QuorvelRTCW side by side with a minimal Qt Widgets
# program, both on a private X server (Xvfb), and the conflict check beside
# grep -F on the same files. Builds what it measures (in build-messung unless
# another build folder is given) and prints the figures as the README's
# Performance tables.
#
#   tools/messung.sh [ROUNDS [BUILD_FOLDER]]      (default 51 rounds)
set -euo pipefail
cd "$(dirname "$0")/.."
runden=${1:-51}
bau=${2:-build-messung}

tools/abhaengigkeiten.sh
cmake -S . -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$bau" -j"$(nproc)" --target QuorvelRTCW programmsymbol minimal_qt startmessung bindkonflikt_bench >/dev/null

arbeit=$(mktemp -d)
xserver=""
aufraeumen() {
    [ -n "$xserver" ] && kill "$xserver" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# A normal start: a private program folder with a settings file, and a game
# directory in order, so that the start shows no message and writes nothing.
programm=$arbeit/programm
spiel=$arbeit/spiel/main
mkdir -p "$spiel" "$arbeit/laufzeit"
chmod 700 "$arbeit/laufzeit"
cmake --install "$bau" --prefix "$programm" >/dev/null
printf '%s/\r\n0\r\nDeutsch.txt\r\n' "$spiel" >"$programm/quorvel_rtcw.cfg"
printf 'exec "bindalias_rtcw.cfg"\r\n' >"$spiel/autoexec.cfg"
cp "$programm/bindalias_rtcw.cfg" "$spiel/"
touch "$arbeit/vorher"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$arbeit/anzeige" 2>/dev/null &
xserver=$!
for _ in $(seq 100); do [ -s "$arbeit/anzeige" ] && break; sleep 0.1; done
[ -s "$arbeit/anzeige" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$arbeit/anzeige")" XDG_RUNTIME_DIR=$arbeit/laufzeit
unset QT_QPA_PLATFORM

# One start of each, in turn, round after round; each line of a result file
# holds milliseconds to the idle window, peak KiB and milliseconds of processor time.
miss() { (cd "$spiel" && "$bau/tests/startmessung" "$@" 2>/dev/null) }
bau=$(cd "$bau" && pwd)
for _ in 1 2; do miss "$programm/QuorvelRTCW" >/dev/null; miss "$bau/tests/minimal_qt" >/dev/null; done
for _ in $(seq "$runden"); do
    miss "$programm/QuorvelRTCW" >>"$arbeit/quorvel"
    miss "$bau/tests/minimal_qt" >>"$arbeit/hallo"
    miss "$bau/tests/minimal_qt" leer >>"$arbeit/leer"
    miss "$bau/tests/minimal_qt" knoepfe >>"$arbeit/knoepfe"
done
[ -z "$(find "$spiel" "$programm" -newer "$arbeit/vorher")" ] || { echo "the normal start wrote a file" >&2; exit 1; }

. tools/messtabelle.sh

echo
echo "QuorvelRTCW beside Qt's hello world (one window, one button), $runden starts each:"
echo
echo "| Measure | QuorvelRTCW | Minimal Qt program | Ratio | Goal |"
echo "|---|---|---|---|---|"
q=$(kennzahl "$arbeit/quorvel" 1 median); h=$(kennzahl "$arbeit/hallo" 1 median)
zeile "Start to idle start window, median" "$q ms" "$h ms" "$q" "$h" "≤ 1.15"
q=$(kennzahl "$arbeit/quorvel" 1 min); h=$(kennzahl "$arbeit/hallo" 1 min)
zeile "Start to idle start window, best" "$q ms" "$h ms" "$q" "$h" ""
q=$(kennzahl "$arbeit/quorvel" 3 median); h=$(kennzahl "$arbeit/hallo" 3 median)
zeile "Processor time to idle, median" "$q ms" "$h ms" "$q" "$h" ""
q=$(kennzahl "$arbeit/quorvel" 2 median); h=$(kennzahl "$arbeit/hallo" 2 median)
zeile "Peak memory, median" "$(mib "$q")" "$(mib "$h")" "$q" "$h" "≤ 1.15"

echo
echo "The same beside two other Qt windows: an empty one, which draws no text at all, and one that"
echo "holds what the start window holds (a menu bar and nine buttons) and nothing else of the program:"
echo
echo "| Measure | QuorvelRTCW | Empty Qt window | Ratio | Qt window with the start window's controls | Ratio |"
echo "|---|---|---|---|---|---|"
q=$(kennzahl "$arbeit/quorvel" 1 min); l=$(kennzahl "$arbeit/leer" 1 min); k=$(kennzahl "$arbeit/knoepfe" 1 min)
printf '| Start to idle, best | %s ms | %s ms | %s | %s ms | %s |\n' "$q" "$l" "$(verhaeltnis "$q" "$l")" "$k" "$(verhaeltnis "$q" "$k")"
q=$(kennzahl "$arbeit/quorvel" 1 median); l=$(kennzahl "$arbeit/leer" 1 median); k=$(kennzahl "$arbeit/knoepfe" 1 median)
printf '| Start to idle, median | %s ms | %s ms | %s | %s ms | %s |\n' "$q" "$l" "$(verhaeltnis "$q" "$l")" "$k" "$(verhaeltnis "$q" "$k")"
q=$(kennzahl "$arbeit/quorvel" 2 median); l=$(kennzahl "$arbeit/leer" 2 median); k=$(kennzahl "$arbeit/knoepfe" 2 median)
printf '| Peak memory, median | %s | %s | %s | %s | %s |\n' "$(mib "$q")" "$(mib "$l")" "$(verhaeltnis "$q" "$l")" "$(mib "$k")" "$(verhaeltnis "$q" "$k")"

# The conflict check: the game's picture as the check asks it, beside grep -F.
"$bau/tests/bindkonflikt_bench" >"$arbeit/suche"
echo
echo "The conflict check on a game config with the bind line at its end, beside grep -F on the same file"
echo "(best of 5; the check runs the whole file as the game does, grep -F looks for two texts):"
echo
echo "| File | Conflict check | grep -F, both forms | Ratio | grep -F, quoted form only | Ratio | Goal |"
echo "|---|---|---|---|---|---|---|"
for mb in 16 128; do
    awk -v mb="$mb" '
        $1 == mb && $3 == "conflict" {eigen = $5; drin = 1; next}
        drin && /quoted form/ {zitiert = $5}
        drin && /both forms/ {beide = $5; drin = 0}
        END {printf "| %s MB | %s ms | %s ms | %.2f | %s ms | %.2f | ≤ 2 |\n", mb, eigen, beide, eigen / beide, zitiert, eigen / zitiert}
    ' "$arbeit/suche"
done
