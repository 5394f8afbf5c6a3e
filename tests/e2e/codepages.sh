# Packages on machines of other languages. Wine takes a program's 8-bit code page from the Unix
# locale (LANG), so each run of the installer here is a machine of its own: Western (1252),
# Russian (1251) and Japanese (932). An 8-bit package (config.txt without the UTF-8 marker) must
# install under the names that the running code page gives its bytes, exactly as the simulated
# machine does with the same code page; a UTF-8 package under the same names on every one of
# them. Sourced by run.sh; every name starts with "codepages_". Needs what unattended.sh needs,
# and the locales (scripts/deps.sh makes them).

codepages_machines=("C.UTF-8 1252" "ru_RU.UTF-8 1251" "ja_JP.UTF-8 932")
# The tree that the last package made on each code page, by code page.
declare -A codepages_trees

# Makes the 8-bit package in folder $1: a folder line whose E9 is "é" on 1252 and "й" on 1251,
# and on 932 a lead byte that takes the "\" after it as its second byte; a group and a file whose
# bytes are text on all three.
codepages_make_eight_bit() {
    local package=$1 readme='Read me first' pair=$'\xe9\xe9 pair'
    mkdir -p "$package" || return
    {
        printf '%s\r\n' "Code Page Writer" $'caf\xe9\\' "" $'Gruppe \xc4\xc4' readme.txt "" "" 2
        printf '%s\r\n' readme.txt "${#readme}" "$pair.txt" "${#pair}"
    } >"$package/config.txt" &&
        printf '%s%s' "$readme" "$pair" >"$package/installdat.dat" &&
        cp "$package_setup" "$package/setup.exe"
}

# Makes the UTF-8 package in folder $2 from sources in folder $1 with mkpackage.
codepages_make_utf8() {
    mkdir -p "$1" && printf 'hello\r\n' >"$1/Привет.txt" && printf 'data' >"$1/日本語.dat" || return
    package_make "$1" "$2" --name "Écrire Пишу" --folder "Écrire Пишу" --group "Группа" --shortcut "Привет.txt"
}

# Prints every path below host folder $1, relative to it, one a line, sorted bytewise.
codepages_tree() {
    (cd "$1" && find . -mindepth 1 | LC_ALL=C sort)
}

# Installs package folder $1 on the simulated machine with code page $2 into C:\target, as its
# setup.exe, and prints the tree of what it made there.
codepages_sim_tree() {
    local machine=$wine_work/sim-$2-$(basename "$1")
    rm -rf "$machine" && mkdir -p "$machine/pkg" "$machine/target" &&
        cp "$1/config.txt" "$1/installdat.dat" "$1/setup.exe" "$machine/pkg/" &&
        "$sim_tool" --drive "C=$machine" --cwd 'C:\pkg' --program 'C:\pkg\setup.exe' --codepage "$2" \
            --args '/VERYSILENT /DIR=C:\target' \
            >"$machine.transcript" 2>&1
    codepages_tree "$machine/target"
}

# Package $1 installed silently by setup.exe under each locale, into a folder of its own: exit
# code 0 and the same tree as the simulated machine makes with that code page.
codepages_install_everywhere() {
    local package=$1 kind=$2 machine locale page target
    for machine in "${codepages_machines[@]}"; do
        read -r locale page <<<"$machine"
        target=$(unattended_folder "$kind-$page") || { report_not_ok "cannot make the target folder"; return 1; }
        LANG=$locale LC_ALL='' unattended_run "$package" /VERYSILENT "/DIR=C:\\$kind-$page"
        report_equal "$kind package on code page $page: exit code" "$program_status" 0
        report_equal "$kind package on code page $page: the names the simulated machine gives them" \
            "$(codepages_tree "$target")" "$(codepages_sim_tree "$package" "$page")"
        codepages_trees[$page]=$(codepages_tree "$target")
    done
}

scenario_code_pages() {
    local packages=$1
    codepages_make_eight_bit "$packages/eight-bit" && codepages_make_utf8 "$wine_work/utf8-sources" "$packages/utf8" &&
        wine_give_to_user "$packages/eight-bit" "$packages/utf8" ||
        { report_not_ok "cannot make the packages"; return 1; }

    codepages_install_everywhere "$packages/eight-bit" cp
    report_equal "1252 reads E9 as é" "$(head -n 1 <<<"${codepages_trees[1252]}")" "./café"
    report_equal "1251 reads E9 as й" "$(head -n 1 <<<"${codepages_trees[1251]}")" "./cafй"
    report_check "932 reads E9 and the backslash as one character" \
        grep -qx './caf饅readme.txt' <<<"${codepages_trees[932]}"

    codepages_install_everywhere "$packages/utf8" utf8
    report_equal "the UTF-8 package makes the same names on 1251 as on 1252" "${codepages_trees[1251]}" "${codepages_trees[1252]}"
    report_equal "the UTF-8 package makes the same names on 932 as on 1252" "${codepages_trees[932]}" "${codepages_trees[1252]}"
    report_check "the UTF-8 package's names are its own" grep -qx './Écrire Пишу/Привет.txt' <<<"${codepages_trees[1252]}"
}
