#!/usr/bin/env bash
# The test command: installs what is missing, builds everything and runs every test.
#   1. native build: unit, scenario and platform-contract tests (ctest)
#   2. the same under AddressSanitizer and UBSan
#   3. a short fuzzing run of each fuzz target: the configuration reader, the name check, the
#      whole install run
#   4. the Windows programs, 64- and 32-bit, each with its imports checked and its platform
#      contract tests and end-to-end tests run under Wine (the 32-bit ones through QEMU, see
#      scripts/wine32.sh)
# Set SETUP_FUZZ_SECONDS to fuzz each target longer (default 20 s each).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
step() { printf '\n== %s\n' "$*"; }

step "dependencies"
scripts/deps.sh all

step "native build and tests"
cmake -S . -B build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/native -j2
ctest --test-dir build/native --output-on-failure -j2

step "tests under AddressSanitizer and UBSan"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DSETUP_SANITIZE=ON >/dev/null
cmake --build build/asan -j2
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j2

step "fuzzing each target for ${SETUP_FUZZ_SECONDS:-20} s"
tests/fuzz/run.sh "${SETUP_FUZZ_SECONDS:-20}"

step "Windows programs"
scripts/build-windows.sh

for build in build/win64 build/win32; do
  step "$build: imports, and the platform contract under Wine"
  ctest --test-dir "$build" --output-on-failure
  step "$build: end-to-end tests under Wine"
  tests/e2e/run.sh "$build" build/native
done

echo
echo "all tests passed"
