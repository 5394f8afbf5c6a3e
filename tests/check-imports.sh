#!/bin/sh
# Checks that Windows programs import only DLLs that come with Windows itself, so that they
# run on a bare machine without the compiler's runtime DLLs, and only those of them that Windows
# always takes from its own folder (its KnownDLLs, with what they import): imports are loaded
# before the program can narrow the DLL search, from the program's own folder first.
#   tests/check-imports.sh PROGRAM.exe...
# Lists every other import and exits with 1 when there is one.
set -u

# uuid is absent on purpose: it is a static library, never a DLL. comctl32 is no KnownDLL; it is
# loaded once the search is narrowed.
allowed=" kernel32.dll user32.dll gdi32.dll ole32.dll oleaut32.dll shell32.dll advapi32.dll "
allowed="$allowed msvcrt.dll comdlg32.dll "

if [ $# -eq 0 ]; then
    echo "usage: $0 PROGRAM.exe..." >&2
    exit 2
fi

status=0
for program in "$@"; do
    case $(x86_64-w64-mingw32-objdump -f "$program" 2>/dev/null | sed -n 's/.*file format //p') in
        pei-x86-64) objdump=x86_64-w64-mingw32-objdump ;;
        pei-i386) objdump=i686-w64-mingw32-objdump ;;
        *) echo "$program: not a Windows program" >&2; status=1; continue ;;
    esac
    imports=$($objdump -p "$program" | sed -n 's/^[[:space:]]*DLL Name: *//p' | tr '[:upper:]' '[:lower:]')
    for dll in $imports; do
        case $allowed in
            *" $dll "*) ;;
            *) echo "$program: imports $dll, which is not one of the DLLs that Windows takes from its own folder"; status=1 ;;
        esac
    done
done
exit $status
