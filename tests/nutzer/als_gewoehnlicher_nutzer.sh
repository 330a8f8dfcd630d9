#!/bin/bash
# Runs test cases of a GoogleTest program as an ordinary user: root may write
# files and folders that are read-only, so what protects the player's files
# is only shown to hold where the system itself would refuse. Run as root (as
# in CI), the program is copied into a folder that the user nobody owns and
# runs there as nobody, through setpriv of util-linux; run as any other user
# it runs as it is.
# Usage: als_gewoehnlicher_nutzer.sh PROGRAM GTEST_FILTER
# Exit code 77 (the test is skipped) when the user cannot be switched.
set -euo pipefail
programm=$1
filter=$2

if [ "$(id -u)" -ne 0 ]; then
  exec "$programm" --gtest_filter="$filter"
fi

if ! command -v setpriv >/dev/null; then
  echo "SKIP: setpriv (util-linux) is not installed, so the user cannot be switched"
  exit 77
fi
if ! nutzer=$(id -u nobody 2>/dev/null) || ! gruppe=$(id -g nobody 2>/dev/null); then
  echo "SKIP: there is no user nobody to run as"
  exit 77
fi
als_nutzer=(setpriv --reuid="$nutzer" --regid="$gruppe" --clear-groups)
if ! "${als_nutzer[@]}" true 2>/dev/null; then
  echo "SKIP: setpriv cannot switch to the user nobody here"
  exit 77
fi

# The build folder may lie where nobody cannot reach it (under /root, say).
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cp "$programm" "$ordner/"
chown -R "$nutzer:$gruppe" "$ordner"
cd "$ordner"
echo "running as nobody ($nutzer:$gruppe) in $ordner"
"${als_nutzer[@]}" env HOME="$ordner" TMPDIR="$ordner" XDG_RUNTIME_DIR="$ordner" \
  "$ordner/$(basename "$programm")" --gtest_filter="$filter"
