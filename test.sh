#!/usr/bin/env bash
# Installs what is missing, builds QuorvelRTCW with its tests and runs them all.
set -euo pipefail
cd "$(dirname "$0")"
tools/abhaengigkeiten.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-test -j"$(nproc)"
cd build-test
ctest --output-on-failure -j"$(nproc)"
