#!/usr/bin/env bash
# Times setup-sim installing large packages against plain copies of the same bytes, and the
# 1 GiB package with its checksum list against the same package without it; measures peak
# memory. Prints one line per figure.
#   bench/extract.sh [BUILD_DIR [SETUP_EXE]]   (default: build/native, as scripts/test.sh builds
#                                                it, and build/win64/setup.exe)
# With a setup.exe, the 1 GiB package is also installed as a single-file setup, stored (its
# random bytes would not compress), against the three-file form.
# Needs hyperfine and GNU time: it runs scripts/deps.sh bench first.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/native}
setup_exe=${2:-$root/build/win64/setup.exe}
"$root/scripts/deps.sh" bench
. "$root/bench/tools.sh"
bench_tools "$build" RelWithDebInfo

# On disk, not in a memory file system, so that both sides write to the same kind of place.
work=$(mktemp -d /var/tmp/extract-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT

script=$work/install.script
printf 'click Formx.Go\nclick ULAform.Agree\nclick InstallDirectory.Continue\nok\nok\n' > "$script"

# make_machine NAME: a drive C with the package in C:\pkg and an empty C:\Program files.
make_machine() {
  mkdir -p "$work/$1/c/Program files"
  "$mkpackage" build "$work/$1/src" "$work/$1/c/pkg" --name "$1" --folder "$1" >/dev/null
}

install_command() {
  echo "$setup_sim --drive C=$work/$1/c --cwd 'C:\\pkg' --free C=1000000000000 $script"
}

# median_of FILE NAME: the median in seconds of the named command in hyperfine's JSON export.
median_of() {
  python3 -c 'import json,sys; r=[x for x in json.load(open(sys.argv[1]))["results"] if x["command"]==sys.argv[2]][0]; print("%.3f" % r["median"])' "$1" "$2"
}

report() {  # report CASE JSON OURS_NAME BASELINE_NAME TARGET
  local ours base
  ours=$(median_of "$2" "$3")
  base=$(median_of "$2" "$4")
  python3 -c 'import sys; o,b=float(sys.argv[1]),float(sys.argv[2]); print("%-28s %-18s %7.3f s   %-9s %7.3f s   ratio %5.2f   (target <= %s)" % (sys.argv[3], sys.argv[4], o, sys.argv[5], b, o/b, sys.argv[6]))' \
    "$ours" "$base" "$1" "$3" "$4" "$5"
}

echo "bench: making a package of 1 GiB in 4 files, with its checksum list and without"
mkdir -p "$work/big/src"
for i in 1 2 3 4; do head -c 256M /dev/urandom > "$work/big/src/part$i.bin"; done
make_machine big
single=()
if [ -f "$setup_exe" ]; then
  "$mkpackage" build "$work/big/src" "$work/big/c/single" --name big --folder big --setup "$setup_exe" \
    --single-file --store >/dev/null
  single=(-n single-file "$setup_sim --drive C=$work/big/c --cwd 'C:\\' --program 'C:\\single\\setup.exe' --free C=1000000000000 $script")
else
  echo "bench: no $setup_exe, so no single-file figures (scripts/build-windows.sh makes it)"
fi
rm -rf "$work/big/src"
# The same package as an earlier mkpackage made it: the table alone, the same data file.
mkdir -p "$work/unverified/c/pkg" "$work/unverified/c/Program files"
sed '/^#taviro-sha256-v1/,$d' "$work/big/c/pkg/config.txt" > "$work/unverified/c/pkg/config.txt"
ln "$work/big/c/pkg/installdat.dat" "$work/unverified/c/pkg/installdat.dat"

echo "bench: making a package of 20,000 files of 0 to 2,000 bytes"
mkdir -p "$work/many/src"
python3 - "$work/many/src" <<'PY'
import os, random, sys
rng = random.Random(20000)
for i in range(20000):
    with open(os.path.join(sys.argv[1], "file%05d.dat" % i), "wb") as f:
        f.write(rng.randbytes(rng.randint(0, 2000)))
PY
make_machine many
tar -cf "$work/many/files.tar" -C "$work/many/src" .

echo "bench: timing (median of 5 runs after a warm-up; 7 alternating runs for the checksum list)"
# Each 1 GiB run starts after the last one's writes have reached the disk, so that no run pays
# for the writing of the one before it.
hyperfine --style none --warmup 1 --runs 5 --export-json "$work/big.json" \
  --prepare "rm -rf '$work/unverified/c/Program files/big' '$work/big/copy' && sync" \
  -n setup-sim "$(install_command unverified)" \
  -n cat "sh -c 'cat $work/big/c/pkg/installdat.dat > $work/big/copy'" \
  -n dd "dd if=$work/big/c/pkg/installdat.dat of=$work/big/copy bs=128K status=none" >/dev/null
hyperfine --style none --warmup 1 --runs 5 --export-json "$work/many.json" \
  --prepare "rm -rf '$work/many/c/Program files/many' '$work/many/out' && mkdir -p '$work/many/out'" \
  -n setup-sim "$(install_command many)" \
  -n tar "tar -xf $work/many/files.tar -C $work/many/out" >/dev/null
# Verified against unverified in alternating single runs, so that a change in the machine's load
# between the two does not pass for a difference of theirs.
for round in 1 2 3 4 5 6 7; do
  hyperfine --style none --runs 1 --export-json "$work/pair$round.json" \
    --prepare "rm -rf '$work/big/c/Program files/big' '$work/unverified/c/Program files/big' && sync" \
    -n unverified "$(install_command unverified)" \
    -n verified "$(install_command big)" >/dev/null
done
# The single file against the same package in three files, alternating the same way, and every
# other round in the reverse order: runs later in a round were measured slower on a shared machine.
if [ ${#single[@]} -gt 0 ]; then
  three=(-n three-files "$(install_command big)")
  for round in 1 2 3 4 5 6 7; do
    if [ $((round % 2)) = 1 ]; then order=("${three[@]}" "${single[@]}"); else order=("${single[@]}" "${three[@]}"); fi
    hyperfine --style none --runs 1 --export-json "$work/single$round.json" \
      --prepare "rm -rf '$work/big/c/Program files/big' && sync" "${order[@]}" >/dev/null
  done
fi

# GNU cat copies inside the kernel (copy_file_range) where it can; dd with 128 KiB blocks is
# the plain read/write loop, the same system calls as the installer's buffered copy.
report "1 GiB in 4 files" "$work/big.json" setup-sim cat 1.25
report "1 GiB in 4 files" "$work/big.json" setup-sim dd 1.25
report "20,000 files, verified" "$work/many.json" setup-sim tar 1.5
# CPU time (user + system) is printed too: the machine's other work hardly changes it.
python3 - "$work" <<'PY'
import glob, json, statistics, sys
runs = {"unverified": [], "verified": [], "single-file": [], "three-files": []}
for path in glob.glob(sys.argv[1] + "/pair*.json") + glob.glob(sys.argv[1] + "/single*.json"):
    for result in json.load(open(path))["results"]:
        runs[result["command"]].append((result["times"][0], result["user"] + result["system"]))
elapsed = {name: statistics.median(t for t, _ in values) for name, values in runs.items() if values}
cpu = {name: statistics.median(c for _, c in values) for name, values in runs.items() if values}

def compare(ours, label, base, base_label, target):
    """Prints the elapsed and the CPU time of runs `ours` against runs `base`."""
    for figures, note in ((elapsed, "%s; median of %d alternating runs" % (target, len(runs[ours]))),
                          (cpu, "CPU time, user + system")):
        print("%-28s %-18s %7.3f s   %-9s %7.3f s   ratio %5.2f   (%s)"
              % ("1 GiB in 4 files", label, figures[ours], base_label, figures[base],
                 figures[ours] / figures[base], note))

compare("verified", "setup-sim verified", "unverified", "unverified", "target <= 1.3")
if runs["single-file"]:
    compare("single-file", "single-file", "three-files", "3 files", "target: within noise")
PY

# peak_memory LABEL COMMAND
peak_memory() {
  rm -rf "$work/big/c/Program files/big" "$work/unverified/c/Program files/big"
  local peak
  peak=$(/usr/bin/time -f '%M' sh -c "exec $2" 2>&1 >/dev/null | tail -n 1)
  echo "peak memory of setup-sim, 1 GiB case, $1: $((peak / 1024)) MiB (target <= 16 MiB)"
}
peak_memory unverified "$(install_command unverified)"
peak_memory verified "$(install_command big)"
[ ${#single[@]} -eq 0 ] || peak_memory "single file" "${single[2]}"
