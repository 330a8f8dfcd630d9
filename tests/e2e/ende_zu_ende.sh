#!/usr/bin/env bash
# The installed program end to end on a real X server (Xvfb), driven with real
# X input events (xdotool through XTest): a first run in German, a normal
# start, a weapon script whose key is sent by its X keycode, a chat script with
# umlauts, the name-change script with three names, the editor loading,
# changing and saving the game's config, the settings window switching to
# English, and a normal start in English with a script whose key is then found
# marked in the key-bindings window and removed. Every file is checked byte for
# byte.
# Screenshots of the start window and of a script window are left in the
# folder given, and one of the screen when a step fails.
#
#   ende_zu_ende.sh CMAKE BUILD_FOLDER SCREENSHOT_FOLDER
set -euo pipefail

cmake=$1
bauordner=$2
fotos=$3

arbeit=$(mktemp -d)
programm=$arbeit/programm
spiel=$arbeit/spiel/main
erwartet=$arbeit/erwartet
mkdir -p "$spiel" "$erwartet" "$arbeit/laufzeit" "$arbeit/heim"
chmod 700 "$arbeit/laufzeit"
. "$(dirname "$0")/xsitzung.sh"

# One key capture: the capture window opens, takes the key and closes. With
# "bound" the key is bound in the game's config already: the window asks
# whether to keep it as it closes, and the player keeps it. The window's
# title is the catalog's: $fangtitel.
fangtitel=Tasteneingabe
fange() {
    local id
    id=$(fenster "$fangtitel" DIALOG)
    tasten "$id" "$1"
    [ "${2:-}" != bound ] || bestaetige QuorvelRTCW
    weg "$id"
}

# A file holds exactly the expected bytes; the program may still be writing
# it just after the answer that started the write. FOLDER is the game
# directory unless given.
gleich() {
    local name=$1 ordner=${2:-$spiel} ende=$((SECONDS + frist))
    until cmp -s "$erwartet/$name" "$ordner/$name"; do
        [ $SECONDS -lt $ende ] || break
        sleep 0.1
    done
    cmp -s "$erwartet/$name" "$ordner/$name" && return 0
    echo "--- expected $name"; od -c "$erwartet/$name" | tail -n 12
    echo "--- found"; od -c "$ordner/$name" 2>/dev/null | tail -n 12
    fehler "$name differs"
}

# The program runs in the game directory, with a home folder of its own.
starte_programm() {
    (cd "$spiel" && exec env -u QT_QPA_PLATFORM HOME="$arbeit/heim" \
        "$programm/QuorvelRTCW" >>"$arbeit/programm.log" 2>&1) &
    programmpid=$!
}
beende_programm() {
    klick "$start" 120 3960 1815 375 "$menue"   # cmd_beenden
    bestaetige QuorvelRTCW
    warte "the program to end" eval "! laeuft $programmpid"
    local rc=0
    wait "$programmpid" || rc=$?
    programmpid=""
    [ $rc -eq 0 ] || fehler "the program ended with exit code $rc"
}

# The start window's buttons lie below its menu bar, in one column; the menu
# bar's height is what the window has above its client area.
startfenster() {
    start=$(fenster "$1" NORMAL)
    menue=$(($(hoehe "$start") - 4470 / 15))
}
startknopf() { klick "$start" 120 $((120 + 480 * $1)) 1815 375 "$menue"; }

# Opens the start window's menu mnu_Datei; its list is $liste, as wide as its
# widest caption needs.
oeffne_menue() {
    xdotool mousemove --window "$start" 10 $((menue / 2)) click 1
    liste=$(menueliste)
}
# Chooses the first item of the open list, mnu_einstellungen.
einstellungen_waehlen() {
    xdotool key --delay 40 Down Return
    weg "$liste"
}

schritt "installing the program into a folder of its own"
"$cmake" --install "$bauordner" --prefix "$programm" >/dev/null
[ -x "$programm/QuorvelRTCW" ] || fehler "no executable in the installed folder"

# The game directory as the game leaves it: LF line ends.
printf 'seta name "Spieler"\nseta cl_maxpackets "30"\n' >"$spiel/autoexec.cfg"
printf 'bind TAB "+scores"\nbind F1 "vote yes"\nbind F2 "vote no"\nseta r_gamma "1.3"\n' >"$spiel/wolfconfig_mp.cfg"
cp "$spiel/autoexec.cfg" "$spiel/wolfconfig_mp.cfg" "$erwartet/"

