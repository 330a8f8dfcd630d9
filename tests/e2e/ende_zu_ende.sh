#!/usr/bin/env bash
# The installed program end to end on a real X server (Xvfb), driven with real
# X input events (xdotool through XTest): a first run in German, a normal
# start, a weapon script whose key is sent by its X keycode, a chat script, a
# chat line with umlauts written in the spelling the game carries, the
# name-change script with three names, the editor loading, changing and
# saving the game's config, the window manager's frames of fixed and sizable
# windows, a write refused by Return while the game runs, the
# settings window switching to English, a normal start in English with a
# script whose key is then found marked in the key-bindings window and
# removed, and with the editor keeping typed text until the player saves it,
# a start at twice the scale whose key-bindings window lies wholly on the
# screen, and the game folder changed in the settings window, where Cancel
# writes nothing. All under a window manager (openbox), on a screen of
# 1280 x 800 pixels. Every file is checked byte for byte.
# Screenshots of the start window, of a script window and of the key-bindings
# window (at single and at twice the scale) are left in the folder given, and
# one of the screen when a step fails.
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
. "$(dirname "$0")/programmschritte.sh"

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

# The program runs in the game directory, with a home folder of its own, and
# sees the running programs of an empty process folder: a game running on
# this machine does not change what the test sees. Further variables of its
# environment may be given (QT_SCALE_FACTOR=2).
starte_programm() {
    mkdir -p "$arbeit/proc"
    (cd "$spiel" && exec env -u QT_QPA_PLATFORM HOME="$arbeit/heim" "$@" \
        "$programm/QuorvelRTCW" --prozesse="$arbeit/proc" >>"$arbeit/programm.log" 2>&1) &
    programmpid=$!
}
# A normal start: every question and message of the start comes before the
# start window shows, so the start window is the only window, and nothing in
# the folders given was written.
normaler_start() {
    touch "$arbeit/vor_dem_start"
    starte_programm
    startfenster "QuorvelRTCW V0.4.0"
    offen=$(xdotool search --onlyvisible --name . | wc -l)
    [ "$offen" -eq 1 ] || fehler "the normal start showed $offen windows"
    [ -z "$(find "$@" -newer "$arbeit/vor_dem_start")" ] || fehler "the normal start wrote a file"
}


