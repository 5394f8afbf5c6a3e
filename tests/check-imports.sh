#!/bin/sh
# Checks that Windows programs import only DLLs that come with Windows itself, so that they
# run on a bare machine without the compiler's runtime DLLs:
#   tests/check-imports.sh PROGRAM.exe...
# Lists every other import and exits with 1 when there is one.
set -u

# uuid is absent on purpose: it is a static library, never a DLL.
allowed=" kernel32.dll user32.dll gdi32.dll comctl32.dll ole32.dll oleaut32.dll shell32.dll advapi32.dll "
allowed="$allowed msvcrt.dll comdlg32.dll bcrypt.dll "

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
            *) echo "$program: imports $dll, which Windows does not provide"; status=1 ;;
        esac
    done
done
exit $status