schritt "starting the X server with the German keyboard layout"
starte_xserver
export XDG_RUNTIME_DIR=$arbeit/laufzeit

schritt "first run in German"
# The lists of the directory window open at the program's current directory,
# the game directory.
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
startfenster QuorvelRTCW

printf '%s/\r\n0\r\nDeutsch.txt\r\n' "$spiel" >"$erwartet/quorvel_rtcw.cfg"
gleich quorvel_rtcw.cfg "$programm"
printf '\r\nexec "bindalias_rtcw.cfg"\r\n' >>"$erwartet/autoexec.cfg"
cp "$programm/bindalias_rtcw.cfg" "$erwartet/"
gleich autoexec.cfg
gleich bindalias_rtcw.cfg
gleich wolfconfig_mp.cfg
beende_programm

schritt "normal start: no question, no message, no write"
# Every question and message of the start comes before the start window shows.
touch "$arbeit/vor_dem_start"
starte_programm
startfenster "QuorvelRTCW V0.4.0"
offen=$(xdotool search --onlyvisible --name . | wc -l)
[ "$offen" -eq 1 ] || fehler "the normal start showed $offen windows"
[ -z "$(find "$spiel" "$programm" -newer "$arbeit/vor_dem_start")" ] || fehler "the normal start wrote a file"
import -window "$start" "$fotos/startfenster.png"

schritt "weapon script on the key right of P"
# The key is sent by its X keycode, 34; the German layout names it "ü".
startknopf 1   # cmd_waffen
waffen=$(fenster Waffenscripte UTILITY)
klick "$waffen" 1680 2040 1215 255   # tastenbelegung
fange 34
klick "$waffen" 120 2520 1170 435    # ok
bestaetige "Script erstellen?"
printf '\r\nbind "\xfc" "vstr primaertogk"\r\n' >>"$erwartet/wolfconfig_mp.cfg"
gleich wolfconfig_mp.cfg

schritt "chat script with umlauts to all players on the key k"
startknopf 4   # cmd_chat
chat=$(fenster "Chatscripte generieren" UTILITY)
klick "$chat" 105 420 6630 330       # text
schreibe "$chat" "Grüße an Jäger und Köche, Öl und Übung"
klick "$chat" 3480 855 1455 255      # tastenbelegung
fange k
import -window "$chat" "$fotos/chatscripte.png"
klick "$chat" 240 1320 2115 420      # ok
bestaetige "Skript fertigstellen?"
printf 'bind "k" "say Gr\xfc\xdfe an J\xe4ger und K\xf6che, \xd6l und \xdcbung"\r\n' >>"$erwartet/wolfconfig_mp.cfg"
gleich wolfconfig_mp.cfg

schritt "name-change script with three names"
# The cycle key F1 is bound by the game already, and the player keeps it.
startknopf 2   # cmd_name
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

schritt "editor: the game's config loaded with Ctrl+W, a line added, saved with Ctrl+S"
# The box shows the game's LF lines and the program's CR LF lines alike and
# hands every line back with CR LF; the empty line between the blocks goes.
startknopf 7   # cmd_editor
editor=$(fenster "Minieditor - autoexec.cfg" NORMAL)
tasten "$editor" ctrl+w
fenster "Minieditor - wolfconfig_mp.cfg" NORMAL >/dev/null
tasten "$editor" ctrl+End Return
tippe "$editor" "seta cl_maxpackets 100"
tasten "$editor" ctrl+s
bestaetige "Datei speichern?"
{
    printf 'bind TAB "+scores"\r\nbind F1 "vote yes"\r\nbind F2 "vote no"\r\nseta r_gamma "1.3"\r\n\r\n'
    printf 'bind "\xfc" "vstr primaertogk"\r\n'
    printf 'bind "k" "say Gr\xfc\xdfe an J\xe4ger und K\xf6che, \xd6l und \xdcbung"\r\n'
    printf 'bind "F1" "vstr nametg"\r\nbind "F6" "vstr OK"\r\n'
    printf 'seta cl_maxpackets 100\r\n'
} >"$erwartet/wolfconfig_mp.cfg"
gleich wolfconfig_mp.cfg
gleich autoexec.cfg

