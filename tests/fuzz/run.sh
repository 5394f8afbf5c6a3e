#!/bin/sh
# Builds the fuzz targets with clang in build/fuzz and runs each for SECONDS seconds, one after
# the other: all of them, or those named. Each keeps its corpus in build/fuzz/TARGET_corpus and
# begins with the sample inputs kept in tests/fuzz/seeds/TARGET, when that folder exists.
# The exit status is non-zero as soon as one fuzzer finds a crash, a hang or a broken invariant.
set -eu

if [ $# -lt 1 ]; then
  echo "usage: $0 SECONDS [config_fuzz|name_fuzz|install_fuzz|image_fuzz]..." >&2
  exit 2
fi
seconds=$1
shift
[ $# -gt 0 ] || set -- config_fuzz name_fuzz install_fuzz image_fuzz

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build="$root/build/fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DSETUP_FUZZ=ON >/dev/null
cmake --build "$build" --target "$@" -j2
for target in "$@"; do
  corpus="$build/${target}_corpus"
  mkdir -p "$corpus"
  seeds=
  [ -d "$here/seeds/$target" ] && seeds="$here/seeds/$target"
  echo "fuzzing $target for $seconds s"
  # A run that takes 10 s on one input counts as a hang.
  # shellcheck disable=SC2086
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -max_len=4096 \
    -artifact_prefix="$build/$target-" "$corpus" $seeds
done
