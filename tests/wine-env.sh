# Shell functions shared by the scripts that run Windows programs under Wine in a prefix of
# their own. Sourced, not run; POSIX sh. Every name it defines starts with "wine_".
#
#   wine_loader_for PROGRAM.exe   prints the Wine loader that runs PROGRAM (by its PE machine type)
#   wine_prefix_loader LOADER     prints the loader that makes a prefix for LOADER's programs
#   wine_choose_user              decides who runs Wine (see below); sets wine_as_nobody
#   wine_exec_as_user CMD...      replaces the calling (sub)shell by CMD, run as that user
#   wine_make_workspace NAME      makes the run's folder ($wine_work) and points HOME, TMPDIR and
#                                 WINEPREFIX into it
#   wine_give_to_user PATH...     hands files to the Wine user, so that Wine may write them
#   wine_end                      ends every process of the prefix and waits until they are gone

wine_wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
# The folder that scripts/wine32.sh prepares for 32-bit programs.
wine_i386_root=/opt/wine-i386

wine_loader_for() {
    # The machine type in the program's PE header: 8664 for 64-bit programs, 014c for 32-bit ones.
    wine_pe_header=$(od -An -j60 -N4 -tu4 "$1" | tr -d ' ')
    wine_machine=$(od -An -j$((wine_pe_header + 4)) -N2 -tx2 "$1" | tr -d ' ')
    # A 32-bit program needs a 32-bit loader: the 64-bit one alone fails to start it and still
    # exits with 0. Debian's runs only where the kernel starts 32-bit Linux programs, so the one
    # that scripts/wine32.sh prepares, which runs it under QEMU, is used everywhere.
    case $wine_machine in
        8664) wine_loader=$(command -v wine64 || echo /usr/lib/wine/wine64) ;;
        014c) wine_loader=$wine_i386_root/lib/wine/wine ;;
        *) echo "$1 is not a Windows x86 program (machine $wine_machine)" >&2; return 2 ;;
    esac
    if [ ! -x "$wine_loader" ]; then
        echo "$1 needs the Wine loader $wine_loader, which is missing (scripts/deps.sh windows makes it)" >&2
        return 2
    fi
    echo "$wine_loader"
}

# A prefix is made by the 64-bit loader from the folder of the loader that will run in it: only
# then does it get its 32-bit half too. A 32-bit loader cannot make one ("could not load
# kernel32.dll"), and Debian's wine64 would make that half with Debian's 32-bit loader.
wine_prefix_loader() {
    echo "${1%/*}/wine64"
}

# Wine marks a file read-only by taking away its write permission, which does not stop root;
# so as root the Wine commands run as "nobody", for whom read-only files stay read-only.
wine_choose_user() {
    wine_as_nobody=false
    [ "$(id -u)" = 0 ] || return 0
    if command -v setpriv >/dev/null 2>&1 && id nobody >/dev/null 2>&1; then
        wine_as_nobody=true
    else
        echo "running as root, for whom Wine does not enforce read-only files" >&2
    fi
}

wine_exec_as_user() {
    if [ "${wine_as_nobody:-false}" = true ]; then
        exec setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups "$@"
    fi
    exec "$@"
}

# Everything of a run lives in one folder: the Wine prefix, a home folder that Wine may fill as
# it likes, and the temporary folder where the wineserver keeps its socket and leaves a lock
# file behind.
wine_make_workspace() {
    wine_work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX") || return 2
    mkdir "$wine_work/tmp" || return 2
    wine_give_to_user "$wine_work" || return 2
    export HOME="$wine_work"
    export TMPDIR="$wine_work/tmp"
    export WINEPREFIX="$wine_work/prefix"
    export WINEDEBUG=-all
    # The programs need neither .NET, the HTML engine nor menu entries; without this a new
    # prefix offers to download installers and writes desktop menu files.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

wine_give_to_user() {
    [ "${wine_as_nobody:-false}" = true ] || return 0
    chown -R nobody "$@"
}

wine_end() {
    [ -n "${WINEPREFIX:-}" ] || return 0
    (wine_exec_as_user "$wine_wineserver" -k) 2>/dev/null
    (wine_exec_as_user "$wine_wineserver" -w) 2>/dev/null
}