schritt "settings window: the language switched to English"
oeffne_menue
deutsch=$(breite "$liste")
einstellungen_waehlen
einstellungen=$(fenster Einstellungen "NORMAL|DIALOG")
weg "$editor"                         # opening the settings closes the editor
klick "$einstellungen" 360 720 1215 255    # opt_spr_englisch in Frame2
klick "$einstellungen" 120 2280 975 375    # cmd_ok
weg "$einstellungen"
# The layout is written as a number item, between blanks.
printf '%s/\r\n 0 \r\nEnglisch.txt\r\n' "$spiel" >"$erwartet/quorvel_rtcw.cfg"
gleich quorvel_rtcw.cfg "$programm"
oeffne_menue
englisch=$(breite "$liste")
[ "$englisch" -ne "$deutsch" ] || fehler "the start window's menu kept its German captions"
einstellungen_waehlen
einstellungen=$(fenster Settings "NORMAL|DIALOG")   # the window's caption from the English catalog
klick "$einstellungen" 1320 2280 975 375   # cmd_abbruch
weg "$einstellungen"
beende_programm

schritt "normal start in English"
starte_programm
startfenster "QuorvelRTCW V0.4.0"
oeffne_menue
[ "$(breite "$liste")" -eq "$englisch" ] || fehler "the start window's menu is not in English after a new start"
xdotool key Escape
weg "$liste"

schritt "key bindings: the window follows a script, finds its key marked and removes it"
oeffne_menue
xdotool key --delay 40 Down Down Return   # the second item, Key bindings
weg "$liste"
belegung=$(fenster "Key bindings" NORMAL)
# The program's own keys are green (8FD68A), as the legend's square above the
# picture. The lowest green pixel row is the bottom edge of the lowest such
# key: k, until the script binds c, one row further down.
unterstes_gruen() {
    xdotool windowraise "$belegung"
    import -window "$belegung" "$arbeit/belegung.png" 2>/dev/null || return 1
    convert "$arbeit/belegung.png" txt:- | grep -i '#8FD68A' | sed 's/^\([0-9]*\),\([0-9]*\):.*/\1 \2/' >"$arbeit/gruen"
    awk '{ if ($2 > y) { y = $2; n = 0; s = 0 } if ($2 == y) { n++; s += $1 } } END { if (n) print int(s / n), y }' \
        "$arbeit/gruen"
}
gruen_unter() { read -r _ y < <(unterstes_gruen) && [ "$y" -gt "$1" ]; }
gruen_bis() { read -r _ y < <(unterstes_gruen) && [ "$y" -le "$1" ]; }
warte "the program's keys marked" gruen_unter 0
read -r _ k_unten < <(unterstes_gruen)

fangtitel="Key input"
startknopf 6   # cmd_andere
andere=$(fenster "Other scripts" UTILITY)
klick "$andere" 1680 1200 1215 255   # tastenbelegung
fange c
klick "$andere" 105 1560 1170 435    # ok: the respawn point, opt_spawn
bestaetige "Create script?"
cp "$erwartet/wolfconfig_mp.cfg" "$erwartet/vor_dem_script"
printf 'bind "c" "vstr spawtogg"\r\n' >>"$erwartet/wolfconfig_mp.cfg"
gleich wolfconfig_mp.cfg
warte "the key c marked as the program's own" gruen_unter $((k_unten + 5))
cp "$arbeit/belegung.png" "$fotos/belegung.png"
read -r x y < <(unterstes_gruen)
xdotool windowraise "$belegung"
xdotool mousemove --window "$belegung" "$x" $((y - 4)) click 1
tasten "$belegung" Delete
bestaetige "Key bindings"   # the question shows the line; Yes is its default
cp "$erwartet/vor_dem_script" "$erwartet/wolfconfig_mp.cfg"
gleich wolfconfig_mp.cfg
warte "the key c free again" gruen_bis "$k_unten"
tasten "$belegung" Escape
weg "$belegung"
beende_programm
gleich quorvel_rtcw.cfg "$programm"
gleich wolfconfig_mp.cfg
gleich autoexec.cfg
echo "end to end: first run, normal start, weapon, chat and name scripts, editor, settings and the removal of a bind all wrote the expected bytes"