# Opens the start window's menu mnu_Datei; its list is $liste, as wide as its
# widest caption needs. The window manager brings the start window to the
# front first: other windows may cover it.
oeffne_menue() {
    xdotool windowactivate --sync "$start"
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

# The game directory as the game leaves it: LF line ends, the comma key bound
# early (the conflict check must see every bind after it).
printf 'seta name "Spieler"\nseta cl_maxpackets "30"\n' >"$spiel/autoexec.cfg"
printf 'bind TAB "+scores"\nbind , "itemprev"\nbind F1 "vote yes"\nbind F2 "vote no"\nseta r_gamma "1.3"\n' >"$spiel/wolfconfig_mp.cfg"
cp "$spiel/autoexec.cfg" "$spiel/wolfconfig_mp.cfg" "$erwartet/"

schritt "starting the X server with the German keyboard layout"
bildschirm=1280x800   # every window must fit a screen of this size, also at twice the scale
starte_xserver
export XDG_RUNTIME_DIR=$arbeit/laufzeit

schritt "starting the window manager"
starte_fenstermanager

schritt "first run in German"
# The lists of the directory window open at the program's current directory,
# the game directory.
starte_programm
erster_start

printf '%s/\r\n0\r\nDeutsch.txt\r\n' "$spiel" >"$erwartet/quorvel_rtcw.cfg"
gleich quorvel_rtcw.cfg "$programm"
printf '\r\nexec "bindalias_rtcw.cfg"\r\n' >>"$erwartet/autoexec.cfg"
cp "$programm/bindalias_rtcw.cfg" "$erwartet/"
gleich autoexec.cfg
gleich bindalias_rtcw.cfg
gleich wolfconfig_mp.cfg
beende_programm

schritt "normal start: no question, no message, no write"
normaler_start "$spiel" "$programm"
import -window "$start" "$fotos/startfenster.png"

schritt "weapon script on the key right of P"
# The key is sent by its X keycode, 34. The game folder's config names no
# language and the desktop is German, so the player's game is the original
# German one, whose table names this key "=".
startknopf 1   # cmd_waffen
waffen=$(fenster Waffenscripte UTILITY)
klick "$waffen" 1680 2040 1215 255   # tastenbelegung
fange 34
klick "$waffen" 120 2520 1170 435    # ok
bestaetige "Script erstellen?"
printf '\r\nbind "=" "vstr primaertogk"\r\n' >>"$erwartet/wolfconfig_mp.cfg"
gleich wolfconfig_mp.cfg

# One chat line: its text typed into the box, its key captured, OK pressed
# and the question confirmed; with a file name, a screenshot of the window
# just before OK.
chatzeile() {
    klick "$chat" 105 420 6630 330       # text
    schreibe "$chat" "$1"
    klick "$chat" 3480 855 1455 255      # tastenbelegung
    fange "$2"
    [ -z "${3:-}" ] || import -window "$chat" "$3"
    klick "$chat" 240 1320 2115 420      # ok
    bestaetige "Skript fertigstellen?"
}

schritt "chat script to all players on the key k"
startknopf 4   # cmd_chat
chat=$(fenster "Chatscripte generieren" UTILITY)
chatzeile "Treffpunkt an der Bruecke, 2 Minuten - alle zusammen." k "$fotos/chatscripte.png"
printf 'bind "k" "say Treffpunkt an der Bruecke, 2 Minuten - alle zusammen."\r\n' >>"$erwartet/wolfconfig_mp.cfg"
gleich wolfconfig_mp.cfg

schritt "chat line with umlauts on the key l: the spelling the game carries, taken"
# The game reads umlauts as blanks; the program offers their spelling, and
# Yes (the default button) puts it into the box and writes it.
chatzeile "Grüße an Jäger und Köche, Öl und Übung" l
bestaetige "Zeichen nicht möglich"
printf 'bind "l" "say Gruesse an Jaeger und Koeche, Oel und Uebung"\r\n' >>"$erwartet/wolfconfig_mp.cfg"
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
fange F1 bound                       # "bind F1" is there already, after the comma key's line: keep the key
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
    printf 'bind TAB "+scores"\r\nbind , "itemprev"\r\nbind F1 "vote yes"\r\nbind F2 "vote no"\r\nseta r_gamma "1.3"\r\n\r\n'
    printf 'bind "=" "vstr primaertogk"\r\n'
    printf 'bind "k" "say Treffpunkt an der Bruecke, 2 Minuten - alle zusammen."\r\n'
    printf 'bind "l" "say Gruesse an Jaeger und Koeche, Oel und Uebung"\r\n'
    printf 'bind "F1" "vstr nametg"\r\nbind "F6" "vstr OK"\r\n'
    printf 'seta cl_maxpackets 100\r\n'
} >"$erwartet/wolfconfig_mp.cfg"
gleich wolfconfig_mp.cfg
gleich autoexec.cfg

schritt "window manager: fixed borders without maximise box, sizable ones with it"
# What the window manager allows follows the window's flags and sizes.
for id in "$start" "$waffen" "$chat" "$editor"; do
    ! erlaubt "$id" | grep -Eq '^(RESIZE|MAXIMIZE_HORZ|MAXIMIZE_VERT)$' ||
        fehler "window $id ($(xprop -id "$id" WM_NAME)) can be resized or maximised: $(erlaubt "$id" | xargs)"
    erlaubt "$id" | grep -qx CLOSE || fehler "window $id has no close box"
done
for aktion in RESIZE MAXIMIZE_HORZ MINIMIZE CLOSE; do
    erlaubt "$namen" | grep -qx "$aktion" || fehler "the name-change window does not allow $aktion"
done
xdotool windowactivate --sync "$editor"
import -window root "$fotos/fenstermanager.png"

schritt "game running: Return at its question writes nothing"
# The port's game client appears in the program's own process folder (the
# one --prozesse names): the game runs as far as the program can see. After
# the capture the focus is on OK, so Return goes on to the question; Return
# there means Yes, at the game's question No.
mkdir -p "$arbeit/proc/4242"
printf 'iowolfmp.x86_64\n' >"$arbeit/proc/4242/comm"
klick "$waffen" 1680 2040 1215 255   # tastenbelegung
fange j
tasten "$waffen" Return              # OK has the focus now
bestaetige "Script erstellen?"
bestaetige "Spiel läuft"             # its default button is No
# Once the game has ended the same OK writes the line: exactly once, so the
# answer above wrote nothing.
rm -r "$arbeit/proc/4242"
tasten "$waffen" Return
bestaetige "Script erstellen?"
printf '\r\nbind "j" "vstr primaertogk"\r\n' >>"$erwartet/wolfconfig_mp.cfg"
gleich wolfconfig_mp.cfg

