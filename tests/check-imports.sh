#!/bin/sh
# Checks that Windows programs import only DLLs that come with Windows itself, so that they
# run on a bare machine without the compiler's runtime DLLs, and only those of them that Windows
# always takes from its own folder (its KnownDLLs, with what they import): imports are loaded
# before the program can narrow the DLL search, from the program's own folder first.
# Checks too that they import no 8-bit ("A") variant of a system function: the programs keep
# their texts in UTF-8 and call only the wide ("W") functions, so that no name passes through
# the system's code page. The C runtime's functions are not the system's and are not checked.
#   tests/check-imports.sh [--dlls-only] PROGRAM.exe...
# --dlls-only checks the DLLs alone, for test programs whose test framework calls 8-bit
# functions of its own. Lists every other import and every 8-bit function, and exits with 1
# when there is one.
set -u

# uuid is absent on purpose: it is a static library, never a DLL. comctl32 is no KnownDLL; it is
# loaded once the search is narrowed.
allowed=" kernel32.dll user32.dll gdi32.dll ole32.dll oleaut32.dll shell32.dll advapi32.dll "
allowed="$allowed msvcrt.dll comdlg32.dll "

# The compiler's runtime, linked into every program, imports these itself: its start-up code
# (32-bit: LoadLibraryA and GetModuleHandleA for its unwinder's DLL, by a fixed ASCII name) and
# its threads library (events and semaphores without names, its debugging output), and the C++
# library's system errors, which mkpackage's file system calls may throw, in the system's words.
# None carries a text of the program.
runtime_8bit=" CreateEventA CreateSemaphoreA FormatMessageA GetModuleHandleA LoadLibraryA OutputDebugStringA "

functions=true
if [ "${1:-}" = --dlls-only ]; then
    functions=false
    shift
fi
if [ $# -eq 0 ]; then
    echo "usage: $0 [--dlls-only] PROGRAM.exe..." >&2
    exit 2
fi

status=0
for program in "$@"; do
    case $(x86_64-w64-mingw32-objdump -f "$program" 2>/dev/null | sed -n 's/.*file format //p') in
        pei-x86-64) objdump=x86_64-w64-mingw32-objdump ;;
        pei-i386) objdump=i686-w64-mingw32-objdump ;;
        *) echo "$program: not a Windows program" >&2; status=1; continue ;;
    esac
    # "DLL Name: X" opens each DLL's list of imported functions, one "address hint name" line each.
    listing=$($objdump -p "$program" | awk '
        /^[[:space:]]*DLL Name:/ { dll = tolower($3); print "dll", dll; next }
        dll != "" && /^[[:space:]]*$/ { dll = ""; next }
        dll != "" && $2 ~ /^[0-9]+$/ && NF >= 3 { print "function", dll, $3 }')
    for dll in $(echo "$listing" | sed -n 's/^dll //p'); do
        case $allowed in
            *" $dll "*) ;;
            *) echo "$program: imports $dll, which is not one of the DLLs that Windows takes from its own folder"; status=1 ;;
        esac
    done
    # A system function's 8-bit variant is its name with a capital A after a small letter or a
    # digit (CreateFileA, GetTextExtentPoint32A); the wide one ends in W the same way.
    $functions || continue
    narrow=$(echo "$listing" | awk -v runtime="$runtime_8bit" '
        $1 == "function" && $2 != "msvcrt.dll" && $3 ~ /[a-z0-9]A$/ && index(runtime, " " $3 " ") == 0 { print $2 ": " $3 }')
    if [ -n "$narrow" ]; then
        echo "$narrow" | sed "s|^|$program: imports the 8-bit function |"
        status=1
    fi
done
exit $status
