#!/usr/bin/env bash
# One wine server for a whole test run under Wine, so that each test starts in
# a fraction of a second instead of booting Wine anew (WINEPREFIX set):
#   wineserver.sh start WINE WINESERVER: the server kept running, the prefix
#     made the first time, Wine's services started
#   wineserver.sh ende WINE WINESERVER: the server and everything Wine started end
# Nothing Wine starts may hold the test run's output open, or CTest waits for it.
set -euo pipefail
aktion=$1 wine=$2 wineserver=$3
: "${WINEPREFIX:?}"

case "$aktion" in
start)
    # A server left over from listing the tests would end by itself a moment
    # later; the kept one replaces it.
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    "$wineserver" -w </dev/null >/dev/null 2>&1 || true
    "$wineserver" -p </dev/null >/dev/null 2>&1
    "$wine" wineboot </dev/null >/dev/null 2>&1
    ;;
ende)
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    "$wineserver" -w </dev/null >/dev/null 2>&1 || true
    ;;
*)
    echo "usage: $0 start|ende WINE WINESERVER" >&2
    exit 2
    ;;
esac
