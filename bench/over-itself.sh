#!/usr/bin/env bash
# Times setup-sim installing a package of 20,000 files in 5,000 folders, first into an empty
# folder and then over itself (the earlier version's record read, checked and compared with the
# new one), in alternating rounds, and prints both medians and their ratio.
#   bench/over-itself.sh [BUILD_DIR]   (default: build/release, a release build of setup-sim and
#                                       mkpackage made here when it lacks them)
# ROUNDS=N sets the number of rounds (5 unless given). BENCH_DIR=DIR puts the package and the
# installs in DIR (default /var/tmp, on disk): /dev/shm leaves out what the host's disk takes to
# free the blocks of the files replaced. Needs hyperfine and python3: it runs scripts/deps.sh
# bench when they are missing.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
rounds=${ROUNDS:-5}
command -v hyperfine >/dev/null && command -v python3 >/dev/null || "$root/scripts/deps.sh" bench
. "$root/bench/tools.sh"
bench_tools "$build" Release

# On disk unless told otherwise, as the other install benchmarks.
work=$(mktemp -d "${BENCH_DIR:-/var/tmp}/over-itself-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "bench: making a package of 20,000 files of 0 to 2,000 bytes in 5,000 folders"
mkdir -p "$work/src" "$work/c/Program files"
python3 - "$work/src" <<'PY'
import os, random, sys
rng = random.Random(5000)
for folder in range(5000):
    path = os.path.join(sys.argv[1], "folder%04d" % folder)
    os.mkdir(path)
    for file in range(4):
        with open(os.path.join(path, "file%d.dat" % file), "wb") as f:
            f.write(rng.randbytes(rng.randint(0, 2000)))
PY
"$mkpackage" build "$work/src" "$work/c/pkg" --name many --folder many >/dev/null
installed="$work/c/Program files/many"
install="$setup_sim --drive C=$work/c --cwd 'C:\\pkg' --free C=1000000000000 --args /VERYSILENT"

echo "bench: timing $rounds rounds, each a first install and one over it"
# One round is the two installs in turn, so that a change in the machine's load falls on both.
for round in $(seq "$rounds"); do
  rm -rf "$installed"
  sync
  hyperfine --style none --runs 1 --prepare sync --export-json "$work/round$round.json" \
    -n first "$install" -n over-itself "$install" >/dev/null
done
[ -f "$installed/uninstall-folders.txt" ] || { echo "bench: the install left no folder record" >&2; exit 1; }

# The CPU time (user + system) is printed too: what the wall time has beyond it is waiting, most of
# it on the host's disk, which must free each replaced file's blocks.
python3 - "$work"/round*.json <<'PY'
import json, statistics, sys
wall, cpu = {}, {}
for name in sys.argv[1:]:
    for result in json.load(open(name))["results"]:
        wall.setdefault(result["command"], []).append(result["median"])
        cpu.setdefault(result["command"], []).append(result["user"] + result["system"])
first, again = statistics.median(wall["first"]), statistics.median(wall["over-itself"])
print("20,000 files in 5,000 folders: first install %.3f s, over itself %.3f s (medians of %d), ratio %.2f (target <= 1.3)"
      % (first, again, len(wall["first"]), again / first))
first, again = statistics.median(cpu["first"]), statistics.median(cpu["over-itself"])
print("  CPU time (user + system): first install %.3f s, over itself %.3f s, ratio %.2f" % (first, again, again / first))
PY
