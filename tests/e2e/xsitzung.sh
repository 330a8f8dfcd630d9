# A private X server (Xvfb) for driving the program with real X input events
# through xdotool, deterministically: the keyboard map is German from the
# start and never changes, every call of an X tool ends within a time limit,
# every wait watches a condition with a time limit, and a failure names its
# step and leaves a screenshot. Sourced by the end-to-end scripts, which set
# $arbeit (a private work folder) and $fotos (the screenshot folder) first.

frist=${QUORVEL_FRIST:-30}   # seconds that any one wait may take
werkzeugfrist=10             # seconds that any one call of an X tool may take

# Every X tool through timeout, so that no call can block the test; a call cut
# off counts as failed.
for werkzeug in xdotool xprop xwininfo import setxkbmap xkbcomp; do
    eval "$werkzeug() { timeout \"\$werkzeugfrist\" $werkzeug \"\$@\"; }"
done

schritt="setting up"
schritt() {
    schritt=$1
    echo "--- $schritt ($SECONDS s)"
}

xserver=""
programmpid=""
hilfsprozesse=()   # further processes of the test, ended before the X server

# A process that has not ended yet.
laeuft() { kill -0 "$1" 2>/dev/null && [ "$(ps -o stat= -p "$1")" != Z ]; }

# Ends a process: politely, then for certain after $werkzeugfrist seconds.
beende() {
    local pid=$1 ende=$((SECONDS + werkzeugfrist))
    kill "$pid" 2>/dev/null || return 0
    while laeuft "$pid"; do
        [ $SECONDS -lt $ende ] || { kill -KILL "$pid" 2>/dev/null; break; }
        sleep 0.1
    done
    wait "$pid" 2>/dev/null || true
}

aufraeumen() {
    local rc=$?
    if [ $rc -ne 0 ]; then
        echo "FAILED in step: $schritt" >&2
        if [ -n "${DISPLAY:-}" ] && import -window root "$fotos/fehler.png" 2>/dev/null; then
            echo "screenshot of the screen: $fotos/fehler.png" >&2
        fi
        echo "--- program output"
        cat "$arbeit/programm.log" 2>/dev/null || true
    fi
    [ -z "$programmpid" ] || beende "$programmpid"
    local pid
    for pid in "${hilfsprozesse[@]}"; do beende "$pid"; done
    [ -z "$xserver" ] || beende "$xserver"
    rm -rf "$arbeit"
    exit $rc
}
trap aufraeumen EXIT
mkdir -p "$fotos"
rm -f "$fotos/fehler.png"

fehler() {
    echo "FAILED: $*" >&2
    exit 1
}

# warte WHAT COMMAND...: runs COMMAND until it succeeds, at most $frist seconds.
warte() {
    local was=$1
    shift
    local ende=$((SECONDS + frist))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $ende ] || fehler "waited ${frist}s for $was"
        sleep 0.1
    done
}

# The X server, on a display number of its own choosing, with the German
# keyboard layout (without dead keys), so that every character a test types
# has a key of its own and xdotool never remaps a key while the program runs.
# Without -noreset the server would reset, and drop that map, whenever its
# last client disconnects. Its screen is $bildschirm pixels large.
bildschirm=${bildschirm:-1280x1024}
starte_xserver() {
    Xvfb -displayfd 3 -noreset -screen 0 "${bildschirm}x24" -nolisten tcp 3>"$arbeit/anzeige" 2>"$arbeit/xvfb.log" &
    xserver=$!
    warte "the X server" test -s "$arbeit/anzeige"
    export DISPLAY=":$(head -n 1 "$arbeit/anzeige")"
    setxkbmap -layout de -variant nodeadkeys
    local karte
    karte=$(xkbcomp "$DISPLAY" - 2>/dev/null)
    for zeichen in adiaeresis odiaeresis udiaeresis Adiaeresis Odiaeresis Udiaeresis ssharp; do
        grep -qw "$zeichen" <<<"$karte" || fehler "the keyboard map has no key for $zeichen"
    done
}

