#!/usr/bin/env bash
# Installs what is missing, builds QuorvelRTCW with its tests and runs them all:
# first with AddressSanitizer and UndefinedBehaviorSanitizer, then as shipped.
# Stops at the first configuration that fails; the last line is CTest's.
set -euo pipefail
cd "$(dirname "$0")"
tools/abhaengigkeiten.sh

# Undefined behaviour stops the test that meets it, with the stack that led there.
export UBSAN_OPTIONS=print_stacktrace=1

# Unoptimised, so that the checks see the code as written and the build is quick.
cmake -S . -B build-test-pruefer -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZER=ON >/dev/null
cmake --build build-test-pruefer -j"$(nproc)"
(cd build-test-pruefer && ctest --output-on-failure -j"$(nproc)")

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-test -j"$(nproc)"
cd build-test
ctest --output-on-failure -j"$(nproc)"
