#!/usr/bin/env bash
# The demo: builds everything, makes the demo package and runs the real setup.exe on it under Wine.
#   - with a display (DISPLAY set): opens the installer there for you to click through, in the
#     Wine prefix build/demo-wine, which is kept between runs;
#   - without one: clicks through a whole install under Xvfb, as the end-to-end tests do, and
#     says where the screenshots and the installed files are.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
say() { printf '\n== %s\n' "$*"; }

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
    tests/e2e/run.sh build/win64 build/native --scenario whole-install \
        --package "$package" examples/demo --keep build/demo-wine-headless
    exit
fi

. tests/wine-env.sh
loader=$(wine_loader_for "$package/setup.exe")
export WINEPREFIX=$root/build/demo-wine
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    say "making the Wine prefix $WINEPREFIX (once)"
    "$(wine_prefix_loader "$loader")" wineboot -i
    "$loader" regedit /S "$("$loader" winepath -w tests/e2e/fonts.reg | tr -d '\r')"
fi
say "running setup.exe on $DISPLAY: click through it"
(cd "$package" && "$loader" setup.exe) && status=0 || status=$?
echo "demo: setup.exe ended with exit status $status"
config_line() { sed -n "$(($1 + 1))p" "$package/config.txt" | tr -d '\r'; }
folder=$(config_line 1)
echo "demo: installed files, in the default directory: $WINEPREFIX/drive_c/Program Files/${folder%\\}"
echo "demo: shortcuts: $WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$(config_line 3)"