# A window manager (openbox, without session management) on the X server, so
# that windows get frames, title-bar boxes and the focus as on a desktop.
# Waits until it manages the screen.
wm_da() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
starte_fenstermanager() {
    openbox --sm-disable >"$arbeit/openbox.log" 2>&1 &
    hilfsprozesse+=($!)
    warte "the window manager" wm_da
}
# What the window manager lets the player do with a window
# (_NET_WM_ALLOWED_ACTIONS, one action a line: RESIZE, MAXIMIZE_HORZ, ...).
erlaubt() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -o '_NET_WM_ACTION_[A-Z_]*' | sed 's/_NET_WM_ACTION_//'; }

muster() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.^$*+?(){}|/]/\\&/g')"; }

# The visible window of exactly that title and kind (DIALOG for message boxes
# and the capture window, NORMAL, UTILITY for tool windows; a regex); prints
# its id.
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
# The visible list of an open menu: a window of the program that the window
# manager does not handle; prints its id.
menueliste_da() {
    local id
    for id in $(xdotool search --onlyvisible --class '^QuorvelRTCW$' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && {
            echo "$id"
            return 0
        }
    done
    return 1
}
menueliste() {
    warte "the list of a menu" menueliste_da
    menueliste_da
}
sichtbar() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
weg() { warte "window $1 to close" eval "! sichtbar $1"; }
breite() { xwininfo -id "$1" | sed -n 's/^ *Width: //p'; }
hoehe() { xwininfo -id "$1" | sed -n 's/^ *Height: //p'; }

# A click on the middle of a control given in twips (left, top, width, height),
# plus an offset in pixels for what lies above the client area's controls.
klick() {
    local id=$1 links=$2 oben=$3 breite=$4 hoehe=$5 versatz=${6:-0}
    xdotool windowraise "$id"
    xdotool mousemove --window "$id" $(((links + breite / 2) / 15)) $((versatz + (oben + hoehe / 2) / 15)) click 1
}
# The window gets the input focus; keys sent through XTest then go to it.
hat_fokus() { [ "$(xdotool getwindowfocus -f)" = "$1" ]; }
fokus_auf() {
    xdotool windowfocus "$1"
    warte "the input focus on window $1" hat_fokus "$1"
}
tasten() {
    local id=$1
    shift
    fokus_auf "$id"
    xdotool key --delay 40 "$@"
}
# Types into the window's focused control. Only characters that the German
# layout has on a key of their own, at most with Shift.
tippe() {
    local id=$1 text=$2
    [[ $text =~ ^[A-Za-z0-9\ .,_äöüÄÖÜß-]*$ ]] || fehler "a character of \"$text\" has no key of its own"
    fokus_auf "$id"
    LC_ALL=C.UTF-8 xdotool type --delay 40 "$text"
}
# Replaces the text of the window's focused text box.
schreibe() {
    tasten "$1" ctrl+a
    tippe "$1" "$2"
}
# Answers a message box with Return (its default button) and waits until it is gone.
bestaetige() {
    local id
    id=$(fenster "$1" DIALOG)
    tasten "$id" Return
    weg "$id"
}
# Answers a message box with Esc (No, or Cancel) and waits until it is gone.
verneine() {
    local id
    id=$(fenster "$1" DIALOG)
    tasten "$id" Escape
    weg "$id"
}
# The window manager has framed the window (and says how).
gerahmt() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q ' = '; }
# The window and its frame lie wholly on the screen.
auf_dem_schirm() {
    local id=$1 x y b h links rechts oben unten
    x=$(xwininfo -id "$id" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$(xwininfo -id "$id" | sed -n 's/^ *Absolute upper-left Y: *//p')
    b=$(breite "$id")
    h=$(hoehe "$id")
    read -r links rechts oben unten < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
    local schirm_b=${bildschirm%x*} schirm_h=${bildschirm#*x}
    [ $((x - links)) -ge 0 ] && [ $((y - oben)) -ge 0 ] &&
        [ $((x + b + rechts)) -le "$schirm_b" ] && [ $((y + h + unten)) -le "$schirm_h" ] || {
        echo "window $id: ${b}x$h at $x,$y, frame $links $rechts $oben $unten, screen $bildschirm" >&2
        return 1
    }
}
