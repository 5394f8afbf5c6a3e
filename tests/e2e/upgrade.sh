# Version 1 of a package installed silently by setup.exe, then version 2 over it: the changed file
# replaced, the new one added, what version 2 no longer packs removed with the folder it leaves
# empty, the user's own file kept, a file that version 2 spells in another case (alpha with iota
# subscript, small in version 1, capital in version 2) kept as version 2's, and nothing left under
# a partial name. Then version 1 again with a folder of its tree turned into a link to a folder
# outside: neither its uninstaller nor version 2's removal of what version 1 left goes through it.
# Sourced by run.sh; every name starts with "upgrade_". Builds its packages with
# trees_make_package (trees.sh).

upgrade_program="Upgrade Writer"
upgrade_folder="UpgradeWriter"
upgrade_group="Upgrade Tools"
# One name to Windows: U+1F80 and its capital U+1F88, whose full upper case is two letters.
upgrade_twin_1=$'\xe1\xbe\x80.txt'
upgrade_twin_2=$'\xe1\xbe\x88.txt'

# Makes version $1 (1 or 2) from folder $2 into package folder $3. Each version's files are drawn
# afresh, so the program's file differs between them.
upgrade_make_package() {
    local trees_program=$upgrade_program trees_folder=$upgrade_folder trees_group=$upgrade_group trees_entries
    case $1 in
        1) trees_entries=('bin\app.exe' 'bin\old.dll' 'plugins\deep\legacy.dll' 'docs\readme.txt' "$upgrade_twin_1") ;;
        2) trees_entries=('bin\app.exe' 'bin\new.dll' 'docs\readme.txt' "$upgrade_twin_2") ;;
    esac
    trees_make_package "$2" "$3"
}

# Package folders $1 (version 1) and $2 (version 2), made from source folder $3 (version 2's).
scenario_upgrade() {
    local installed_folder install_path="$default_directory\\$upgrade_folder\\"
    installed_folder=$(prefix_host_path "$install_path") || { report_not_ok "cannot find the install folder"; return 1; }

    unattended_run "$1" /VERYSILENT
    report_equal "version 1 installed, exit code" "$program_status" 0
    printf 'the user'"'"'s\r\n' >"$installed_folder/docs/notes.txt" && wine_give_to_user "$installed_folder"

    unattended_run "$2" /VERYSILENT
    report_equal "version 2 installed over it, exit code" "$program_status" 0
    # Which spelling the disk keeps is the file system's business; that the file is there once, as
    # version 2's, is ours.
    local twins
    twins=$(cd "$installed_folder" && ls -d "$upgrade_twin_1" "$upgrade_twin_2" 2>/dev/null)
    report_equal "the file that version 2 spells in another case is there once" "$(printf '%s' "$twins" | grep -c .)" 1
    report_equal "it is version 2's (SHA-256)" \
        "$(scenario_sha256 "$installed_folder/${twins%%$'\n'*}")" "$(scenario_sha256 "$3/$upgrade_twin_2")"
    report_equal "what version 2 no longer packs is gone, the user's file stays" \
        "$(trees_listing "$installed_folder" | grep -v -x -e "$upgrade_twin_1" -e "$upgrade_twin_2")" \
        "$(printf '%s\n' bin bin/app.exe bin/new.dll config.txt docs docs/notes.txt docs/readme.txt \
            uninstall-folders.txt uninstall.exe)"
    local entry
    for entry in 'bin\app.exe' 'bin\new.dll' 'docs\readme.txt'; do
        report_equal "$entry is version 2's (SHA-256)" \
            "$(scenario_sha256 "$installed_folder/${entry//\\//}")" "$(scenario_sha256 "$3/${entry//\\//}")"
    done
    report_equal "the folder record names version 2's folders" \
        "$(tr -d '\r' <"$installed_folder/uninstall-folders.txt")" "$(printf '%s\n' bin docs)"

    program_file=uninstall.exe unattended_run "$installed_folder" /S
    report_equal "silent uninstall, exit code" "$program_status" 0
    report_check "the uninstaller and its copy are gone within $uninstall_helper_seconds s" uninstall_wait_helper
    report_equal "only the user's file and its folder stay" "$(trees_listing "$installed_folder")" \
        "$(printf '%s\n' docs docs/notes.txt)"
    rm -rf "$installed_folder"
    upgrade_through_a_link "$1" "$2" "$installed_folder"
}

# Package folders $1 (version 1) and $2 (version 2), installed into folder $3. "plugins", two
# levels above version 1's plugins\deep\legacy.dll, becomes a host symbolic link to a folder
# outside holding deep/legacy.dll.
upgrade_through_a_link() {
    local installed_folder=$3 outside
    outside=$(unattended_folder upgrade-outside) || return
    unattended_run "$1" /VERYSILENT
    report_equal "version 1 installed again, exit code" "$program_status" 0
    mkdir -p "$outside/deep" && printf 'keep me' >"$outside/deep/legacy.dll" &&
        rm -r "$installed_folder/plugins" && ln -s "$outside" "$installed_folder/plugins" || {
        report_not_ok "cannot plant the link"
        return 1
    }

    program_file=uninstall.exe unattended_run "$installed_folder" /S
    report_equal "version 1's uninstall that meets the link, exit code" "$program_status" 4
    report_equal "the uninstaller keeps the file behind the link" "$(cat "$outside/deep/legacy.dll")" "keep me"
    report_check "the record and the uninstaller stay" \
        test -e "$installed_folder/config.txt" -a -e "$installed_folder/uninstall.exe"

    unattended_run "$2" /VERYSILENT
    report_equal "version 2 installed over the link, exit code" "$program_status" 0
    report_equal "the upgrade keeps the file behind the link" "$(cat "$outside/deep/legacy.dll")" "keep me"

    rm "$installed_folder/plugins"
    program_file=uninstall.exe unattended_run "$installed_folder" /S
    report_equal "version 2's uninstall once the link is gone, exit code" "$program_status" 0
    report_check "the uninstaller and its copy are gone within $uninstall_helper_seconds s" uninstall_wait_helper
    rm -rf "$installed_folder" "$outside"
}
