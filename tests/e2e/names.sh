# Names in many scripts: a package written by hand in the UTF-8 form, whose program, folder,
# group, shortcuts and files are named in them, and a user whose profile folder has a Cyrillic
# name. The names are read back from the prefix as the host keeps them, in UTF-8, and compared
# byte for byte. Sourced by run.sh; every name starts with "names_". Needs what scenarios.sh
# and uninstall.sh need.

# Accented Latin, Cyrillic, Greek and CJK in the program's name, which the windows and boxes
# show; full-width letters, CJK and Hebrew in the install folder; Cyrillic, Greek and an emoji
# outside the Basic Multilingual Plane in the group.
names_program="Café Писатель Γράφω 書く"
names_folder="Ｆｕｌｌ 書く עברית"
names_group="Писатель Ελληνικά 😀"
# "café" twice: with a precomposed é and with e and a combining acute accent, two names to
# Windows, which does not normalise them.
names_files=("café.txt" $'cafe\xcc\x81.txt' "Дмитрий.exe" "日本語.txt" "שלום.txt" "😀 smile.txt" "ＡＢＣ.dat"
    "Ελληνικά.txt")
names_shortcuts=("Дмитрий.exe" "日本語.txt" "😀 smile.txt")
# The user of the second prefix, whose name Wine gives the profile folder.
names_user="Дмитрий"
names_shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders'

# Makes the files of the package in folder $1, each different, and the package from them in
# folder $2: config.txt with the UTF-8 marker after the file table, the data file, setup.exe.
names_make_package() {
    local sources=$1 package=$2 name
    mkdir -p "$sources" "$package" || return
    for name in "${names_files[@]}"; do
        { printf '%s\r\n' "$name" && head -c $((RANDOM % 4000)) /dev/urandom; } >"$sources/$name" || return
    done
    {
        printf '%s\r\n' "$names_program" "$names_folder\\" "" "$names_group" "${names_shortcuts[@]}" \
            "${#names_files[@]}"
        for name in "${names_files[@]}"; do
            printf '%s\r\n%s\r\n' "$name" "$(stat -c %s "$sources/$name")"
        done
        printf '#taviro-utf8\r\n'
    } >"$package/config.txt" &&
        for name in "${names_files[@]}"; do cat "$sources/$name"; done >"$package/installdat.dat" &&
        cp "$package_setup" "$package/setup.exe" && wine_give_to_user "$package"
}

# Prints the names in folder $1, one a line, sorted bytewise; the host keeps them in UTF-8.
names_listing() {
    ls -A "$1" 2>/dev/null | LC_ALL=C sort
}

# Prints the lines of $1 and the names $2... one a line, sorted as names_listing sorts.
names_with() {
    { [ -z "$1" ] || printf '%s\n' "$1"; shift; printf '%s\n' "$@"; } | LC_ALL=C sort
}

# Prints the values of the user's registry key $1 (HKCU\...) as regedit exports them (UTF-16,
# turned into UTF-8 here), nothing when there is no such key: reg's own output goes through the
# console's code page, which would lose the names.
names_user_values() {
    local export=$wine_work/export.reg
    rm -f "$export"
    prefix_wine regedit /E "$(prefix_wine winepath -w "$export")" "HKEY_CURRENT_USER\\${1#HKCU\\}" >/dev/null
    [ ! -f "$export" ] || iconv -f UTF-16 -t UTF-8 "$export" | tr -d '\r'
}

