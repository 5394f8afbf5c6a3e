#!/usr/bin/env bash
# The demo: builds everything, makes the demo package and runs the real setup.exe on it under Wine.
#   scripts/demo.sh [--single-file]
# With --single-file the package is one signed program, build/native/demo-single/setup.exe
# (signed with a throw-away certificate), started from a folder that holds nothing else.
#   - with a display (DISPLAY set): opens the installer there for you to click through, in the
#     Wine prefix build/demo-wine, which is kept between runs;
#   - without one: clicks through a whole install under Xvfb, as the end-to-end tests do, and
#     says where the screenshots and the installed files are.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
say() { printf '\n== %s\n' "$*"; }
single_file=false
case "${1:-}" in
    "") ;;
    --single-file) single_file=true ;;
    *) echo "usage: $0 [--single-file]" >&2; exit 2 ;;
esac

say "installing what the build and Wine need"
scripts/deps.sh all

say "building the Windows programs (build/win64, build/win32)"
scripts/build-windows.sh

say "building the native tools and the demo package (build/native)"
cmake -S . -B build/native -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/native -j2 --target mkpackage demo-package
package=build/native/demo
# The 64-bit build is the same program and starts faster: Wine runs it without QEMU.
cp build/win64/setup.exe "$package/setup.exe"
echo "demo: the package is $package: $(ls "$package" | tr '\n' ' ')"

if [ -z "${DISPLAY:-}" ]; then
    say "no display: clicking through a whole install under Xvfb"
    if $single_file; then
        cmake --build build/native -j2 --target setup-sim layout-table
        tests/e2e/run.sh build/win64 build/native --scenario single-file \
            --package "$package" examples/demo --keep build/demo-wine-headless
    else
        tests/e2e/run.sh build/win64 build/native --scenario whole-install \
            --package "$package" examples/demo --keep build/demo-wine-headless
    fi
    exit
fi
if $single_file; then
    . tests/e2e/signing.sh
    package_tool=build/native/tools/mkpackage/mkpackage
    package_setup=build/win64/setup.exe
    keys=build/native/demo-keys
    rm -rf build/native/demo-single build/native/demo-single.unsigned "$keys" && mkdir -p "$keys"
    signing_make_certificate "$keys"
    signing_make_signed_setup examples/demo build/native/demo-single "$keys" --name "Demo Writer" \
        --folder DemoWriter --group "Demo Writer" --shortcut readme.txt --shortcut license.txt
    rm -r build/native/demo-single.unsigned
    osslsigncode verify -CAfile "$keys/certificate.pem" build/native/demo-single/setup.exe | tail -1
fi
run_folder=$package
! $single_file || run_folder=build/native/demo-single

. tests/wine-env.sh
loader=$(wine_loader_for "$run_folder/setup.exe")
export WINEPREFIX=$root/build/demo-wine
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    say "making the Wine prefix $WINEPREFIX (once)"
    "$(wine_prefix_loader "$loader")" wineboot -i
    "$loader" regedit /S "$("$loader" winepath -w tests/e2e/fonts.reg | tr -d '\r')"
fi
say "running setup.exe on $DISPLAY: click through it"
(cd "$run_folder" && "$loader" setup.exe) && status=0 || status=$?
echo "demo: setup.exe ended with exit status $status"
config_line() { sed -n "$(($1 + 1))p" "$package/config.txt" | tr -d '\r'; }
folder=$(config_line 1)
echo "demo: installed files, in the default directory: $WINEPREFIX/drive_c/Program Files/${folder%\\}"
echo "demo: shortcuts: $WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$(config_line 3)"
