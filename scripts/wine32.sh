#!/usr/bin/env bash
# Prepares Wine to run 32-bit Windows programs (the i686 setup.exe, the one that ships) on a
# 64-bit machine, also where the kernel cannot start 32-bit Linux programs. Idempotent: it does
# nothing when all is ready, and makes again what is not. Runs as root (or through sudo); called
# by scripts/deps.sh.
#
# The result is the folder $wine_i386_root (see tests/wine-env.sh), whose lib/wine/wine runs a
# 32-bit program, and whose lib/wine/wine64 makes prefixes that can run both kinds.
# Everything runs as ordinary processes: nothing is registered with the kernel.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tests/wine-env.sh"
loader_dir=$wine_i386_root/lib/wine

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
as_root() { "${sudo_cmd[@]}" "$@"; }
apt_get() { DEBIAN_FRONTEND=noninteractive as_root apt-get -qq "$@"; }

# The loader that Wine runs for 32-bit processes (see below).
wine_script='#!/bin/sh
here=$(dirname "$(readlink -f "$0")")
WINELOADERNOEXEC=1 exec "$here/qemu-i386" -0 "$here/wine" "$here/wine-i386" "$@"'

# The copies of the loaders must be those of the installed Wine, whose libraries they load.
if dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q "install ok installed" &&
    cmp -s /usr/lib/wine/wine64 "$loader_dir/wine64" && cmp -s /usr/lib/wine/wine "$loader_dir/wine-i386" &&
    [ "$(cat "$loader_dir/wine" 2>/dev/null)" = "$wine_script" ] && [ -x "$loader_dir/qemu-i386" ]; then
  echo "wine32: 32-bit Wine is ready in $wine_i386_root"
  exit 0
fi

# Debian's 32-bit Wine loader and libraries come from the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  echo "wine32: adding the i386 architecture"
  as_root dpkg --add-architecture i386
fi

# Bookworm's own QEMU needs minutes to start each 32-bit Wine process (Wine reserves its address
# space in tens of thousands of small mappings); the one in the backports suite starts it in
# seconds. Only that suite's index is added: nothing is installed from it.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
backports=$codename-backports
if ! grep -rqs -- "$backports" /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "wine32: adding Debian's $backports suite to apt's sources"
  printf 'Types: deb\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$backports" | as_root tee "/etc/apt/sources.list.d/$backports.sources" >/dev/null
fi

echo "wine32: installing wine32:i386, or bringing it up to date"
apt_get update
# wine32:i386 must match the installed amd64 Wine and its libraries, so apt may upgrade those.
apt_get install -y wine32:i386 >/dev/null

# QEMU's user-mode emulator runs the 32-bit loader as a 64-bit process. Its package is only
# unpacked, for its static qemu-i386: installing it would register it with the kernel.
echo "wine32: fetching qemu-i386 from $backports"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
# apt's download user cannot write into a folder of root's own; the package is checked all the same.
sandbox=()
[ "$(id -u)" -ne 0 ] || sandbox=(-o APT::Sandbox::User=root)
(cd "$unpacked" && apt-get download -qq "${sandbox[@]}" "qemu-user/$backports")
dpkg-deb -x "$unpacked"/qemu-user_*.deb "$unpacked/tree"

# Wine starts the loader of a new process from the folder of its own loader, and finds its
# libraries and data relative to that folder; hence a folder of its own, laid out as Debian's
# (lib/wine beside lib/<triplet>/wine and share/wine), with:
#   - a copy of wine64 (a link would lead Wine back to Debian's folder);
#   - the 32-bit loader under another name, and qemu-i386;
#   - "wine", which Wine runs for every 32-bit process: the loader through qemu-i386, with
#     WINELOADERNOEXEC set, because the loader would otherwise start itself again as a 32-bit
#     Linux program, which some kernels refuse; and named "wine" in its arguments, because a
#     32-bit process starts a 64-bit one (such as the desktop's explorer.exe) with its own
#     loader's name followed by "64";
#   - links to Debian's wineserver, libraries and data.
echo "wine32: preparing $wine_i386_root"
staging=$(mktemp -d "$unpacked/root.XXXXXX")
mkdir -p "$staging/lib/wine" "$staging/share"
cp /usr/lib/wine/wine64 "$staging/lib/wine/wine64"
cp /usr/lib/wine/wine "$staging/lib/wine/wine-i386"
cp "$unpacked/tree/usr/bin/qemu-i386" "$staging/lib/wine/qemu-i386"
printf '%s\n' "$wine_script" >"$staging/lib/wine/wine"
chmod 755 "$staging/lib/wine/wine"
ln -s /usr/lib/wine/wineserver "$staging/lib/wine/wineserver"
for triplet in x86_64-linux-gnu i386-linux-gnu; do
  mkdir -p "$staging/lib/$triplet"
  ln -s "/usr/lib/$triplet/wine" "$staging/lib/$triplet/wine"
done
ln -s /usr/share/wine "$staging/share/wine"
chmod -R a+rX "$staging"
as_root rm -rf "$wine_i386_root"
as_root mkdir -p "$(dirname "$wine_i386_root")"
as_root cp -a "$staging" "$wine_i386_root"
echo "wine32: 32-bit Wine is ready in $wine_i386_root"
