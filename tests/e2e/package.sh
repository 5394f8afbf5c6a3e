# The packages that the installer installs in the tests, made with the publisher's tool
# mkpackage, and their configuration lines. Sourced by run.sh; every name starts with "package_".
# Needs package_tool (mkpackage) and package_setup (the setup.exe under test).

# Makes the files of the test's own package in folder $1: a program large enough to watch its
# copy, a text of exactly two 1,024-byte blocks, one of a block and single bytes, one without an
# extension, and an empty one.
package_make_sources() {
    mkdir -p "$1" &&
        head -c 6000000 /dev/urandom >"$1/app.exe" &&
        head -c 2048 <(yes 'Sample Writer reads and writes plain text.') >"$1/readme.txt" &&
        head -c 1500 /dev/urandom >"$1/notes.txt" &&
        printf 'Use it as you like.\r\n' >"$1/LICENSE" &&
        : >"$1/empty.dat"
}

# Packs folder $1 into package folder $2 (the rest: mkpackage build's options) beside a copy of
# setup.exe.
package_make() {
    local source=$1 out=$2
    shift 2
    "$package_tool" build "$source" "$out" "$@" >/dev/null && cp "$package_setup" "$out/setup.exe"
}

# Prints line $2 (from 0) of package $1's config.txt, without its line break.
package_line() {
    sed -n "$(($2 + 1)){s/\r\$//;p;}" "$1/config.txt"
}

# Makes the files of a package whose copy takes seconds in folder $1: four files of $2 MiB each,
# random bytes, so that a byte copied from the wrong place shows.
package_make_long_sources() {
    mkdir -p "$1" || return
    local part
    for part in 1 2 3 4; do
        head -c "$(($2 * 1024 * 1024))" /dev/urandom >"$1/part$part.bin" || return
    done
}

# Flips one bit in the middle of the bytes of the last file of package $1 that has any, and
# prints that file's name.
package_damage_last_file() {
    local package=$1 count file size offset=0 name= at=
    count=$(package_line "$package" 7)
    for ((file = 1; file <= count; file++)); do
        size=$(package_line "$package" $((9 + 2 * (file - 1))))
        if [ "$size" -gt 0 ]; then
            name=$(package_line "$package" $((8 + 2 * (file - 1))))
            at=$((offset + size / 2))
            offset=$((offset + size))
        fi
    done
    [ -n "$name" ] || return 1
    package_flip_bit "$package/installdat.dat" "$at" || return 1
    echo "$name"
}

# Flips the lowest bit of the byte at offset $2 of file $1.
package_flip_bit() {
    local byte
    byte=$(od -An -tu1 -j "$2" -N1 "$1" | tr -d ' ')
    printf "$(printf '\\%03o' $((byte ^ 1)))" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
