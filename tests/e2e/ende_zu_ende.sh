#!/usr/bin/env bash
# The installed program end to end on a real X server (Xvfb), driven with real
# X input events (xdotool through XTest): a first run in German, a normal
# start, a weapon script whose key is sent by its X keycode, a chat script with
# an umlaut and the name-change script with three names. Every game file is
# checked byte for byte. Screenshots of the start window and of a script
# window are left in the folder given.
#
#   ende_zu_ende.sh CMAKE BUILD_FOLDER SCREENSHOT_FOLDER
set -euo pipefail

cmake=$1
bauordner=$2
fotos=$3
frist=${QUORVEL_FRIST:-30}   # seconds that any one wait may take

arbeit=$(mktemp -d)
programm=$arbeit/programm
spiel=$arbeit/spiel/main
erwartet=$arbeit/erwartet
mkdir -p "$spiel" "$erwartet" "$fotos" "$arbeit/laufzeit" "$arbeit/heim"
chmod 700 "$arbeit/laufzeit"

xserver=""
programmpid=""
aufraeumen() {
    local rc=$?
    if [ $rc -ne 0 ]; then
        [ -n "${DISPLAY:-}" ] && import -window root "$fotos/fehler.png" 2>/dev/null || true
        echo "--- program output"; cat "$arbeit/programm.log" 2>/dev/null || true
    fi
    [ -n "$programmpid" ] && kill "$programmpid" 2>/dev/null
    [ -n "$xserver" ] && kill "$xserver" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$arbeit"
    exit $rc
}
trap aufraeumen EXIT

fehler() { echo "FAILED: $*" >&2; exit 1; }

# warte WHAT COMMAND...: runs COMMAND until it succeeds, at most $frist seconds.
warte() {
    local was=$1; shift
    local ende=$((SECONDS + frist))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $ende ] || fehler "waited ${frist}s for $was"
        sleep 0.1
    done
}

muster() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.^$*+?(){}|/]/\\&/g')"; }

