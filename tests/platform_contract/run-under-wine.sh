#!/bin/sh
# Runs the Win32 platform contract tests under Wine, in a Wine prefix made for this run alone:
#   tests/platform_contract/run-under-wine.sh BUILD_DIR [test program arguments...]
# Exits with the test program's status, 124 if it ran out of time (WINE_TEST_TIMEOUT seconds,
# 600 unless set), or 2 if it could not be started. The prefix and its wineserver are removed
# on every way out.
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

wine_choose_user
# The program needs no DLLs beside it, so a copy of it in the run's folder is all it takes.
wine_make_workspace platform-contract-wine || exit 2
cp "$program" "$wine_work/" && wine_give_to_user "$wine_work" || exit 2
trap 'wine_end; rm -rf "$wine_work"' EXIT

# A new prefix is set up by the first program that runs in it, which takes a few seconds.
# The tests run in the background so that a signal to this script is handled at once, not
# when they end.
wine_exec_as_user timeout --kill-after=10 "${WINE_TEST_TIMEOUT:-600}" "$loader" "$wine_work/${program##*/}" "$@" &
tests=$!
trap 'kill "$tests" 2>/dev/null; exit 130' INT
trap 'kill "$tests" 2>/dev/null; exit 143' TERM
wait "$tests"
