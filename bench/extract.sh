#!/usr/bin/env bash
# Times setup-sim installing large packages against plain copies of the same bytes, and
# measures its peak memory. Prints one line per figure.
#   bench/extract.sh [BUILD_DIR [SETUP_EXE]]   (default: build/native, as scripts/test.sh builds
#                                                it, and build/win64/setup.exe)
# With a setup.exe, the 1 GiB package is also installed as a single-file setup, against the
# three-file form.
# Needs hyperfine and GNU time: it runs scripts/deps.sh bench first.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/native}
setup_exe=${2:-$root/build/win64/setup.exe}
"$root/scripts/deps.sh" bench
setup_sim=$build/tools/setup-sim/setup-sim
mkpackage=$build/tools/mkpackage/mkpackage
if [ ! -x "$setup_sim" ] || [ ! -x "$mkpackage" ]; then
  echo "bench: building in $build"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j2 --target setup-sim mkpackage >/dev/null
fi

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

report() {  # report CASE JSON BASELINE_NAME TARGET
  local ours base
  ours=$(median_of "$2" setup-sim)
  base=$(median_of "$2" "$3")
  python3 -c 'import sys; o,b=float(sys.argv[1]),float(sys.argv[2]); print("%-28s setup-sim %7.3f s   %-8s %7.3f s   ratio %5.2f   (target <= %s)" % (sys.argv[3], o, sys.argv[4], b, o/b, sys.argv[5]))' \
    "$ours" "$base" "$1" "$3" "$4"
}

echo "bench: making a package of 1 GiB in 4 files"
mkdir -p "$work/big/src"
for i in 1 2 3 4; do head -c 256M /dev/urandom > "$work/big/src/part$i.bin"; done
make_machine big
single=()
if [ -f "$setup_exe" ]; then
  "$mkpackage" build "$work/big/src" "$work/big/c/single" --name big --folder big --setup "$setup_exe" \
    --single-file >/dev/null
  single_command="$setup_sim --drive C=$work/big/c --cwd 'C:\\' --program 'C:\\single\\setup.exe' --free C=1000000000000 $script"
  single=(-n single-file "$single_command")
else
  echo "bench: no $setup_exe, so no single-file figures (scripts/build-windows.sh makes it)"
fi
rm -rf "$work/big/src"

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

echo "bench: timing (median of 5 runs after a warm-up)"
hyperfine --style none --warmup 1 --runs 5 --export-json "$work/big.json" \
  --prepare "rm -rf '$work/big/c/Program files/big' '$work/big/copy'" \
  -n setup-sim "$(install_command big)" \
  -n cat "sh -c 'cat $work/big/c/pkg/installdat.dat > $work/big/copy'" \
  -n dd "dd if=$work/big/c/pkg/installdat.dat of=$work/big/copy bs=128K status=none" "${single[@]}" >/dev/null
hyperfine --style none --warmup 1 --runs 5 --export-json "$work/many.json" \
  --prepare "rm -rf '$work/many/c/Program files/many' '$work/many/out' && mkdir -p '$work/many/out'" \
  -n setup-sim "$(install_command many)" \
  -n tar "tar -xf $work/many/files.tar -C $work/many/out" >/dev/null

# GNU cat copies inside the kernel (copy_file_range) where it can; dd with 128 KiB blocks is
# the plain read/write loop, the same system calls as the installer's buffered copy.
report "1 GiB in 4 files" "$work/big.json" cat 1.25
report "1 GiB in 4 files" "$work/big.json" dd 1.25
report "20,000 files of 0-2,000 B" "$work/many.json" tar 1.5
if [ ${#single[@]} -gt 0 ]; then
  python3 -c 'import sys; s,t=float(sys.argv[1]),float(sys.argv[2]); print("%-28s single-file %7.3f s   three files %7.3f s   ratio %5.2f   (target: within noise)" % ("1 GiB in 4 files", s, t, s/t))' \
    "$(median_of "$work/big.json" single-file)" "$(median_of "$work/big.json" setup-sim)"
fi

# peak_memory FORM COMMAND
peak_memory() {
  rm -rf "$work/big/c/Program files/big"
  local peak
  peak=$(/usr/bin/time -f '%M' sh -c "exec $2" 2>&1 >/dev/null | tail -n 1)
  echo "peak memory of setup-sim, 1 GiB case$1: $((peak / 1024)) MiB (target <= 16 MiB)"
}
peak_memory "" "$(install_command big)"
[ ${#single[@]} -eq 0 ] || peak_memory ", single file" "$single_command"
