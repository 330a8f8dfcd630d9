#!/usr/bin/env bash
# The Debian package end to end: cpack builds it from the build folder;
# lintian finds no error in it, and its AppStream metadata and menu entry
# validate; dpkg installs it into a scratch root; the installed program runs
# as an ordinary user on Xvfb through a first run and a normal start, keeps
# its settings in that user's configuration folder and writes nothing under
# usr/; dpkg removes it again without a trace.
#
#   paket.sh BUILD_FOLDER SCREENSHOT_FOLDER APP_ID VERSION
# Exit code 77 (skipped) where no dpkg is, or where root cannot switch to an
# ordinary user.
set -euo pipefail

bauordner=$1
fotos=$2
kennung=$3
version=$4

for werkzeug in dpkg dpkg-deb; do
    command -v "$werkzeug" >/dev/null || { echo "SKIP: no $werkzeug: not a Debian system"; exit 77; }
done

# Run as root, the program runs as the user nobody; run as anyone else, as that user.
als_nutzer=()
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "SKIP: setpriv (util-linux) is missing, so the user cannot be switched"; exit 77; }
    nutzer=$(id -u nobody 2>/dev/null) && gruppe=$(id -g nobody 2>/dev/null) ||
        { echo "SKIP: there is no user nobody to run as"; exit 77; }
    als_nutzer=(setpriv --reuid="$nutzer" --regid="$gruppe" --clear-groups)
    "${als_nutzer[@]}" true 2>/dev/null || { echo "SKIP: setpriv cannot switch to the user nobody here"; exit 77; }
else
    nutzer=$(id -u)
    gruppe=$(id -g)
fi

arbeit=$(mktemp -d)
chmod 755 "$arbeit"
wurzel=$arbeit/wurzel       # the scratch root that dpkg installs into
heim=$arbeit/heim           # the player's home folder
spiel=$arbeit/spiel/main    # the game directory
mkdir -p "$wurzel/var/lib/dpkg/info" "$wurzel/var/lib/dpkg/updates" "$heim" "$spiel" "$arbeit/laufzeit"
touch "$wurzel/var/lib/dpkg/status" "$wurzel/var/lib/dpkg/available"
chmod 700 "$arbeit/laufzeit"
. "$(dirname "$0")/xsitzung.sh"
. "$(dirname "$0")/programmschritte.sh"

schritt "building the package with cpack"
(cd "$bauordner" && cpack -G DEB -B "$arbeit/paket" >"$arbeit/cpack.log" 2>&1) ||
    { cat "$arbeit/cpack.log"; fehler "cpack failed"; }
