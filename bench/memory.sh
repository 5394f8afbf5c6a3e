#!/usr/bin/env bash
# Peak memory of a whole silent install of a compressed single file, for a payload of 64 MiB and
# one of 5 GiB (one file of zeros each), with each program given: the memory the install holds
# must not grow with the payload. Prints, per program and payload, the peak resident memory of
# the installing process and the install's time.
#   bench/memory.sh [BUILD_DIR [SETUP_EXE...]]   (default: build/native, build/win64/setup.exe
#                                                 and build/win32/setup.exe)
# Needs Wine (scripts/deps.sh windows) and GNU time (scripts/deps.sh bench). mkpackage compresses
# the 5 GiB once, which takes minutes; the 32-bit program runs under QEMU, which takes longer.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/native}
shift || true
[ $# -gt 0 ] || set -- "$root/build/win64/setup.exe" "$root/build/win32/setup.exe"
mkpackage=$build/tools/mkpackage/mkpackage
"$root/scripts/deps.sh" bench
[ -x "$mkpackage" ] || { echo "bench: no $mkpackage (build $build first)" >&2; exit 2; }
for setup_exe; do
    [ -f "$setup_exe" ] || { echo "bench: no $setup_exe (scripts/build-windows.sh makes it)" >&2; exit 2; }
done

. "$root/tests/wine-env.sh"
wine_choose_user
TMPDIR=/var/tmp wine_make_workspace memory-bench
trap 'wine_end || true; rm -rf "$wine_work"' EXIT
work=$wine_work

# The package that follows the program is the same whatever the program, so each payload is
# compressed once, behind the first program, and its bytes after that program are put behind
# the others.
payloads="64M 5G"
for payload in $payloads; do
    mkdir -p "$work/tree-$payload"
    truncate -s "$payload" "$work/tree-$payload/disk.img"
    echo "bench: compressing $payload of zeros"
    "$mkpackage" build "$work/tree-$payload" "$work/built-$payload" --name Memory --folder "m$payload" \
        --setup "$1" --single-file >/dev/null
    tail -c +$(($(stat -c %s "$1") + 1)) "$work/built-$payload/setup.exe" > "$work/package-$payload"
done
wine_give_to_user "$work"

printf '%-28s %-8s %14s %10s\n' program payload "peak memory" time
number=0
for setup_exe; do
    number=$((number + 1))
    loader=$(wine_loader_for "$setup_exe")
    # A prefix of its own, made by the 64-bit loader beside the program's, so that a 32-bit
    # program finds its half (see wine_prefix_loader).
    wine_end || true
    export WINEPREFIX="$work/prefix-$number"
    (wine_exec_as_user "$(wine_prefix_loader "$loader")" wineboot -i) >/dev/null 2>&1
    for payload in $payloads; do
        program="$work/setup-$number-$payload.exe"
        cat "$setup_exe" "$work/package-$payload" > "$program"
        wine_give_to_user "$program"
        rm -rf "$WINEPREFIX/drive_c/m$payload"
        (wine_exec_as_user /usr/bin/time -f "%M %e" -o "$work/time" "$loader" "$program" /VERYSILENT '/DIR=C:\') \
            >/dev/null 2>&1 || { echo "bench: the install of $payload with $setup_exe failed" >&2; exit 1; }
        [ "$(stat -c %s "$WINEPREFIX/drive_c/m$payload/disk.img")" = "$(stat -c %s "$work/tree-$payload/disk.img")" ] ||
            { echo "bench: the install of $payload with $setup_exe is not whole" >&2; exit 1; }
        read -r kib seconds < "$work/time"
        printf '%-28s %-8s %10.1f MiB %8.1f s\n' "${setup_exe#"$root"/}" "$payload" "$(echo "$kib / 1024" | bc -l)" "$seconds"
        rm -rf "$WINEPREFIX/drive_c/m$payload" "$program"
        (wine_exec_as_user "$wine_wineserver" -w) 2>/dev/null || true
    done
done