schritt "settings window: the language switched to English"
oeffne_menue
deutsch=$(breite "$liste")
einstellungen_waehlen
einstellungen=$(fenster Einstellungen "NORMAL|DIALOG")
weg "$editor"                         # opening the settings closes the editor
klick "$einstellungen" 360 720 1215 255    # opt_spr_englisch in Frame2
klick "$einstellungen" 120 4920 975 375    # cmd_ok
weg "$einstellungen"
# The layout is written as a number item, between blanks.
printf '%s/\r\n 0 \r\nEnglisch.txt\r\n' "$spiel" >"$erwartet/quorvel_rtcw.cfg"
gleich quorvel_rtcw.cfg "$programm"
oeffne_menue
englisch=$(breite "$liste")
[ "$englisch" -ne "$deutsch" ] || fehler "the start window's menu kept its German captions"
einstellungen_waehlen
einstellungen=$(fenster Settings "NORMAL|DIALOG")   # the window's caption from the English catalog
klick "$einstellungen" 2400 4920 975 375   # cmd_abbruch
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
# The green pixels become white on black; the box around them gives the
# lowest row, and the middle of that row's green pixels is printed.
unterstes_gruen() {
    xdotool windowraise "$belegung"
    import -window "$belegung" "$arbeit/belegung.png" 2>/dev/null || return 1
    convert "$arbeit/belegung.png" -alpha off -fill black +opaque '#8FD68A' -fill white -opaque '#8FD68A' \
        "$arbeit/gruen.png" 2>/dev/null || return 1
    local b h y
    IFS='x+' read -r b h _ y < <(convert "$arbeit/gruen.png" -format '%@\n' info: 2>/dev/null)
    [ "${b:-0}" -gt 0 ] || return 1
    y=$((y + h - 1))
    convert "$arbeit/gruen.png" -crop "$(identify -format %w "$arbeit/gruen.png")x1+0+$y" +repage txt:- |
        grep -i '#FFFFFF' | awk -F, -v y="$y" '{ n++; s += $1 } END { if (n) print int(s / n), y }'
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

schritt "editor: typed text is not lost by Ctrl+A or by closing; Cancel keeps it, Save writes it"
# The caption marks unsaved text. Ctrl+A loads autoexec.cfg, not "select
# all": it asks first, and Esc (Cancel) keeps the text. Closing the window
# (Alt+F4 through the window manager) asks too: Esc keeps the window, Return
# (Save, its default) writes the file without a further question and closes.
startknopf 7   # cmd_editor
editor=$(fenster "Minieditor - autoexec.cfg" NORMAL)
tasten "$editor" ctrl+End Return
tippe "$editor" "seta cl_maxfps 125"
fenster "Minieditor - autoexec.cfg*" NORMAL >/dev/null
tasten "$editor" ctrl+a
verneine "Unsaved changes"
fenster "Minieditor - autoexec.cfg*" NORMAL >/dev/null
gleich autoexec.cfg
tasten "$editor" alt+F4
verneine "Unsaved changes"
sichtbar "$editor" || fehler "Cancel closed the editor"
gleich autoexec.cfg
tasten "$editor" alt+F4
bestaetige "Unsaved changes"
weg "$editor"
printf 'seta name "Spieler"\r\nseta cl_maxpackets "30"\r\n\r\nexec "bindalias_rtcw.cfg"\r\nseta cl_maxfps 125\r\n' \
    >"$erwartet/autoexec.cfg"
gleich autoexec.cfg
beende_programm
gleich quorvel_rtcw.cfg "$programm"
gleich wolfconfig_mp.cfg
gleich autoexec.cfg

schritt "key bindings at twice the scale: the window opens wholly on the screen"
# The menu opens by its access key (Alt+F, "File"), the window by the
# item's (K, "Key bindings"); at twice the scale the screen holds 640 x 400
# of the program's pixels.
starte_programm QT_SCALE_FACTOR=2
start=$(fenster "QuorvelRTCW V0.4.0" NORMAL)
tasten "$start" alt+f
liste=$(menueliste)
xdotool key k
weg "$liste"
belegung=$(fenster "Key bindings" NORMAL)
warte "the frame of the key-bindings window" gerahmt "$belegung"
auf_dem_schirm "$belegung" || fehler "the key-bindings window at twice the scale is not wholly on the screen"
import -window root "$fotos/belegung_massstab2.png"
tasten "$belegung" Escape
weg "$belegung"
tasten "$start" alt+F4              # the last window closes: the program ends
programm_zu_ende
gleich quorvel_rtcw.cfg "$programm"

schritt "settings window: another game folder; Cancel writes nothing into it, OK makes it ready"
# The port's folder in the home folder, which holds the game's config but no
# autoexec.cfg.
neu=$arbeit/heim/.wolf/main
mkdir -p "$neu"
printf 'seta name "Spieler"\n' >"$neu/wolfconfig_mp.cfg"
cp "$neu/wolfconfig_mp.cfg" "$erwartet/neu_wolfconfig_mp.cfg"
# Change... opens the directory window at the current game folder, $spiel
# ($arbeit/spiel/main): its folder list shows the way down from the root
# with that folder last and chosen, then its subfolders. The keys go from
# there to $neu: up two to $arbeit, down two to heim (erwartet, heim,
# laufzeit, proc, programm, spiel), to the last of heim's folders, .wolf, and
# down to main. Return opens the folder and presses OK, which takes no folder
# without the game's files and asks about autoexec.cfg in main; Yes only
# promises it.
neuer_spielordner() {
    oeffne_menue
    einstellungen_waehlen
    einstellungen=$(fenster Settings "NORMAL|DIALOG")
    klick "$einstellungen" 240 4320 1935 375   # cmd_spielordner in Frame3
    verzeichnis=$(fenster "Find the Wolfenstein/main folder" UTILITY)
    tasten "$verzeichnis" Tab           # from the drive list to the folder list
    tasten "$verzeichnis" Up Up Return
    tasten "$verzeichnis" Down Down Return
    tasten "$verzeichnis" End Return
    tasten "$verzeichnis" Down Return
    bestaetige "Create autoexec.cfg"
    weg "$verzeichnis"
}
nur_die_config() {
    [ "$(ls -A "$neu")" = wolfconfig_mp.cfg ] || fehler "Cancel wrote into the new folder: $(ls -A "$neu" | xargs)"
    cmp -s "$erwartet/neu_wolfconfig_mp.cfg" "$neu/wolfconfig_mp.cfg" || fehler "Cancel changed the new folder's config"
}
starte_programm
startfenster "QuorvelRTCW V0.4.0"
neuer_spielordner
nur_die_config
klick "$einstellungen" 2400 4920 975 375   # cmd_abbruch
weg "$einstellungen"
nur_die_config
gleich quorvel_rtcw.cfg "$programm"

neuer_spielordner
klick "$einstellungen" 120 4920 975 375    # cmd_ok
bestaetige QuorvelRTCW              # the exec line is added
bestaetige QuorvelRTCW              # the alias file is installed
weg "$einstellungen"
# The port's home folder: the port names the keys (5).
printf '%s/\r\n 5 \r\nEnglisch.txt\r\n' "$neu" >"$erwartet/quorvel_rtcw.cfg"
gleich quorvel_rtcw.cfg "$programm"
printf '\r\nexec "bindalias_rtcw.cfg"\r\n' >"$erwartet/neu_autoexec.cfg"
cmp -s "$erwartet/neu_autoexec.cfg" "$neu/autoexec.cfg" || fehler "autoexec.cfg of the new folder differs"
cmp -s "$programm/bindalias_rtcw.cfg" "$neu/bindalias_rtcw.cfg" || fehler "the alias copy of the new folder differs"
beende_programm

schritt "normal start with the new game folder: no question, no message, no write"
normaler_start "$neu" "$spiel" "$programm"
beende_programm
echo "end to end: first run, normal start, weapon, chat and name scripts, editor, the running game's question, settings, the removal of a bind and a new game folder all did what they promise"
