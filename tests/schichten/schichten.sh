#!/usr/bin/env bash
# The layers of the program, read from the #include lines of every source file.
# Each folder may include only the folders below it (DEVELOPERS.md, "Layers");
# no two files and no two folders include each other, directly or round about.
# Prints every include against the rules and fails when there is one.
set -uo pipefail
cd "${1:?source folder}" || exit 2

# The folders a file of each layer may include, its own included.
erlaubt() {
    case "$1" in
        grund) echo "grund" ;;
        platform) echo "grund platform" ;;
        app) echo "grund app" ;;
        spiel) echo "grund app spiel" ;;
        capture | scripts | editor) echo "grund app spiel $1" ;;
        belegung) echo "grund app spiel capture scripts belegung" ;;
        fenster) echo "grund app spiel capture scripts editor belegung platform fenster" ;;
        zusammenbau) echo "*" ;;
    esac
}

# The layer of a file or an included header: a window folder of any subsystem
# is one layer, every other folder its own.
schicht() {
    case "$1" in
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
        a=$(dirname "$datei") b=$(dirname "$ziel")
        [ "$a" != "$b" ] && echo "$a $b" >>"$ordnerkanten"
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$datei")
done < <(find grund platform app spiel capture scripts editor belegung zusammenbau -name '*.h' -o -name '*.cpp' | sort)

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
