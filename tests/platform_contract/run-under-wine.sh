#!/bin/sh
# Runs the Win32 platform contract tests under Wine, in a Wine prefix made for this run alone:
#   tests/platform_contract/run-under-wine.sh BUILD_DIR [test program arguments...]
# Exits with the test program's status, 124 if it ran out of time (WINE_TEST_TIMEOUT seconds,
# 600 unless set), or 2 if it could not be started. The prefix and its wineserver are removed
# on every way out.
set -u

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

# The machine type in the program's PE header: 8664 for 64-bit programs, 014c for 32-bit ones.
pe_header=$(od -An -j60 -N4 -tu4 "$program" | tr -d ' ')
machine=$(od -An -j$((pe_header + 4)) -N2 -tx2 "$program" | tr -d ' ')
# A 32-bit program needs Debian's 32-bit loader (package wine32): the 64-bit one alone fails to
# start it and still exits with 0.
case $machine in
    8664) loader=$(command -v wine64 || echo /usr/lib/wine/wine64) ;;
    014c) loader=/usr/lib/wine/wine ;;
    *) echo "$0: $program is not a Windows x86 program (machine $machine)" >&2; exit 2 ;;
esac
if [ ! -x "$loader" ]; then
    echo "$0: $program needs the Wine loader $loader, which is missing" >&2
    exit 2
fi
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

# Wine marks a file read-only by taking away its write permission, which does not stop root;
# so as root the Wine commands run as "nobody", for whom read-only files stay read-only.
as_nobody=false
if [ "$(id -u)" = 0 ]; then
    if command -v setpriv >/dev/null 2>&1 && id nobody >/dev/null 2>&1; then
        as_nobody=true
    else
        echo "$0: running as root, for whom Wine does not enforce read-only files" >&2
    fi
fi
# Runs a command as the user chosen above, in place of the calling (sub)shell.
exec_as_wine_user() {
    if $as_nobody; then
        exec setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups "$@"
    fi
    exec "$@"
}

# Everything of this run lives in one folder: a copy of the program (which needs no DLLs beside
# it), the Wine prefix, a home folder that Wine may fill as it likes, and the temporary folder
# where the wineserver keeps its socket and leaves a lock file behind.
work=$(mktemp -d "${TMPDIR:-/tmp}/platform-contract-wine.XXXXXX") || exit 2
mkdir "$work/tmp" && cp "$program" "$work/" || exit 2
if $as_nobody; then
    chown -R nobody "$work" || exit 2
fi
export HOME="$work"
export TMPDIR="$work/tmp"
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
# The tests need neither .NET, the HTML engine nor menu entries; without this a new prefix
# offers to download installers and writes desktop menu files.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

end_wine() {
    (exec_as_wine_user "$wineserver" -k) 2>/dev/null
    (exec_as_wine_user "$wineserver" -w) 2>/dev/null
    rm -rf "$work"
}
trap end_wine EXIT

# A new prefix is set up by the first program that runs in it, which takes a few seconds.
# The tests run in the background so that a signal to this script is handled at once, not
# when they end.
exec_as_wine_user timeout --kill-after=10 "${WINE_TEST_TIMEOUT:-600}" "$loader" "$work/${program##*/}" "$@" &
tests=$!
trap 'kill "$tests" 2>/dev/null; exit 130' INT
trap 'kill "$tests" 2>/dev/null; exit 143' TERM
wait "$tests"
