#!/usr/bin/env bash
# QuorvelRTCW --binds without a display: the game's picture of its keys for a
# game folder, on standard output, and exit 2 with a message for a missing
# folder. The program runs from a folder of its own, so that its settings are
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

lauf() { env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$arbeit/config" HOME="$arbeit" "$arbeit/bin/QuorvelRTCW" "$@"; }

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

schritt "--help names --binds"
lauf --help | grep -q -- "--binds" || fehlschlag "--help"
echo "all steps passed"
