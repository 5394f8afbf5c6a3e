#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and the tests need and is not there yet;
# for the Windows programs also the 32-bit Wine (scripts/wine32.sh).
# Usage: scripts/deps.sh [native|windows|bench|all]   (default: all)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

what=${1:-all}
# The LZMA SDK's C sources, which every build compiles (src/compression).
sources=(lzma-dev)
native=(cmake g++ make libgtest-dev googletest clang libclang-rt-14-dev libssl-dev)
bench=(hyperfine time python3 nsis)
windows=(g++-mingw-w64-x86-64 g++-mingw-w64-i686 wine64 xvfb xdotool imagemagick liblnk-utils fonts-liberation x11-utils
  llvm xxd osslsigncode openssl locales python3-yaml)
case "$what" in
  native) wanted=("${sources[@]}" "${native[@]}") ;;
  windows) wanted=("${sources[@]}" "${windows[@]}") ;;
  bench) wanted=("${sources[@]}" "${native[@]}" "${bench[@]}") ;;
  all) wanted=("${sources[@]}" "${native[@]}" "${windows[@]}") ;;
  *) echo "usage: $0 [native|windows|bench|all]" >&2; exit 2 ;;
esac

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "deps: everything needed is installed"
else
  echo "deps: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
  echo "deps: done"
fi

# Wine takes a program's 8-bit code page from the Unix locale, which must exist: the end-to-end
# tests run under a Japanese and a Russian one.
make_locales() {
  local name
  for name in ja_JP ru_RU; do
    locale -a | grep -qx "$name.utf8" && continue
    echo "deps: making the locale $name.UTF-8"
    "${sudo_cmd[@]}" localedef -i "$name" -f UTF-8 "$name.UTF-8"
  done
}

case "$what" in
  # The locales come last: installing or upgrading glibc's packages (wine32.sh may) rebuilds the
  # locale archive from /etc/locale.gen, which drops the ones localedef made.
  windows | all) "$here/wine32.sh"; make_locales ;;
esac
