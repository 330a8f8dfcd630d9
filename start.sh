#!/usr/bin/env bash
# Installs what is missing, builds QuorvelRTCW and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/abhaengigkeiten.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec build/QuorvelRTCW
