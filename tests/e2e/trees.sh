# A package whose files lie in a tree of folders, written by hand: three levels, an empty folder
# and a shortcut into bin\. Installed silently by setup.exe, read back from the prefix, then
# uninstalled with a file of the user's left in one of the folders. Sourced by run.sh; every name
# starts with "trees_". Needs what scenarios.sh and uninstall.sh need.

trees_program="Tree Writer"
trees_folder="TreeWriter"
trees_group="Tree Tools"
# Table entries as the package names them; the one ending in "\" is an empty folder.
trees_entries=('bin\app.exe' 'bin\plugins\imageformats\qjpeg.dll' 'cache\' 'docs\readme.txt')

# Makes the tree's files in folder $1, each different, and the package in folder $2: config.txt
# in the UTF-8 form, the data file, setup.exe.
trees_make_package() {
    local sources=$1 package=$2 entry path
    mkdir -p "$sources" "$package" || return
    {
        printf '%s\r\n' "$trees_program" "$trees_folder\\" "" "$trees_group" 'bin\app.exe' "" "" \
            "${#trees_entries[@]}"
        for entry in "${trees_entries[@]}"; do
            path=$sources/${entry//\\//}
            if [ "${entry%\\}" != "$entry" ]; then
                mkdir -p "$path" && printf '%s\r\n0\r\n' "$entry" || return
            else
                mkdir -p "$(dirname "$path")" &&
                    { printf '%s\r\n' "$entry" && head -c $((1000 + RANDOM % 4000)) /dev/urandom; } >"$path" &&
                    printf '%s\r\n%s\r\n' "$entry" "$(stat -c %s "$path")" || return
            fi
        done
        printf '#taviro-utf8\r\n'
    } >"$package/config.txt" &&
        for entry in "${trees_entries[@]}"; do
            [ "${entry%\\}" != "$entry" ] || cat "$sources/${entry//\\//}"
        done >"$package/installdat.dat" &&
        cp "$package_setup" "$package/setup.exe" && wine_give_to_user "$package"
}

# Prints every file and folder under folder $1, relative to it, one a line, sorted bytewise.
trees_listing() {
    (cd "$1" 2>/dev/null && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort)
}

# The tree package $1 (made from folder $2) installed by setup.exe: the tree byte for byte, the
# empty folder, the record of the folders made, the shortcut to bin\app.exe starting in bin\ as
# lnkinfo reads it; then the silent uninstall, which leaves only the folder that holds the user's
# file and the folders it lies in.
scenario_trees() {
    local installed_folder group_folder install_path="$default_directory\\$trees_folder\\"
    installed_folder=$(prefix_host_path "$install_path") &&
        group_folder=$(prefix_host_path "$(prefix_programs_folder)\\$trees_group") ||
        { report_not_ok "cannot find the install and Programs folders"; return 1; }

    unattended_run "$1" /VERYSILENT
    report_equal "installed, exit code" "$program_status" 0
    report_equal "the tree is installed as packed, with the folder record" "$(trees_listing "$installed_folder")" \
        "$(printf '%s\n' bin bin/app.exe bin/plugins bin/plugins/imageformats bin/plugins/imageformats/qjpeg.dll \
            cache config.txt docs docs/readme.txt uninstall-folders.txt uninstall.exe)"
    local entry
    for entry in "${trees_entries[@]}"; do
        [ "${entry%\\}" != "$entry" ] && continue
        report_equal "$entry installed byte for byte (SHA-256)" \
            "$(scenario_sha256 "$installed_folder/${entry//\\//}")" "$(scenario_sha256 "$2/${entry//\\//}")"
    done
    report_equal "the folders made are recorded" "$(tr -d '\r' <"$installed_folder/uninstall-folders.txt")" \
        "$(printf '%s\n' bin 'bin\plugins' 'bin\plugins\imageformats' cache docs)"
    report_equal "the group holds one shortcut, named after the program's file" "$(trees_listing "$group_folder")" \
        app.lnk
    local info
    info=$(lnkinfo "$group_folder/app.lnk" 2>&1) || report_not_ok "lnkinfo cannot read app.lnk: $info"
    report_equal "the shortcut's target" "$(scenario_link_field "$info" 'Local path')" "${install_path}bin\\app.exe"
    report_equal "the shortcut starts in the program's own folder" \
        "$(scenario_link_field "$info" 'Working directory')" "${install_path}bin\\"

    printf 'the user'"'"'s\r\n' >"$installed_folder/bin/plugins/settings.ini" && wine_give_to_user "$installed_folder"
    program_file=uninstall.exe unattended_run "$installed_folder" /S
    report_equal "silent uninstall, exit code" "$program_status" 0
    report_check "the uninstaller and its copy are gone within $uninstall_helper_seconds s" uninstall_wait_helper
    report_equal "only the folder with the user's file and those it lies in stay" "$(trees_listing "$installed_folder")" \
        "$(printf '%s\n' bin bin/plugins bin/plugins/settings.ini)"
    report_check "the group folder is gone" test ! -e "$group_folder"
    rm -rf "$installed_folder"
}
