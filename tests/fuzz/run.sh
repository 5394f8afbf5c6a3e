#!/bin/sh
# Builds the configuration fuzzer with clang in build/fuzz and runs it for SECONDS seconds.
# The exit status is the fuzzer's: non-zero when it found a crash.
set -eu

if [ $# -ne 1 ]; then
  echo "usage: $0 SECONDS" >&2
  exit 2
fi
seconds=$1

root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/fuzz"
corpus="$build/config_fuzz_corpus"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DSETUP_FUZZ=ON
cmake --build "$build" --target config_fuzz -j2
mkdir -p "$corpus"
"$build/tests/fuzz/config_fuzz" -max_total_time="$seconds" -artifact_prefix="$build/" "$corpus"
