#!/usr/bin/env bash
# Our compressed single-file setup against an NSIS installer on the same tree, side by side in
# one run under Wine: at least 128 MiB of the 64-bit DLLs that Debian's Wine package installs,
# plus text (in subfolders with SUBFOLDERS=1). The NSIS installer is made by Debian's makensis with
# "SetCompressor /SOLID lzma" and its 64-bit Unicode stub. Prints each setup's size, the median
# time of its silent install (ours: /VERYSILENT /DIR=, NSIS: /S /D=) over alternating runs, and
# the peak memory of the installing process; our stored single file is measured beside them.
#   bench/compressed.sh [SETUP_EXE [BUILD_DIR]]   (default: build/win64/setup.exe, build/native)
# Needs Wine (scripts/deps.sh windows), makensis and GNU time (scripts/deps.sh bench).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
setup_exe=${1:-$root/build/win64/setup.exe}
build=${2:-$root/build/native}
mkpackage=$build/tools/mkpackage/mkpackage
rounds=${ROUNDS:-3}
"$root/scripts/deps.sh" bench
[ -f "$setup_exe" ] || { echo "bench: no $setup_exe (scripts/build-windows.sh makes it)" >&2; exit 2; }
[ -x "$mkpackage" ] || { echo "bench: no $mkpackage (build $build first)" >&2; exit 2; }

. "$root/tests/wine-env.sh"
wine_choose_user
TMPDIR=/var/tmp wine_make_workspace compressed-bench
trap 'wine_end || true; rm -rf "$wine_work"' EXIT
work=$wine_work
loader=$(wine_loader_for "$setup_exe")

# The tree: DLLs in order of their names until 128 MiB are in, then the licence texts. With
# SUBFOLDERS=1 each DLL goes into a folder of its first letter and the texts into doc\, for an
# installer that installs folders.
dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
echo "bench: copying at least 128 MiB of $dlls, and the licence texts, into the tree"
tree=$work/tree
mkdir -p "$tree"
folder() { if [ "${SUBFOLDERS:-0}" = 1 ]; then mkdir -p "$tree/$1" && echo "$tree/$1"; else echo "$tree"; fi; }
taken=0
for dll in "$dlls"/*.dll; do
    [ "$taken" -lt $((128 << 20)) ] || break
    name=${dll##*/}
    cp "$dll" "$(folder "${name:0:1}")/"
    taken=$((taken + $(stat -c %s "$dll")))
done
for text in /usr/share/common-licenses/*; do
    [ -f "$text" ] && cp -L "$text" "$(folder doc)/${text##*/}.txt"
done
echo "bench: the tree holds $(du -sb "$tree" | cut -f1) bytes in $(find "$tree" -type f | wc -l) files"

echo "bench: building our single file, compressed and stored, and the NSIS installer"
seconds() { local start=$SECONDS; "$@" >/dev/null; echo $((SECONDS - start)); }
# Our install goes into the folder the package names, under the directory given (which must exist).
ours_build=$(seconds "$mkpackage" build "$tree" "$work/ours" --name Bench --folder ours --setup "$setup_exe" --single-file)
stored_build=$(seconds "$mkpackage" build "$tree" "$work/stored" --name Bench --folder stored --setup "$setup_exe" \
    --single-file --store)
mkdir -p "$work/nsis"
cat > "$work/bench.nsi" <<NSI
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
Name "Bench"
OutFile "$work/nsis/setup.exe"
InstallDir "\$PROGRAMFILES64\\Bench"
RequestExecutionLevel user
Section
  SetOutPath "\$INSTDIR"
  File /r "$tree/*"
SectionEnd
NSI
nsis_build=$(seconds makensis -V1 "$work/bench.nsi")
wine_give_to_user "$work"

# install NAME ARGUMENTS...: one silent install of $work/NAME/setup.exe into C:\NAME, after the
# last one's folder is gone and its writes are on disk; appends "SECONDS KIB" to $work/NAME.runs.
install() {
    local name=$1
    shift
    rm -rf "$WINEPREFIX/drive_c/$name" "$WINEPREFIX/drive_c/$name.log"
    sync
    (wine_exec_as_user /usr/bin/time -f "%e %M" -o "$work/$name.time" "$loader" "$work/$name/setup.exe" "$@") \
        >/dev/null 2>&1 || {
        echo "bench: $name's install failed" >&2
        cat "$WINEPREFIX/drive_c/$name.log" >&2 2>/dev/null
        exit 1
    }
    cat "$work/$name.time" >> "$work/$name.runs"
    (wine_exec_as_user "$wine_wineserver" -w) 2>/dev/null || true
}
run_all() {
    install ours /VERYSILENT '/DIR=C:\' '/LOG=C:\ours.log'
    install nsis /S '/D=C:\nsis'
    install stored /VERYSILENT '/DIR=C:\' '/LOG=C:\stored.log'
}

echo "bench: a first round to make the prefix and warm the caches, then $rounds alternating rounds"
run_all
rm -f "$work"/*.runs
for round in $(seq "$rounds"); do
    run_all
done
[ "$(cd "$WINEPREFIX/drive_c/ours" && find . -type f ! -name config.txt ! -name uninstall.exe ! -name uninstall-folders.txt | sort | xargs sha256sum)" = \
  "$(cd "$tree" && find . -type f | sort | xargs sha256sum)" ] || { echo "bench: our install differs from the tree" >&2; exit 1; }

python3 - "$work" "$ours_build" "$stored_build" "$nsis_build" <<'PY'
import os, statistics, sys
work = sys.argv[1]
built = dict(zip(("ours", "stored", "nsis"), sys.argv[2:5]))
labels = {"ours": "ours, compressed", "stored": "ours, stored", "nsis": "NSIS, solid LZMA"}
figures = {}
for name in labels:
    runs = [line.split() for line in open(os.path.join(work, name + ".runs"))]
    figures[name] = (os.path.getsize(os.path.join(work, name, "setup.exe")),
                     statistics.median(float(t) for t, _ in runs),
                     max(int(k) for _, k in runs) / 1024, len(runs))
nsis_size, nsis_time = figures["nsis"][0], figures["nsis"][1]
for name, label in labels.items():
    size, time, peak, runs = figures[name]
    print("%-18s %12d bytes (%5.2f of NSIS)   install %6.2f s (%4.2f of NSIS, median of %d)   peak %6.1f MiB   built in %s s"
          % (label, size, size / nsis_size, time, time / nsis_time, runs, peak, built[name]))
print("targets: ours no larger than NSIS, and its install at most 0.6 of NSIS's time")
PY