pakete=("$arbeit"/paket/quorvelrtcw_*.deb)
[ ${#pakete[@]} -eq 1 ] && [ -f "${pakete[0]}" ] || fehler "cpack made no single package: ${pakete[*]}"
deb=${pakete[0]}

schritt "lintian"
# Errors fail; the rest is shown.
lintian --fail-on error "$deb" || fehler "lintian found an error"

schritt "the package's fields"
abhaengig=$(dpkg-deb -f "$deb" Depends)
for bibliothek in libc6 libqt6widgets6 libqt6gui6 libqt6core6 libx11-6; do
    grep -Eq "(^|, )$bibliothek( |,|$)" <<<"$abhaengig" || fehler "Depends lacks $bibliothek: $abhaengig"
done
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fehler "the package is not in the section utils"

schritt "installing the package into a scratch root with dpkg"
# The scratch root holds no other package: the dependencies are the system's.
dpkg --root="$wurzel" --force-depends --log="$arbeit/dpkg.log" -i "$deb" >"$arbeit/dpkg.out" 2>&1 ||
    { cat "$arbeit/dpkg.out"; fehler "dpkg could not install the package"; }
usr=$wurzel/usr
[ -x "$usr/bin/QuorvelRTCW" ] || fehler "no executable in usr/bin"
for datei in catalogs/Deutsch.txt catalogs/Englisch.txt bindalias_rtcw.cfg; do
    cmp -s "$bauordner/$datei" "$usr/share/quorvelrtcw/$datei" || fehler "usr/share/quorvelrtcw/$datei missing or changed"
done
for seite in 16 22 24 32 48 64 128 256; do
    bild=$usr/share/icons/hicolor/${seite}x$seite/apps/quorvelrtcw.png
    [ "$(identify -format '%m %wx%h' "$bild" 2>/dev/null)" = "PNG ${seite}x$seite" ] || fehler "no ${seite}x$seite icon"
done
[ -s "$usr/share/man/man6/QuorvelRTCW.6.gz" ] || fehler "no manual page"

schritt "the menu entry and the AppStream metadata validate"
eintrag=$usr/share/applications/$kennung.desktop
desktop-file-validate "$eintrag" || fehler "the menu entry does not validate"
grep -qx "Exec=QuorvelRTCW" "$eintrag" && grep -qx "Icon=quorvelrtcw" "$eintrag" ||
    fehler "the menu entry does not name the program and the icon by name"
appstreamcli validate --no-net "$usr/share/metainfo/$kennung.metainfo.xml" || fehler "the AppStream metadata does not validate"

# What the install laid out, with sizes, times and modes: the program must change none of it.
bestand() { (cd "$wurzel" && find usr -printf '%p %s %T@ %m %u\n' | sort); }
bestand >"$arbeit/usr_vorher"

# The game directory as the game leaves it, the player's.
printf 'seta name "Spieler"\n' >"$spiel/autoexec.cfg"
printf 'bind TAB "+scores"\n' >"$spiel/wolfconfig_mp.cfg"
chown -R "$nutzer:$gruppe" "$heim" "$arbeit/spiel" "$arbeit/laufzeit"

schritt "starting the X server with the German keyboard layout"
starte_xserver

# The installed program as the player, in the game directory, with the
# player's own home folder and no XDG_CONFIG_HOME: the default applies.
starte_programm() {
    (cd "$spiel" && exec "${als_nutzer[@]}" env -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME HOME="$heim" \
        XDG_RUNTIME_DIR="$arbeit/laufzeit" "$usr/bin/QuorvelRTCW" >>"$arbeit/programm.log" 2>&1) &
    programmpid=$!
}

schritt "first run of the installed program as an ordinary user"
starte_programm
erster_start
einstellungen=$heim/.config/quorvelrtcw/quorvel_rtcw.cfg
warte "the settings file in the player's configuration folder" test -s "$einstellungen"
printf '%s/\r\n0\r\nDeutsch.txt\r\n' "$spiel" >"$arbeit/erwartet.cfg"
cmp -s "$arbeit/erwartet.cfg" "$einstellungen" ||
    { od -c "$einstellungen" | tail -n 5; fehler "the settings file holds something else"; }
[ "$(stat -c '%a %u' "$heim/.config/quorvelrtcw")" = "700 $nutzer" ] ||
    fehler "the configuration folder is not the player's alone: $(stat -c '%a %u' "$heim/.config/quorvelrtcw")"
cmp -s "$usr/share/quorvelrtcw/bindalias_rtcw.cfg" "$spiel/bindalias_rtcw.cfg" ||
    fehler "the alias file in the game directory is not the installed one"
beende_programm

schritt "normal start: the settings are read back"
starte_programm
startfenster "QuorvelRTCW V$version"
beende_programm

schritt "nothing written under usr/"
bestand >"$arbeit/usr_nachher"
diff "$arbeit/usr_vorher" "$arbeit/usr_nachher" || fehler "the program changed something under usr/"

schritt "removing the package with dpkg"
dpkg --root="$wurzel" --log="$arbeit/dpkg.log" --purge quorvelrtcw >"$arbeit/dpkg.out" 2>&1 ||
    { cat "$arbeit/dpkg.out"; fehler "dpkg could not remove the package"; }
rest=$(find "$usr" -not -type d 2>/dev/null || true)
[ -z "$rest" ] || fehler "the removal left files behind: $rest"
echo "package built, checked, installed, run as user $nutzer and removed"