# The visible window of exactly that title and kind (DIALOG for message boxes
# and the capture window, NORMAL, UTILITY for tool windows; a regex); prints its id.
fenster_da() {
    local titel=$1 art=$2 id
    for id in $(xdotool search --onlyvisible --name "$(muster "$titel")" 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -Eq "= _NET_WM_WINDOW_TYPE_($art)" && {
            echo "$id"
            return 0
        }
    done
    return 1
}
fenster() {
    warte "window \"$1\" ($2)" fenster_da "$1" "$2"
    fenster_da "$1" "$2"
}
sichtbar() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
weg() { warte "window $1 to close" eval "! sichtbar $1"; }

# A click on the middle of a control given in twips (left, top, width, height),
# plus an offset in pixels for what lies above the client area's controls.
klick() {
    local id=$1 links=$2 oben=$3 breite=$4 hoehe=$5 versatz=${6:-0}
    xdotool windowraise "$id"
    xdotool mousemove --window "$id" $(((links + breite / 2) / 15)) $((versatz + (oben + hoehe / 2) / 15)) click 1
}
# Keys to a window: it gets the input focus, then the keys come through XTest.
tasten() {
    local id=$1; shift
    xdotool windowfocus --sync "$id"
    xdotool key --delay 40 "$@"
}
schreibe() {
    local id=$1 text=$2
    xdotool windowfocus --sync "$id"
    xdotool key ctrl+a
    LC_ALL=C.UTF-8 xdotool type --delay 40 "$text"
}
# Answers a message box with Return (its default button) and waits until it is gone.
bestaetige() {
    local id
    id=$(fenster "$1" DIALOG)
    tasten "$id" Return
    weg "$id"
}
# One key capture: the capture window opens, takes the key and closes. With
# "bound" the key is bound in the game's config already: the window asks
# whether to keep it as it closes, and the player keeps it.
fange() {
    local id
    id=$(fenster Tasteneingabe DIALOG)
    tasten "$id" "$1"
    [ "${2:-}" != bound ] || bestaetige QuorvelRTCW
    weg "$id"
}

# A game file holds exactly the expected bytes; the program may still be
# writing it just after the answer that started the write.
gleich() {
    local name=$1 ende=$((SECONDS + frist))
    until cmp -s "$erwartet/$name" "$spiel/$name"; do
        [ $SECONDS -lt $ende ] || break
        sleep 0.1
    done
    cmp -s "$erwartet/$name" "$spiel/$name" && return 0
    echo "--- expected $name"; od -c "$erwartet/$name" | tail -n 12
    echo "--- found"; od -c "$spiel/$name" 2>/dev/null | tail -n 12
    fehler "$name differs"
}

starte_programm() {
    (cd "$spiel" && exec env -u QT_QPA_PLATFORM -u XDG_DATA_HOME HOME="$arbeit/heim" "$programm/QuorvelRTCW" \
        >>"$arbeit/programm.log" 2>&1) &
    programmpid=$!
}
programm_beendet() { ! kill -0 "$programmpid" 2>/dev/null || [ "$(ps -o stat= -p "$programmpid")" = Z ]; }
beende_programm() {
    local start=$1
    klick "$start" 120 3960 1815 375 "$menue"   # cmd_beenden
    bestaetige QuorvelRTCW
    warte "the program to end" programm_beendet
    local rc=0
    wait "$programmpid" || rc=$?
    programmpid=""
    [ $rc -eq 0 ] || fehler "the program ended with exit code $rc"
}

# The start window's buttons lie below its menu bar, in one column.
startknopf() { klick "$1" 120 $((120 + 480 * $2)) 1815 375 "$menue"; }

# --- a private program folder, laid out as an install lays it out
"$cmake" --install "$bauordner" --prefix "$programm" >/dev/null
[ -x "$programm/QuorvelRTCW" ] || fehler "no executable in the installed folder"

# --- the game directory as the game leaves it: LF line ends
printf 'seta name "Spieler"\nseta cl_maxpackets "30"\n' >"$spiel/autoexec.cfg"
printf 'bind TAB "+scores"\nbind F1 "vote yes"\nbind F2 "vote no"\nseta r_gamma "1.3"\n' >"$spiel/wolfconfig_mp.cfg"
cp "$spiel/autoexec.cfg" "$spiel/wolfconfig_mp.cfg" "$erwartet/"

# --- the X server, on a display number of its own choosing
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$arbeit/anzeige" 2>"$arbeit/xvfb.log" &
xserver=$!
warte "the X server" test -s "$arbeit/anzeige"
export DISPLAY=":$(head -n 1 "$arbeit/anzeige")"
export XDG_RUNTIME_DIR=$arbeit/laufzeit

# --- first run in German: the program's home folder holds no game, so the
# lists of the directory window open at its current directory, the game
# directory; Xvfb's keyboard is a US one, so the in-game layout becomes 1
starte_programm
sprache=$(fenster Please... NORMAL)
klick "$sprache" 360 480 1455 255    # opt_deutsch in Frame1
klick "$sprache" 120 1320 2055 375   # cmd_ok
weg "$sprache"
bestaetige "Spielverzeichnis wählen"
verzeichnis=$(fenster "Wolfenstein/main-Verzeichnis suchen" UTILITY)
klick "$verzeichnis" 3000 480 2535 240  # the first entry of File: autoexec.cfg
tasten "$verzeichnis" Return            # OK is the default button
weg "$verzeichnis"
bestaetige QuorvelRTCW   # the exec line is missing: it is added
bestaetige QuorvelRTCW   # the alias file is missing: it is installed
start=$(fenster QuorvelRTCW NORMAL)
menue=$(($(xwininfo -id "$start" | sed -n 's/^ *Height: //p') - 4470 / 15))

printf '%s/\r\n1\r\nDeutsch.txt\r\n' "$spiel" >"$erwartet/quorvel_rtcw.cfg"
cmp -s "$erwartet/quorvel_rtcw.cfg" "$programm/quorvel_rtcw.cfg" || fehler "settings file after the first run"
printf '\r\nexec "bindalias_rtcw.cfg"\r\n' >>"$erwartet/autoexec.cfg"
cp "$programm/bindalias_rtcw.cfg" "$erwartet/"
gleich autoexec.cfg
gleich bindalias_rtcw.cfg
gleich wolfconfig_mp.cfg
beende_programm "$start"

# --- normal start: no question, no message, no write
touch "$arbeit/vor_dem_start"
starte_programm
start=$(fenster "QuorvelRTCW V0.4.0" NORMAL)
sleep 0.5
offen=$(xdotool search --onlyvisible --name . | wc -l)
[ "$offen" -eq 1 ] || fehler "the normal start showed $offen windows"
[ -z "$(find "$spiel" "$programm" -newer "$arbeit/vor_dem_start")" ] || fehler "the normal start wrote a file"
import -window "$start" "$fotos/startfenster.png"

# --- weapon script: the key right of P, X keycode 34, is "[" on layout 1
startknopf "$start" 1   # cmd_waffen
waffen=$(fenster Waffenscripte UTILITY)
klick "$waffen" 1680 2040 1215 255   # tastenbelegung
fange 34
klick "$waffen" 120 2520 1170 435    # ok
bestaetige "Script erstellen?"
printf '\r\nbind "[" "vstr primaertogk"\r\n' >>"$erwartet/wolfconfig_mp.cfg"
gleich wolfconfig_mp.cfg

# --- chat script with an umlaut, to all players, key k
startknopf "$start" 4   # cmd_chat
chat=$(fenster "Chatscripte generieren" UTILITY)
klick "$chat" 105 420 6630 330       # text
schreibe "$chat" "Grüße an alle"
klick "$chat" 3480 855 1455 255      # tastenbelegung
fange k
import -window "$chat" "$fotos/chatscripte.png"
klick "$chat" 240 1320 2115 420      # ok
bestaetige "Skript fertigstellen?"
printf 'bind "k" "say Gr\xfc\xdfe an alle"\r\n' >>"$erwartet/wolfconfig_mp.cfg"
gleich wolfconfig_mp.cfg

# --- name change with three names; the cycle key F1 is bound by the game
# already, and the player keeps it
startknopf "$start" 2   # cmd_name
namen=$(fenster Namenswechselscript "UTILITY|NORMAL")
klick "$namen" 3720 1080 1095 255    # Option3
i=0
for name in Alpha Bravo Charlie; do
    klick "$namen" 120 $((120 + 480 * i)) 3375 285
    schreibe "$namen" "$name"
    i=$((i + 1))
done
klick "$namen" 3120 2880 1455 255    # taste1 in Frame1
fange F1 bound                       # "bind F1" is there already: keep the key
klick "$namen" 3120 3360 1455 255    # taste2 in Frame1
fange F6
klick "$namen" 240 3960 2055 375     # ok
bestaetige "Skript fertigstellen?"

{
    printf 'set name1 "set nametg vstr name2; echo Namechange to ^3Alpha^1 ?; set OK exec bindnam1.cfg"\r\n'
    printf 'set name2 "set nametg vstr name3; echo Namechange to ^3Bravo^1 ?; set OK exec bindnam2.cfg"\r\n'
    printf 'set name3 "set nametg vstr name1; echo Namechange to ^3Charlie^1 ?; set OK exec bindnam3.cfg"\r\n'
    printf 'set nametg "vstr name1"\r\n'
} >"$erwartet/bindnam.cfg"
printf 'name "Alpha"\r\n' >"$erwartet/bindnam1.cfg"
printf 'name "Bravo"\r\n' >"$erwartet/bindnam2.cfg"
printf 'name "Charlie"\r\n' >"$erwartet/bindnam3.cfg"
printf '\r\nbind "F1" "vstr nametg"\r\nbind "F6" "vstr OK"\r\n' >>"$erwartet/wolfconfig_mp.cfg"
for datei in bindnam.cfg bindnam1.cfg bindnam2.cfg bindnam3.cfg wolfconfig_mp.cfg autoexec.cfg bindalias_rtcw.cfg; do
    gleich "$datei"
done
[ ! -e "$spiel/bindnam4.cfg" ] || fehler "bindnam4.cfg written for three names"

beende_programm "$start"
echo "end to end: first run, normal start, weapon, chat and name scripts all wrote the expected bytes"
