# Sourced by the benchmarks: sets setup_sim and mkpackage to the programs of the build folder $1,
# building them there with the build type $2 when they are missing. Needs $root.
bench_tools() {
  local build=$1 type=$2
  setup_sim=$build/tools/setup-sim/setup-sim
  mkpackage=$build/tools/mkpackage/mkpackage
  if [ ! -x "$setup_sim" ] || [ ! -x "$mkpackage" ]; then
    echo "bench: building in $build"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="$type" >/dev/null
    cmake --build "$build" -j2 --target setup-sim mkpackage >/dev/null
  fi
}
