#!/usr/bin/env bash
# Installs what is missing, builds QuorvelRTCW with its tests and runs them all:
# first with AddressSanitizer and UndefinedBehaviorSanitizer, then as shipped,
# then the core cross-built for Windows with its tests under Wine.
# Stops at the first configuration that fails; the last line is CTest's.
set -euo pipefail
cd "$(dirname "$0")"
tools/abhaengigkeiten.sh

# Undefined behaviour stops the test that meets it, with the stack that led there.
export UBSAN_OPTIONS=print_stacktrace=1
# Leaks are the program's own: those inside system libraries (libdbus) are not counted.
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

# Runs the tests of a build folder; its output is kept in ctest.log there.
pruefe() {
    (cd "$1" && ctest --output-on-failure -j"$(nproc)") | tee "$1/ctest.log"
}

# Unoptimised, so that the checks see the code as written and the build is quick.
cmake -S . -B build-test-pruefer -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZER=ON >/dev/null
cmake --build build-test-pruefer -j"$(nproc)"
pruefe build-test-pruefer

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-test -j"$(nproc)"
pruefe build-test

cmake -S . -B build-test-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DQUORVEL_GUI=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-test-windows -j"$(nproc)"
pruefe build-test-windows

# The Windows run lists the tests it skipped after its summary: the three
# summaries close the output.
grep -h "tests passed" build-test-pruefer/ctest.log build-test/ctest.log build-test-windows/ctest.log
