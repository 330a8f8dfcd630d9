#!/usr/bin/env bash
# The layers of the program, read from the #include lines of every source file.
# Each folder may include only the folders below it (DEVELOPERS.md, "Layers");
# no two files include each other, directly or round about, and no two
# top-level folders, each taken whole with its window folder.
# Prints every include against the rules and fails when there is one.
set -uo pipefail
cd "${1:?source folder}" || exit 2

# The folders a file of each layer may include, its own included.
erlaubt() {
    case "$1" in
        grund) echo "grund" ;;
        platform) echo "grund platform" ;;
        programm) echo "grund programm" ;;
        spiel) echo "grund programm spiel" ;;
        capture | scripts | editor) echo "grund programm spiel $1" ;;
        belegung) echo "grund programm spiel capture scripts belegung" ;;
        fensterumgebung) echo "grund platform programm spiel fensterumgebung" ;;
        fenster) echo "grund platform programm spiel capture scripts editor belegung fensterumgebung fenster" ;;
        start) echo "grund platform programm spiel capture scripts editor belegung fensterumgebung fenster start" ;;
        zusammenbau) echo "*" ;;
    esac
}

# The layer of a file or an included header: a window folder of any subsystem
# is one layer, every other folder its own; the program's own windows (start/)
# stand above the subsystems' windows.
schicht() {
    case "$1" in
        start/*) echo start ;;
        */fenster/*) echo fenster ;;
        */*) echo "${1%%/*}" ;;
    esac
}

verstoesse=0
dateikanten=$(mktemp)
ordnerkanten=$(mktemp)
trap 'rm -f "$dateikanten" "$ordnerkanten"' EXIT

while IFS= read -r datei; do
    von=$(schicht "$datei")
    regeln=$(erlaubt "$von")
    if [ -z "$regeln" ]; then
        echo "$datei: a folder without a layer; add it to tests/schichten/schichten.sh and DEVELOPERS.md"
        verstoesse=$((verstoesse + 1))
        continue
    fi
    while IFS= read -r ziel; do
        [ -f "$ziel" ] || continue  # a header of the system or of a library
        nach=$(schicht "$ziel")
        if [ "$regeln" != "*" ] && ! grep -qw -- "$nach" <<<"$regeln"; then
            echo "$datei includes $ziel: $von may include only $regeln"
            verstoesse=$((verstoesse + 1))
        fi
        # A header and its source are one unit; an edge to itself is no circle.
        a=${datei%.*} b=${ziel%.*}
        [ "$a" != "$b" ] && echo "$a $b" >>"$dateikanten"
        a=${datei%%/*} b=${ziel%%/*}
        [ "$a" != "$b" ] && echo "$a $b" >>"$ordnerkanten"
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$datei")
done < <(find grund platform programm spiel capture scripts editor belegung fensterumgebung start zusammenbau -name '*.h' -o -name '*.cpp' | sort)

# No toolkit in a window: a toolkit's header (Qt, Win32, X11) or a desktop's
# own (platform/qt/, platform/win32/) is named in the windows, what every
# window is given and the desktop interface only by the desktops' folders
# and the scripted desktop of the tests. The windows still built on Qt's
# controls are those that CMakeLists.txt lists in QUORVEL_QT_FENSTER.
noch_qt=$(sed -n '/^set(QUORVEL_QT_FENSTER/,/^)/{/^ /p}' CMakeLists.txt | tr -d ' ')
while IFS= read -r datei; do
    case "$datei" in
        platform/qt/* | platform/win32/* | platform/skript_plattform.*) continue ;;
    esac
    grep -qxF -- "${datei%.*}" <<<"$noch_qt" && continue
    while IFS= read -r zeile; do
        echo "$datei: $zeile: a toolkit, which only a desktop (platform/qt/, platform/win32/) may name"
        verstoesse=$((verstoesse + 1))
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*(<(Q[A-Za-z]*|windows\.h|X11/[^>]*|xkbcommon/[^>]*)>|"platform/(qt|win32)/)' "$datei")
done < <(find platform fensterumgebung start capture/fenster scripts/fenster editor/fenster belegung/fenster \
    -name '*.h' -o -name '*.cpp' | sort)

for kanten in "$dateikanten" "$ordnerkanten"; do
    if ! tsort "$kanten" >/dev/null 2>"$kanten.kreis"; then
        echo "an include circle:"
        grep -v "input contains a loop" "$kanten.kreis" | sed 's/^tsort: /  /'
        verstoesse=$((verstoesse + 1))
    fi
    rm -f "$kanten.kreis"
done

if [ "$verstoesse" -gt 0 ]; then
    echo "$verstoesse includes against the layers"
    exit 1
fi
echo "every include follows the layers"
