# The package as one signed program: made by mkpackage build --single-file, signed with a
# throw-away certificate, and checked before and after a byte of it is changed. Sourced by
# run.sh after package.sh; every name starts with "signing_". Needs package_tool, package_setup
# and sim_tool.

# Makes a self-signed code-signing certificate and its key in folder $1.
signing_make_certificate() {
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Sample Tools Test Publisher" \
        -keyout "$1/key.pem" -out "$1/certificate.pem" >/dev/null 2>&1
}

# Packs folder $1 into the single program $2/setup.exe (the rest: mkpackage build's options)
# and signs it in place with the certificate in folder $3; the unsigned file stays beside, as
# $2.unsigned/setup.exe.
signing_make_signed_setup() {
    local source=$1 out=$2 keys=$3
    shift 3
    "$package_tool" build "$source" "$out.unsigned" "$@" --setup "$package_setup" --single-file >/dev/null &&
        mkdir -p "$out" &&
        osslsigncode sign -certs "$keys/certificate.pem" -key "$keys/key.pem" -n "Sample Writer Setup" \
            -in "$out.unsigned/setup.exe" -out "$out/setup.exe" >/dev/null
}

# True when the signature of program $1 verifies against the certificate in folder $2.
signing_verifies() {
    osslsigncode verify -CAfile "$2/certificate.pem" "$1" >/dev/null 2>&1
}

# Runs the simulated installer on the single file $2 in a fresh machine folder $1, started with
# /VERYSILENT, its log in $1/setup.log; true when its exit code is $3.
signing_install_in_sim() {
    rm -rf "$1" && mkdir -p "$1/Downloads" "$1/Program files" "$1/Programs" && cp "$2" "$1/Downloads/setup.exe" &&
        "$sim_tool" --drive "C=$1" --cwd 'C:\Downloads' --program 'C:\Downloads\setup.exe' \
            --programs 'C:\Programs' --args '/VERYSILENT /LOG=C:\setup.log' >"$1.transcript" &&
        grep -qx "exit $3" "$1.transcript"
}

# True when the uninstaller $1 is the program $2 alone, byte for byte but for the header's
# checksum, which signing recomputed over the whole file.
signing_is_program_alone() {
    [ "$(stat -c %s "$1")" = "$(stat -c %s "$2")" ] || return 1
    local checksum_at=$(($(od -An -tu4 -j60 -N4 "$2") + 24 + 64 + 1)) differences  # cmp counts from 1
    differences=$(cmp -l "$1" "$2")
    [ -z "$differences" ] ||
        awk -v at=$checksum_at '$1 < at || $1 > at + 3 { other = 1 } END { exit other }' <<<"$differences"
}

# Checks the signed single file $1 (the unsigned one: $2; certificate in folder $3; the packed
# files in $4): the signature verifies; mkpackage and the simulated installer read the package
# through it, and the uninstaller it leaves is the program alone; a copy with the package's last
# byte, a byte of the compressed data's last block, changed fails the signature check and,
# installed, the compressed data's own check or the checksum list.
signing_check() {
    local setup=$1 unsigned=$2 keys=$3 sources=$4 work
    work=$(mktemp -d "$(dirname "$setup").checks.XXXXXX")
    report_check "osslsigncode verifies the signed single file" signing_verifies "$setup" "$keys"
    local listed
    listed=$("$package_tool" list "$setup" 2>&1)
    report_equal "mkpackage lists the package through the signature" "$listed" \
        "$("$package_tool" list "$unsigned" 2>&1)"

    local machine=$work/machine
    report_check "the simulated installer installs from the signed file" \
        signing_install_in_sim "$machine" "$setup" 0
    report_equal "the simulated install equals the packed files" \
        "$(cd "$machine/Program files"/* && sha256sum $(ls | grep -vxE 'config.txt|uninstall.exe') | sort)" \
        "$(cd "$sources" && sha256sum * | sort)"
    report_check "the uninstaller it leaves is the program without the package and the signature" \
        signing_is_program_alone "$(echo "$machine/Program files"/*/uninstall.exe)" "$package_setup"

    # The unsigned file ends with the last byte of the package's data.
    local tampered=$work/tampered.exe
    cp "$setup" "$tampered" && package_flip_bit "$tampered" $(($(stat -c %s "$unsigned") - 1))
    report_check "a byte changed after signing is caught by the signature check" \
        eval '! signing_verifies "$tampered" "$keys"'
    report_check "a byte changed after signing stops the install with an error (exit code 4)" \
        signing_install_in_sim "$machine" "$tampered" 4
    # The data is compressed: a changed byte breaks its last block, or else decodes to other bytes
    # that the checksum list catches.
    report_check "the compressed data's check or the checksum list caught it" \
        grep -qE "This setup file is damaged|is damaged: its bytes in installdat.dat do not match its SHA-256" \
        "$machine/setup.log"
}
