# mkpackage.exe, the publisher's tool built for Windows, under Wine beside the Linux build: the
# same trees must give the same bytes on both, in both forms, and the Windows tool must read what
# the Linux one made. Sourced by run.sh; every name starts with "mkpackage_". Needs package_tool
# (the Linux mkpackage), package_setup (setup.exe, with mkpackage.exe beside it) and
# program_loader.

# Four folders of 60 characters: the names tree lies deeper than Windows' classic path limit of
# 259 characters, which the Windows tool passes through the "\\?\" form.
mkpackage_deep=$(printf 'deep-folder-%048d/' 1 2 3 4)

# Runs mkpackage.exe in folder $1 with the rest as its words; its status in mkpackage_status,
# its output in $mkpackage_out and $mkpackage_err.
mkpackage_windows() {
    local folder=$1
    shift
    mkpackage_out=$wine_work/mkpackage-out
    mkpackage_err=$wine_work/mkpackage-err
    (cd "$folder" && wine_exec_as_user "$program_loader" "$mkpackage_exe" "$@") >"$mkpackage_out" 2>"$mkpackage_err"
    mkpackage_status=$?
    # Wine's own messages go to standard error too.
    sed -i '/^[0-9a-f]*:\(fixme\|err\|warn\|trace\):/d; /^wine: /d' "$mkpackage_err"
}

# The same with the Linux tool; it runs as root, the files it writes are handed to the Wine user.
mkpackage_linux() {
    local folder=$1
    shift
    (cd "$folder" && "$mkpackage_linux_tool" "$@") >"$wine_work/mkpackage-linux-out" 2>"$wine_work/mkpackage-linux-err"
    mkpackage_linux_status=$?
    wine_give_to_user "$folder"
}

# The tree of names in folder $1: letters of several scripts, an emoji, folders three deep, an
# empty folder, "bin.txt" before "bin\..." in byte order, and a name beginning with "." (which
# Wine marks hidden, as Windows marks a file by its attribute).
mkpackage_names_tree() {
    local tree=$1
    mkdir -p "$tree/Ünïcödé" "$tree/Ελληνικά/Кириллица/日本語" "$tree/empty folder" "$tree/bin" &&
        head -c 70000 /dev/urandom >"$tree/bin/app.exe" &&
        printf 'bin.txt\r\n' >"$tree/bin.txt" &&
        printf 'Grüße\r\n' >"$tree/Ünïcödé/liesmich.txt" &&
        head -c 3000 /dev/urandom >"$tree/Ελληνικά/Кириллица/日本語/файл.bin" &&
        printf '\xf0\x9f\x98\x80\r\n' >"$tree/emoji 😀.txt" &&
        printf 'settings\n' >"$tree/.settings"
}

# Whether files $2... are the same bytes in folders $1 (Linux) and the folder after "--"
# (Windows); reports one check named $what.
mkpackage_same_bytes() {
    local what=$1 linux=$2 windows=$3 file
    shift 3
    for file in "$@"; do
        cmp -s "$linux/$file" "$windows/$file" || { report_not_ok "$what: $file differs"; return 1; }
    done
    report_ok "$what: the same bytes from Linux and Windows ($*)"
}

