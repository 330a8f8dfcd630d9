#!/usr/bin/env bash
# QuorvelRTCW --binds without a display: the game's picture of its keys for a
# game folder, on standard output, four fields a line in UTF-8 whatever the
# game's files hold, read back field by field; the exit codes and messages of
# a wrong command line, a missing folder, a file's path, a file of the start
# that cannot be read and a config too large, none of which may reach Qt's
# display. The program runs from a folder of its own, so that its settings are
# the test's.
set -euo pipefail
programm=$1
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir -p "$arbeit/bin" "$arbeit/config" "$arbeit/spiel"
cp "$programm" "$arbeit/bin/QuorvelRTCW"

schritt() { echo "step: $*"; }
fehlschlag() { echo "FAILED at step: $*" >&2; exit 1; }

printf 'unbindall\nbind , "itemprev"\nbind F1 "vote yes"\nbind SEMICOLON "+lookup"\nbind a "+moveleft"\n' \
    >"$arbeit/spiel/wolfconfig_mp.cfg"
printf 'exec mehr\r\n' >"$arbeit/spiel/autoexec.cfg"
printf 'set s "bind a weapnext"\nvstr s\nbind k "vstr primaertogk"\n' >"$arbeit/spiel/mehr.cfg"

lauf() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$arbeit/config" HOME="$arbeit" "$arbeit/bin/QuorvelRTCW" "$@"; }

schritt "--binds prints the keys sorted, with the file and line that set them"
ausgabe=$(lauf --binds "$arbeit/spiel") || fehlschlag "--binds exit code $?"
erwartet=$(printf ',\titemprev\twolfconfig_mp.cfg:2\tplayer\nF1\tvote yes\twolfconfig_mp.cfg:3\tplayer\nSEMICOLON\t+lookup\twolfconfig_mp.cfg:4\tplayer\na\tweapnext\tmehr.cfg:2\tplayer\nk\tvstr primaertogk\tmehr.cfg:3\town')
[ "$ausgabe" = "$erwartet" ] || { printf 'got:\n%s\nexpected:\n%s\n' "$ausgabe" "$erwartet" >&2; fehlschlag "--binds output"; }

schritt "a missing folder: a message on standard error and exit 2"
set +e
fehlertext=$(lauf --binds "$arbeit/fehlt" 2>&1 >/dev/null)
code=$?
set -e
[ "$code" -eq 2 ] || fehlschlag "missing folder gave exit $code"
[ -n "$fehlertext" ] || fehlschlag "missing folder gave no message"

schritt "no folder and no settings: exit 2"
set +e
lauf --binds >/dev/null 2>&1
code=$?
set -e
[ "$code" -eq 2 ] || fehlschlag "no settings gave exit $code"

# Runs the program with a time limit (a pipe must not make it wait); sets
# code, aus (standard output) and fehler (standard error).
laufe() {
    set +e
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$arbeit/config" HOME="$arbeit" \
        "$arbeit/bin/QuorvelRTCW" "$@" >"$arbeit/aus" 2>"$arbeit/fehler"
    code=$?
    set -e
    aus=$(cat "$arbeit/aus")
    fehler=$(cat "$arbeit/fehler")
}

schritt "hostile commands: four fields a line, UTF-8, each command read back whole"
mkdir -p "$arbeit/feindlich"
# Windows-1252 bytes, as the game's files hold them: a terminal's escape
# sequence, DEL and 0x01, backslashes before what looks like an escape, umlauts
# and the euro sign, two bytes that Windows-1252 leaves undefined, a tab; and
# the backslash key.
printf '%s\n' 'bind a "say '$'\x1b''[31mred'$'\x1b''[0m"' 'bind b "say '$'\x7f\x01''end"' \
    'bind c "say C:\x41\n\"' 'bind d "say Tsch'$'\xfc''ss '$'\x80''"' 'bind e "say '$'\x81\x9d''"' \
    'bind f "say a'$'\t''b"' 'bind \ "vstr x"' >"$arbeit/feindlich/wolfconfig_mp.cfg"
