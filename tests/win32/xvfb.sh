#!/usr/bin/env bash
# A private X server for the tests under Wine, kept running from the first
# test to the last (a CTest fixture, as the wine server is), with a window
# manager (openbox): without one, Wine waits two seconds for the window
# manager at every window it hides.
#   xvfb.sh start FOLDER: Xvfb on a display number of its own choosing, which
#     FOLDER/anzeige holds once the server takes clients and openbox manages it
#   xvfb.sh ende FOLDER: openbox and the server end
#   xvfb.sh mit FOLDER COMMAND...: COMMAND with DISPLAY set to that server
#     when it runs (the tests are listed before it starts, without it)
# The server never resets (-noreset); every wait has a time limit.
set -euo pipefail
aktion=$1 ordner=$2
shift 2
frist=30

laeuft() { [ -s "$ordner/$1.pid" ] && kill -0 "$(cat "$ordner/$1.pid")" 2>/dev/null; }

# Ends the process of the pid file: politely, then for certain after ten seconds.
beende() {
    if laeuft "$1"; then
        local pid ende=$((SECONDS + 10))
        pid=$(cat "$ordner/$1.pid")
        kill "$pid" 2>/dev/null || true
        while kill -0 "$pid" 2>/dev/null; do
            [ $SECONDS -lt $ende ] || { kill -KILL "$pid" 2>/dev/null || true; break; }
            sleep 0.1
        done
    fi
    rm -f "$ordner/$1.pid"
}
beende_alles() {
    beende openbox
    beende xvfb
    rm -f "$ordner/anzeige"
}

# warte WHAT COMMAND...: runs COMMAND until it succeeds, at most $frist seconds.
warte() {
    local was=$1 ende=$((SECONDS + frist))
    shift
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $ende ] || { echo "waited ${frist}s for $was" >&2; beende_alles; exit 1; }
        sleep 0.1
    done
}
wm_da() { timeout 10 xprop -display ":$(head -n 1 "$ordner/anzeige.neu")" -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

case "$aktion" in
start)
    mkdir -p "$ordner"
    beende_alles
    rm -f "$ordner/anzeige.neu"
    # Nothing of the server may hold CTest's output open.
    Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp \
        3>"$ordner/anzeige.neu" </dev/null >"$ordner/xvfb.log" 2>&1 &
    echo $! >"$ordner/xvfb.pid"
    warte "Xvfb" test -s "$ordner/anzeige.neu"
    DISPLAY=":$(head -n 1 "$ordner/anzeige.neu")" openbox --sm-disable </dev/null >"$ordner/openbox.log" 2>&1 &
    echo $! >"$ordner/openbox.pid"
    warte "the window manager" wm_da
    mv "$ordner/anzeige.neu" "$ordner/anzeige"
    echo "Xvfb with openbox on :$(head -n 1 "$ordner/anzeige")"
    ;;
ende) beende_alles ;;
mit)
    if laeuft xvfb && [ -s "$ordner/anzeige" ]; then export DISPLAY=":$(head -n 1 "$ordner/anzeige")"; fi
    exec "$@"
    ;;
*)
    echo "usage: $0 start|ende|mit FOLDER [COMMAND...]" >&2
    exit 2
    ;;
esac