# Builds tree $2 (relative to work folder $1) with both tools, in both forms, and compares them;
# the rest are options that mkpackage.exe alone gets.
mkpackage_compare_builds() {
    local work=$1 tree=$2 label=$3
    shift 3
    local options=(--name "Ünïcode Writer" --folder UnicodeWriter --group "Ünïcode Tools" --note "built twice")
    [ -f "$work/$tree/readme.txt" ] && options+=(--shortcut readme.txt) || options+=(--shortcut bin/app.exe)
    mkpackage_linux "$work" build "$tree" "linux-$label" "${options[@]}" --setup setup.exe
    mkpackage_windows "$work" build "$tree" "windows-$label" "${options[@]}" --setup setup.exe "$@"
    report_equal "$label: both tools made the package in a folder" "$mkpackage_linux_status $mkpackage_status" "0 0" ||
        cat "$mkpackage_err"
    mkpackage_same_bytes "$label in a folder" "$work/linux-$label" "$work/windows-$label" config.txt installdat.dat \
        setup.exe
    mkpackage_linux "$work" build "$tree" "linux-$label-single" "${options[@]}" --setup setup.exe --single-file
    mkpackage_windows "$work" build "$tree" "windows-$label-single" "${options[@]}" --setup setup.exe --single-file "$@"
    report_equal "$label: both tools made the compressed single file" "$mkpackage_linux_status $mkpackage_status" \
        "0 0" || cat "$mkpackage_err"
    mkpackage_same_bytes "$label as one compressed setup.exe" "$work/linux-$label-single" \
        "$work/windows-$label-single" setup.exe
}

# Command lines that both tools answer alike, word for word: usage errors, help, and a tree with
# several problems at once. Each row is one command line, its words separated by "|".
mkpackage_same_answers=(
    ''
    'frobnicate'
    'build|--help'
    'build|several|out-several|--folder|F'
    'build|several|out-several|--name|Ä|--folder|F|--shortcut|nothing.txt'
    'list|missing-package'
)

# Whether both tools give the same status, output and errors for each row above, run in $1.
mkpackage_compare_answers() {
    local work=$1 row words
    mkdir -p "$work/several/Docs" "$work/several/docs" && printf 'a' >"$work/several/Äpfel.txt" &&
        printf 'b' >"$work/several/äPFEL.txt" && printf 'c' >"$work/several/config.txt" &&
        printf 'd' >"$work/several/Docs/x.txt" && printf 'e' >"$work/several/docs/y.txt" &&
        wine_give_to_user "$work/several" || { report_not_ok "cannot make the tree of problems"; return 1; }
    for row in "${mkpackage_same_answers[@]}"; do
        words=()
        [ -n "$row" ] && IFS='|' read -r -a words <<<"$row"
        mkpackage_linux "$work" "${words[@]}"
        mkpackage_windows "$work" "${words[@]}"
        report_equal "mkpackage ${words[*]}: the same answer" \
            "$mkpackage_status $(cat "$mkpackage_out" "$mkpackage_err")" \
            "$mkpackage_linux_status $(cat "$wine_work/mkpackage-linux-out" "$wine_work/mkpackage-linux-err")"
    done
}

