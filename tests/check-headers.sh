#!/usr/bin/env bash
# Checks what a Windows program declares about itself in its headers and resources:
#   tests/check-headers.sh PROGRAM.exe VERSION [stripped]
# - loaded at any address (DYNAMIC_BASE, with the relocations that it needs), data never run as
#   code (NX_COMPAT), aware of Remote Desktop sessions (TERMINAL_SERVER_AWARE), and on 64-bit
#   the full address range for that (HIGH_ENTROPY_VA);
# - a manifest that runs it as the invoking user, sharp at any density (per-monitor v2 with
#   the fallbacks), with the common controls 6 and the systems from Windows 7 to 11;
# - an icon, and a version resource with the product's name and VERSION;
# - with "stripped": no debug sections, and a link to the separate debug file.
# Prints each check that fails and exits with 1 when one did.
set -u -o pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 PROGRAM.exe VERSION [stripped]" >&2
    exit 2
fi
program=$1
version=$2
stripped=${3:-}
status=0
fail() {
    echo "$program: $*"
    status=1
}

headers=$(llvm-readobj --file-headers --sections "$program") || { fail "not a program that llvm-readobj reads"; exit 1; }
resources=$(llvm-readobj --coff-resources "$program") || { fail "its resources cannot be read"; exit 1; }

# The bytes of the first resource of type $1 (as llvm-readobj names it), from its hex dump.
resource_bytes() {
    printf '%s\n' "$resources" | awk -v type="Type: $1 " '
        index($0, type) { inside = 1 }
        inside && /Data \(/ { dump = 1; next }
        dump && /^[[:space:]]*\)/ { exit }
        dump { sub(/^[^:]*:/, ""); sub(/\|.*/, ""); gsub(/[[:space:]]/, ""); printf "%s", $0 }' | xxd -r -p
}

characteristics=(DYNAMIC_BASE NX_COMPAT TERMINAL_SERVER_AWARE)
case $(printf '%s\n' "$headers" | sed -n 's/^Arch: //p') in
    x86_64) characteristics+=(HIGH_ENTROPY_VA) ;;
    i386) ;;
    *) fail "neither an x86 nor an x86-64 program"; exit 1 ;;
esac
for flag in "${characteristics[@]}"; do
    printf '%s\n' "$headers" | grep -q "IMAGE_DLL_CHARACTERISTICS_$flag\b" || fail "not marked $flag"
done
printf '%s\n' "$headers" | grep -q 'Name: \.reloc\b' || fail "has no relocations, so it cannot be loaded elsewhere"

manifest=$(resource_bytes MANIFEST)
[ -n "$manifest" ] || fail "has no manifest"
expected_in_manifest=(
    '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>'
    '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>'
    '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>'
    'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'
    '<supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>'
    '<supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/>'
    '<supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>'
    '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>'
)
for entry in "${expected_in_manifest[@]}"; do
    printf '%s' "$manifest" | tr -s ' \n' ' ' | grep -qF "$entry" || fail "manifest lacks $entry"
done

printf '%s\n' "$resources" | grep -q 'Type: GROUP_ICON ' || fail "has no icon"
# The version's strings are UTF-16; without their zero bytes each name runs into its value.
version_strings=$(resource_bytes VERSIONINFO | tr -d '\0')
for entry in "ProductNameTaviro Shareware Setup Program" "FileVersion$version" "ProductVersion$version" \
    "LegalCopyrightCopyright" "FileDescriptionTaviro Shareware Setup Program"; do
    printf '%s' "$version_strings" | grep -qF "$entry" || fail "version resource lacks \"$entry\""
done

if [ "$stripped" = stripped ]; then
    printf '%s\n' "$headers" | grep -q 'Name: \.debug_' && fail "still holds debug sections"
    printf '%s\n' "$headers" | grep -q 'Name: \.gnu_debuglink\b' || fail "does not link to its debug file"
fi
exit $status
