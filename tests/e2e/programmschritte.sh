# Steps through the program's own windows, shared by the end-to-end scripts.
# Sourced after xsitzung.sh; a script sets $spiel (the game directory, which
# holds autoexec.cfg) and starts the program itself, leaving its process id
# in $programmpid.

# The start window's buttons lie below its menu bar, in one column; the menu
# bar's height is what the window has above its client area.
startfenster() {
    start=$(fenster "$1" NORMAL)
    menue=$(($(hoehe "$start") - 4470 / 15))
}
startknopf() { klick "$start" 120 $((120 + 480 * $1)) 1815 375 "$menue"; }

# The first run in German, the program started in the game directory: the
# lists of the directory window open at the current directory, where the
# player picks autoexec.cfg; the program adds its exec line and installs the
# alias file, and the start window shows.
erster_start() {
    local sprache verzeichnis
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
}

beende_programm() {
    klick "$start" 120 3960 1815 375 "$menue"   # cmd_beenden
    bestaetige QuorvelRTCW
    programm_zu_ende
}

# Waits until the program has ended, with exit code 0.
programm_zu_ende() {
    warte "the program to end" eval "! laeuft $programmpid"
    local rc=0
    wait "$programmpid" || rc=$?
    programmpid=""
    [ $rc -eq 0 ] || fehler "the program ended with exit code $rc"
}
