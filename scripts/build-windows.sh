#!/usr/bin/env bash
# Builds setup.exe, the publisher's tool mkpackage.exe beside it, and the Windows test programs
# with mingw-w64: build/win64 (x86_64, the one the tests run under Wine) and build/win32 (i686,
# the program that ships).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/deps.sh windows
for arch in x86_64:win64 i686:win32; do
  toolchain=${arch%%:*}
  folder=build/${arch##*:}
  echo "build-windows: $toolchain in $folder"
  cmake -S . -B "$folder" -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-$toolchain.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$folder" -j2
done
