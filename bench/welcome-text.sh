#!/usr/bin/env bash
# How long the publisher's texts take to show under Wine: for each line length given, a package
# whose welcome text and licence are each as large as a package may carry (64 KiB; BYTES=N asks
# for another size, which mkpackage must accept) in lines of that many characters (words of five
# letters and a space, or with NOSPACES=1 no spaces at all), and the
# seconds from the start of setup.exe until its welcome window shows, then from Enter until the
# agreement window shows.
#   bench/welcome-text.sh [BUILD_DIR [SETUP_EXE [LENGTH...]]]
#       (default: build/native, build/win64/setup.exe, lines of 80, 250, 500 and 1000 characters:
#        the longest allowed and shorter ones)
# Needs Wine, Xvfb and xdotool (scripts/deps.sh windows).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/native}
setup_exe=${2:-$root/build/win64/setup.exe}
shift 2 || shift $#
[ $# -gt 0 ] || set -- 80 250 500 1000
mkpackage=$build/tools/mkpackage/mkpackage
[ -x "$mkpackage" ] || { echo "bench: no $mkpackage (build $build first)" >&2; exit 2; }
[ -f "$setup_exe" ] || { echo "bench: no $setup_exe (scripts/build-windows.sh makes it)" >&2; exit 2; }

. "$root/tests/wine-env.sh"
. "$root/tests/e2e/x11.sh"
. "$root/tests/e2e/prefix.sh"
. "$root/tests/e2e/program.sh"
wine_choose_user
TMPDIR=/var/tmp wine_make_workspace welcome-bench
trap 'program_stop; wine_end || true; x11_stop_display; rm -rf "$wine_work"' EXIT
program_loader=$(wine_loader_for "$setup_exe")
prefix_loader=$(wine_prefix_loader "$program_loader")
prefix_settings=$root/tests/e2e
program_timeout=900
x11_start_display "$wine_work" || { echo "bench: Xvfb did not start" >&2; exit 1; }
prefix_create || { echo "bench: cannot make the Wine prefix" >&2; exit 1; }

# Prints a text of at most BYTES bytes once carried, in lines of $1 characters ended by LF.
text_of_lines() {
    python3 - "$1" "${NOSPACES:-0}" "${BYTES:-65536}" <<'EOF'
import sys
length, nospaces, limit = int(sys.argv[1]), sys.argv[2] == "1", int(sys.argv[3])
unit = "x" if nospaces else "abcde "
line = (unit * (length // len(unit) + 1))[:length]
# CR LF ends each line in the package.
count = limit // (length + 2)
sys.stdout.write((line + "\n") * count)
EOF
}

seconds_since() {
    echo "$(date +%s.%N) - $1" | bc -l | xargs printf '%.1f'
}

# Starts the package in folder $1 and prints the seconds until its welcome window shows, then
# those from Enter until its agreement window shows.
time_windows() {
    local start welcome
    start=$(date +%s.%N)
    program_start "$1" "$1.log"
    x11_wait_window "Bench  Installation" "$program_timeout" || { echo "bench: no welcome window" >&2; return 1; }
    welcome=$(seconds_since "$start")
    sleep 1
    x11_keys "$x11_window" Return
    start=$(date +%s.%N)
    x11_wait_window Agreement "$program_timeout" || { echo "bench: no agreement window" >&2; return 1; }
    printf '%12s s %14s s\n' "$welcome" "$(seconds_since "$start")"
    program_stop || true
}

mkdir -p "$wine_work/tree"
printf 'x\r\n' > "$wine_work/tree/readme.txt"
printf '%-8s %-10s %14s %16s\n' "line" "spaces" "welcome shown" "agreement shown"
# The built-in texts, twice: the first start of a prefix also starts Wine's own processes.
"$mkpackage" build "$wine_work/tree" "$wine_work/package-none" --name Bench --folder Bench --setup "$setup_exe" >/dev/null
wine_give_to_user "$wine_work/package-none"
for run in 1 2; do
    printf '%-8s %-10s ' built-in "(run $run)"
    time_windows "$wine_work/package-none"
done
for length; do
    text_of_lines "$length" > "$wine_work/text-$length.txt"
    "$mkpackage" build "$wine_work/tree" "$wine_work/package-$length" --name Bench --folder Bench \
        --welcome "$wine_work/text-$length.txt" --license "$wine_work/text-$length.txt" \
        --setup "$setup_exe" >/dev/null
    wine_give_to_user "$wine_work/package-$length"
    printf '%-8s %-10s ' "$length" "$([ "${NOSPACES:-0}" = 1 ] && echo none || echo words)"
    time_windows "$wine_work/package-$length"
done
