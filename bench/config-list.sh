#!/usr/bin/env bash
# Time and peak memory of setup-sim from its start to its first window when config.txt is the
# worst the installer accepts: 16 MiB of bare carriage returns, that is 16,777,216 empty lines.
# Prints the median time of 5 runs and the largest peak memory among them.
#   bench/config-list.sh [BUILD_DIR]      (default: build/native, as scripts/test.sh builds it)
# Needs GNU time and python3; scripts/deps.sh bench installs them when they are missing.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/native}
[ -x /usr/bin/time ] && command -v python3 >/dev/null || "$root/scripts/deps.sh" bench
. "$root/bench/tools.sh"
bench_tools "$build" RelWithDebInfo

work=$(mktemp -d /var/tmp/config-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/c/pkg" "$work/c/Program files"
python3 -c 'import sys; sys.stdout.buffer.write(b"\r" * (16 * 1024 * 1024))' > "$work/c/pkg/config.txt"
: > "$work/c/pkg/installdat.dat"
# No actions: the program starts, loads the list, makes its windows and waits at the first one
# (here the error box for line 7, which an empty line cannot fill).
: > "$work/none.script"

runs=5
for run in $(seq "$runs"); do
  /usr/bin/time -f '%e %M' -o "$work/figures.$run" \
    "$setup_sim" --drive "C=$work/c" --cwd 'C:\pkg' "$work/none.script" >/dev/null
done
cat "$work"/figures.* | python3 -c '
import statistics, sys
rows = [line.split() for line in sys.stdin if line.strip()]
seconds = statistics.median(float(r[0]) for r in rows)
peak = max(int(r[1]) for r in rows) / 1024
print("config.txt of 16 MiB bare CRs: setup-sim to its first window %.2f s (median of %d), peak memory %.1f MiB (targets <= 1 s, <= 64 MiB)" % (seconds, len(rows), peak))'