scenario_mkpackage() {
    case $program_loader in
        */wine-i386/*)
            report_skip "the 64-bit build runs these checks; the 32-bit one is built from the same sources"
            return 0
            ;;
    esac
    mkpackage_exe=$(realpath -m "$(dirname "$package_setup")/mkpackage.exe")
    mkpackage_linux_tool=$(realpath "$package_tool")
    [ -f "$mkpackage_exe" ] || { report_not_ok "no $mkpackage_exe; build the Windows tree first"; return 1; }
    local work=$wine_work/mkpackage names
    names=${mkpackage_deep}names
    mkdir -p "$work" && cp -r "$here/../../examples/demo" "$work/demo" && cp "$package_setup" "$work/setup.exe" &&
        mkpackage_names_tree "$work/$names" && wine_give_to_user "$work" ||
        { report_not_ok "cannot make the trees"; return 1; }

    mkpackage_compare_builds "$work" demo demo
    mkpackage_compare_builds "$work" "$names" names --include-hidden

    # What Windows marks hidden is left out unless asked for.
    mkpackage_windows "$work" build "$names" windows-no-hidden --name N --folder N
    mkpackage_windows "$work" list windows-no-hidden
    report_equal "a hidden file is left out without --include-hidden" \
        "$(grep -c "'.settings'" "$mkpackage_out") $(grep -c "'emoji 😀.txt'" "$mkpackage_out")" "0 1"

    # The Windows tool reads what the Linux one made, as the Linux one does.
    local form package
    for form in names names-single; do
        package=linux-$form
        [ "$form" = names-single ] && package=$package/setup.exe
        mkpackage_linux "$work" list "$package"
        mkpackage_windows "$work" list "$package"
        report_equal "list of the Linux $form package, same output" "$mkpackage_status $(cat "$mkpackage_out")" \
            "0 $(cat "$wine_work/mkpackage-linux-out")"
        mkpackage_windows "$work" check "$package"
        report_equal "check of the Linux $form package" "$mkpackage_status" 0 || cat "$mkpackage_out" "$mkpackage_err"
        mkpackage_windows "$work" extract "$package" "extracted-$form"
        report_check "extract of the Linux $form package gives the tree back" \
            diff -r "$work/$names" "$work/extracted-$form"
    done

    # TARGET holding "bin" as a link to a folder outside: neither tool writes through it.
    local tool
    mkdir -p "$work/outside" && printf 'keep me' >"$work/outside/app.exe" || report_not_ok "cannot make the folder outside"
    for tool in linux windows; do
        rm -rf "$work/linked-$tool" && mkdir -p "$work/linked-$tool" && ln -s "$work/outside" "$work/linked-$tool/bin" &&
            wine_give_to_user "$work/outside" "$work/linked-$tool" || report_not_ok "cannot plant the link"
        "mkpackage_$tool" "$work" extract linux-names "linked-$tool"
    done
    report_equal "extract into a TARGET with a link in it, exit codes (Linux, Windows)" \
        "$mkpackage_linux_status $mkpackage_status" "1 1"
    report_equal "nothing is written behind the link" "$(ls -A "$work/outside") $(cat "$work/outside/app.exe")" \
        "app.exe keep me"

    # A name Windows cannot install is refused in the same words on both.
    mkdir -p "$work/refused" && printf 'x' >"$work/refused/aux.txt" && printf 'y' >"$work/refused/ok.txt" &&
        wine_give_to_user "$work/refused"
    mkpackage_linux "$work" build refused linux-refused --name R --folder R
    mkpackage_windows "$work" build refused windows-refused --name R --folder R
    report_equal "a device name refused by both" "$mkpackage_linux_status $mkpackage_status" "1 1"
    report_equal "the refusal's words" "$(grep "'aux.txt'" "$mkpackage_err")" \
        "$(grep "'aux.txt'" "$wine_work/mkpackage-linux-err")"
    [ -e "$work/windows-refused" ] && report_not_ok "the refused build wrote $work/windows-refused"

    mkpackage_compare_answers "$work"

    # A second build replaces the first whole and leaves no temporary behind.
    printf 'changed\r\n' >"$work/$names/bin.txt" && wine_give_to_user "$work/$names/bin.txt"
    mkpackage_linux "$work" build "$names" linux-again --name N --folder N
    mkpackage_windows "$work" build "$names" windows-no-hidden --name N --folder N --include-hidden
    mkpackage_same_bytes "an earlier package replaced" "$work/linux-again" "$work/windows-no-hidden" config.txt \
        installdat.dat
    report_equal "nothing but the package is left in OUT_DIR" "$(ls -A "$work/windows-no-hidden" | tr '\n' ' ')" \
        "config.txt installdat.dat "

    # A temporary that a killed build left, which no build holds open, goes with the next build.
    local stale=.config.txt.0123456789abcdef.new
    printf 'left' >"$work/windows-no-hidden/$stale" && wine_give_to_user "$work/windows-no-hidden/$stale"
    mkpackage_windows "$work" build "$names" windows-no-hidden --name N --folder N --include-hidden
    report_equal "a leftover temporary is removed and named" \
        "$mkpackage_status $(grep -c -F "$stale" "$mkpackage_out") $(ls -A "$work/windows-no-hidden" | tr '\n' ' ')" \
        "0 1 config.txt installdat.dat "
}