# Prints the lines of regedit's export for our uninstall entry whose InstallLocation is $1, as
# exported; other scenarios leave entries of their own.
names_entry_for() {
    names_user_values "$uninstall_keys" | location="\"InstallLocation\"=\"${1//\\/\\\\}\"" awk '
        /^\[/ { key = $0; next }
        key != "" && /^"/ { line[++n] = $0; owner[n] = key; if ($0 == ENVIRON["location"]) ours[key] = 1 }
        END { for (i = 1; i <= n; i++) if (owner[i] in ours) print line[i] }'
}

# Prints the string value $2 of the export $1, its backslashes as stored.
names_value() {
    printf '%s\n' "$1" | sed -n "s/^\"$2\"=\"\\(.*\\)\"\$/\\1/p" | sed 's/\\\\/\\/g'
}

# The host path of the Windows path $1 on drive C:, which must be spelt in the case it has on
# disk: Wine's winepath passes names through the console's code page too.
names_host_path() {
    local rest=${1#[Cc]:\\}
    printf '%s\n' "$WINEPREFIX/drive_c/${rest//\\//}"
}

# The shortcuts of the group folder $1 as lnkinfo reads them: each one's working directory and
# arguments, "NAME|FOLDER|ARGUMENTS" a line. Not the target: Wine 8 writes a link's plain path
# and its shell items' names in the code page, where these names turn into "?"; the platform
# contract tests read the target back through the shell's own link object instead.
names_shortcut_fields() {
    local link info
    for link in "${names_shortcuts[@]}"; do
        link="${link%.*}.lnk"
        info=$(lnkinfo "$1/$link" 2>&1) || { echo "$link|unreadable"; continue; }
        echo "$link|$(scenario_link_field "$info" 'Working directory')|$(scenario_link_field "$info" 'Command line arguments')"
    done
}

# The whole install of the hand-written package $1 (made from folder $2) through the windows,
# with screenshots named NAME-names.png; every name read back byte for byte, the uninstall entry,
# then the silent uninstall, which removes exactly what was installed.
scenario_names() {
    local programs_parent install_parent
    install_parent=$(prefix_host_path "$default_directory") &&
        programs_parent=$(prefix_host_path "$(prefix_programs_folder)") ||
        { report_not_ok "cannot find the install and Programs folders"; return 1; }
    local installed_folder="$install_parent/$names_folder" group_folder="$programs_parent/$names_group"
    local before_install before_programs
    before_install=$(names_listing "$install_parent")
    before_programs=$(names_listing "$programs_parent")

    local step_shot_tag=names
    scenario_install_through_windows "$1" "$1" || return
    report_equal "the install folder is named byte for byte" \
        "$(names_listing "$install_parent")" "$(names_with "$before_install" "$names_folder")"
    report_equal "the group folder is named byte for byte" \
        "$(names_listing "$programs_parent")" "$(names_with "$before_programs" "$names_group")"
    report_equal "the files are named byte for byte" "$(names_listing "$installed_folder")" \
        "$(names_with "" "${names_files[@]}" config.txt uninstall.exe)"
    local name expected=()
    for name in "${names_files[@]}"; do
        report_equal "$name installed byte for byte (SHA-256)" \
            "$(scenario_sha256 "$installed_folder/$name")" "$(scenario_sha256 "$2/$name")"
    done
    report_equal "config.txt saved as packed" \
        "$(scenario_sha256 "$installed_folder/config.txt")" "$(scenario_sha256 "$1/config.txt")"
    for name in "${names_shortcuts[@]}"; do
        expected+=("${name%.*}.lnk")
    done
    report_equal "the shortcuts are named byte for byte" "$(names_listing "$group_folder")" \
        "$(names_with "" "${expected[@]}")"
    local install_path="$default_directory\\$names_folder\\"
    report_equal "the shortcuts start in the install folder, without arguments" \
        "$(names_shortcut_fields "$group_folder")" \
        "$(for name in "${expected[@]}"; do echo "$name|$install_path|"; done)"

    report_equal "the uninstall entry for the install folder names the program" \
        "$(names_value "$(names_entry_for "$install_path")" DisplayName)" "$names_program"

    program_file=uninstall.exe unattended_run "$installed_folder" /S
    report_equal "silent uninstall, exit code" "$program_status" 0
    report_check "the uninstaller and its copy are gone within $uninstall_helper_seconds s" uninstall_wait_helper
    report_equal "the install folder's parent holds what it held before" "$(names_listing "$install_parent")" \
        "$before_install"
    report_equal "the Programs folder holds what it held before" "$(names_listing "$programs_parent")" \
        "$before_programs"
    report_equal "the uninstall entry is gone" "$(names_entry_for "$install_path")" ""
}

# Runs scenario $1... in a prefix of its own made for the user names_user, whose profile folder
# (C:\users\NAME) is named after the user; then goes back to the run's prefix.
names_in_profile_prefix() {
    local prefix=$WINEPREFIX
    wine_end
    export WINEPREFIX=$wine_work/profile-prefix USER=$names_user LOGNAME=$names_user
    if report_check "a prefix made for the user $names_user" prefix_create; then
        "$@"
    fi
    wine_end
    rm -rf "$WINEPREFIX"
    export WINEPREFIX=$prefix
    unset USER LOGNAME
    (wine_exec_as_user "$wine_wineserver" -p) >>"$wine_work/wine-commands.log" 2>&1
}

# The ASCII package $1 (made from folder $2) installed silently by a user whose profile folder
# has a Cyrillic name: the log in the temporary folder, the shortcuts and the uninstall entry
# under the profile; then the silent uninstall, its copy run from the temporary folder, leaves
# nothing.
scenario_profile() {
    local profile=$WINEPREFIX/drive_c/users/$names_user programs installed_folder group_folder
    programs=$(names_value "$(names_user_values "$names_shell_folders")" Programs)
    report_check "the profile folder is C:\\users\\$names_user" test -d "$profile"
    report_equal "the Programs folder is in the profile" "$programs" \
        "C:\\users\\$names_user\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs"
    installed_folder=$(prefix_host_path "$default_directory\\$(package_line "$1" 1)")
    group_folder="$(names_host_path "$programs")/$(package_line "$1" 3)"

    unattended_run "$1" /VERYSILENT /LOG
    report_equal "installed, exit code" "$program_status" 0
    report_check "the files installed byte for byte" unattended_same_files "$installed_folder" "$2"
    local logs
    logs=$(find "$profile" -name 'Setup Log *.txt')
    report_check "the log is in the profile's temporary folder" test -n "$logs" -a "${logs#"$profile"/Temp/}" != "$logs"
    report_equal "the log's last line" "$(unattended_log_result "$logs")" "Result: exit code 0 (installed)"
    report_equal "the shortcuts are in the profile's Programs folder" "$(names_listing "$group_folder")" \
        "$(names_with "" app.lnk readme.lnk LICENSE.lnk)"
    local location="$default_directory\\$(package_line "$1" 1)"
    report_equal "the uninstall entry for the install folder is made" \
        "$(names_value "$(names_entry_for "$location")" DisplayName)" "$(package_line "$1" 0)"

    program_file=uninstall.exe unattended_run "$installed_folder" /S
    report_equal "silent uninstall, exit code" "$program_status" 0
    report_check "the uninstaller and its copy in the temporary folder are gone within $uninstall_helper_seconds s" \
        uninstall_wait_helper
    report_check "the install folder is gone" test ! -e "$installed_folder"
    report_check "the group folder is gone" test ! -e "$group_folder"
    report_equal "the uninstall entry is gone" "$(names_entry_for "$location")" ""
}