declare -A erwartet=(
    [a]=$'say \e[31mred\e[0m' [b]=$'say \x7f\x01end' [c]='say C:\x41\n\' [d]='say Tschüss €'
    [e]=$'say \x81\x9d' [f]=$'say a\tb' ['\']='vstr x')
laufe --binds "$arbeit/feindlich"
[ "$code" -eq 0 ] || fehlschlag "hostile commands: exit $code: $fehler"
iconv -f UTF-8 -t UTF-8 "$arbeit/aus" >/dev/null || fehlschlag "hostile commands: the output is no UTF-8"
[ "$(tr -d '\t\n' <"$arbeit/aus" | LC_ALL=C tr -d '\200-\377' | LC_ALL=C tr -dc '\000-\037\177' | wc -c)" -eq 0 ] ||
    fehlschlag "hostile commands: a control byte reached the output"
[ "$(wc -l <"$arbeit/aus")" -eq "${#erwartet[@]}" ] || fehlschlag "hostile commands: $(wc -l <"$arbeit/aus") lines"
while IFS= read -r zeile; do
    [ "$(awk -F'\t' '{ print NF }' <<<"$zeile")" -eq 4 ] || fehlschlag "hostile commands: not four fields: $zeile"
    taste=$(printf '%b' "$(cut -f1 <<<"$zeile")")
    befehl=$(printf '%b' "$(cut -f2 <<<"$zeile")")
    [ -n "${erwartet[$taste]+da}" ] || fehlschlag "hostile commands: an unknown key: $zeile"
    [ "$befehl" = "${erwartet[$taste]}" ] || fehlschlag "hostile commands: key $taste read back as $befehl"
done <"$arbeit/aus"

schritt "a wrong command line: a short usage on standard error and exit 2, before any display"
for aufruf in "--bogus" "--bind" "--binds $arbeit/spiel $arbeit/spiel" "--binds --bogus" "irgendwas" "-platform"; do
    # shellcheck disable=SC2086  # each case is its words
    laufe $aufruf
    [ "$code" -eq 2 ] || fehlschlag "'$aufruf' gave exit $code: $fehler"
    grep -q "^Usage: QuorvelRTCW" <<<"$fehler" || fehlschlag "'$aufruf' gave no usage: $fehler"
    [ -z "$aus" ] || fehlschlag "'$aufruf' printed on standard output"
done

schritt "the path of a file: a message that a folder is wanted, exit 2"
laufe --binds "$arbeit/spiel/wolfconfig_mp.cfg"
[ "$code" -eq 2 ] || fehlschlag "a file's path gave exit $code"
grep -q "not a folder" <<<"$fehler" || fehlschlag "a file's path: $fehler"

schritt "a file of the start that cannot be read: the other binds, the file named, exit 3"
mkdir -p "$arbeit/kaputt"
printf 'bind a "+moveleft"\n' >"$arbeit/kaputt/wolfconfig_mp.cfg"
mkdir "$arbeit/kaputt/autoexec.cfg"
laufe --binds "$arbeit/kaputt"
[ "$code" -eq 3 ] || fehlschlag "autoexec.cfg a folder gave exit $code"
[ "$aus" = "$(printf 'a\t+moveleft\twolfconfig_mp.cfg:1\tplayer')" ] || fehlschlag "autoexec.cfg a folder printed $aus"
grep -q "$arbeit/kaputt/autoexec.cfg" <<<"$fehler" || fehlschlag "autoexec.cfg a folder: $fehler"
rmdir "$arbeit/kaputt/autoexec.cfg"
printf 'exec rohr\nbind b "+moveright"\n' >"$arbeit/kaputt/autoexec.cfg"
mkfifo "$arbeit/kaputt/rohr.cfg"
laufe --binds "$arbeit/kaputt"
[ "$code" -eq 3 ] || fehlschlag "an exec'd pipe gave exit $code (124: it waited)"
[ "$(wc -l <<<"$aus")" -eq 2 ] || fehlschlag "an exec'd pipe printed $aus"
grep -q "$arbeit/kaputt/rohr.cfg" <<<"$fehler" || fehlschlag "an exec'd pipe: $fehler"

schritt "a config above 16 MiB: a message about --binds, exit 2"
truncate -s $((16 * 1024 * 1024 + 1)) "$arbeit/kaputt/wolfconfig_mp.cfg"
laufe --binds "$arbeit/kaputt"
[ "$code" -eq 2 ] || fehlschlag "a config too large gave exit $code"
grep -q -- "--binds reads" <<<"$fehler" && ! grep -qi "window" <<<"$fehler" || fehlschlag "a config too large: $fehler"

schritt "--help names --binds, its escapes and its exit codes"
lauf --help >"$arbeit/hilfe" || fehlschlag "--help"
for wort in "--binds" '\xNN' "Exit status" " 3 "; do
    grep -qF -- "$wort" "$arbeit/hilfe" || fehlschlag "--help does not say $wort"
done
echo "all steps passed"
