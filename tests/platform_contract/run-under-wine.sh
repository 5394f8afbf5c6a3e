#!/bin/sh
# Runs the Win32 platform contract tests under Wine, in a Wine prefix made for this run alone:
#   tests/platform_contract/run-under-wine.sh BUILD_DIR [test program arguments...]
# Exits with the test program's status, 124 if it ran out of time (WINE_TEST_TIMEOUT seconds,
# 600 unless set, for making the prefix and again for the tests), or 2 if it could not be
# started. The prefix and its wineserver are removed on every way out.
set -u
. "$(dirname "$0")/../wine-env.sh"

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [test program arguments...]" >&2
    exit 2
fi
program=$1/tests/platform_contract/platform_contract_win32.exe
shift
if [ ! -f "$program" ]; then
    echo "$0: no $program; build the target platform_contract_win32 first" >&2
    exit 2
fi
loader=$(wine_loader_for "$program") || exit 2
prefix_loader=$(wine_prefix_loader "$loader")

wine_choose_user
# The program needs no DLLs beside it, so a copy of it in the run's folder is all it takes.
wine_make_workspace platform-contract-wine || exit 2
cp "$program" "$wine_work/" && wine_give_to_user "$wine_work" || exit 2
trap 'wine_end; rm -rf "$wine_work"' EXIT

# Making the prefix and running the tests both take a while: each runs in the background so
# that a signal to this script is handled at once, not when it ends.
job=
trap 'kill "$job" 2>/dev/null; exit 130' INT
trap 'kill "$job" 2>/dev/null; exit 143' TERM
wine_exec_as_user timeout --kill-after=10 "${WINE_TEST_TIMEOUT:-600}" "$prefix_loader" wineboot -i >/dev/null 2>&1 &
job=$!
if ! wait "$job"; then
    echo "$0: $prefix_loader could not make a Wine prefix" >&2
    exit 2
fi
wine_exec_as_user timeout --kill-after=10 "${WINE_TEST_TIMEOUT:-600}" "$loader" "$wine_work/${program##*/}" "$@" &
job=$!
wait "$job"
