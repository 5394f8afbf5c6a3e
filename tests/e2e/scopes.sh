# Installs for all users and for the current user, chosen with /ALLUSERS and /CURRENTUSER. Wine
# runs every program as an administrator, so both install at once, with no prompt. Sourced by
# run.sh; every name starts with "scopes_". Needs what uninstall.sh needs. A run with neither
# switch installs as before, which the unattended and uninstall scenarios show.

scopes_shell_folders='Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders'
scopes_uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall'

# Prints the string value $2 of the registry key $1, as reg shows it.
scopes_registry_string() {
    prefix_wine reg query "$1" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z_]*SZ *//p" | tr -d '\r'
}

# True when the installer under test is a 32-bit program running on a 64-bit prefix, where the
# system gives it the 32-bit program files folder and the 32-bit view of the machine's hive.
scopes_on_wow64() {
    [ -d "$WINEPREFIX/drive_c/windows/syswow64" ] &&
        i686-w64-mingw32-objdump -f "$package_setup" 2>/dev/null | grep -q 'pei-i386'
}

# The uninstall key of hive $1 (HKLM or HKCU) as the installer under test sees it; with
# scopes_x64 set, the machine's entries of 64-bit programs, which are in the registry's 64-bit view.
scopes_uninstall_keys() {
    if [ "$1" = HKCU ]; then
        printf '%s\n' "HKCU\\$scopes_uninstall_key"
    elif [ -z "${scopes_x64:-}" ] && scopes_on_wow64; then
        printf '%s\n' "HKLM\\Software\\WOW6432Node\\${scopes_uninstall_key#Software\\}"
    else
        printf '%s\n' "HKLM\\$scopes_uninstall_key"
    fi
}

# Installs package $1 (made from folder $2) silently with the scope switch $3 and checks the
# files, the shortcuts and the entry in the hive $4 (HKLM or HKCU), and that the other hive holds
# none. Expects default_directory, installed_folder and group_folder set for the scope; sets
# uninstall_location.
scopes_install() {
    unattended_run "$1" /VERYSILENT "$3"
    report_equal "$3: exit code" "$program_status" 0 || return
    scenario_check_installed "$1" "$2"
    uninstall_location="$default_directory\\$(package_line "$1" 1)"
    local other=HKLM entries
    [ "$4" = HKLM ] && other=HKCU
    entries=$(uninstall_keys=$(scopes_uninstall_keys "$4") uninstall_entry_for "$uninstall_location")
    report_equal "$3: one entry under $4 for the folder" "$(head -n 1 <<<"$entries")" "KEYS=1"
    report_check "$3: its UninstallString is the installed uninstaller" \
        grep -qxF "UninstallString=\"${uninstall_location}uninstall.exe\"" <<<"$entries"
    report_equal "$3: no entry under $other" \
        "$(uninstall_keys=$(scopes_uninstall_keys "$other") uninstall_entry_for "$uninstall_location" | head -n 1)" "KEYS=0"
}

# /ALLUSERS into the program files folder, the all-users Programs folder and HKLM; its
# uninstaller removes it all again, the entry from HKLM.
scopes_all_users() {
    local default_directory=$2 installed_folder group_folder uninstall_location
    installed_folder=$(prefix_host_path "$default_directory\\$(package_line "$1" 1)")
    group_folder=$(prefix_host_path "$3\\$(package_line "$1" 3)")
    # Earlier scenarios leave the package installed for the current user in the same folder
    # (C:\Program files\...); installing over another scope's install is no case of this test.
    if [ -f "$installed_folder/uninstall.exe" ]; then
        program_file=uninstall.exe unattended_run "$installed_folder" /S
        report_check "an earlier install in the folder removed first" uninstall_wait_helper
    fi
    scopes_install "$1" "$4" /ALLUSERS HKLM || return
    program_file=uninstall.exe unattended_run "$installed_folder" /S
    report_equal "/ALLUSERS: silent uninstall, exit code" "$program_status" 0
    uninstall_keys=$(scopes_uninstall_keys HKLM) uninstall_check_gone
}

# /CURRENTUSER into the user's own programs folder under the local application data folder $2,
# the user's Programs folder and HKCU; its uninstaller removes it all again.
scopes_current_user() {
    local default_directory="$2\\Programs" installed_folder uninstall_location
    installed_folder=$(prefix_host_path "$default_directory\\$(package_line "$1" 1)")
    scopes_install "$1" "$3" /CURRENTUSER HKCU || return
    program_file=uninstall.exe unattended_run "$installed_folder" /S
    report_equal "/CURRENTUSER: silent uninstall, exit code" "$program_status" 0
    uninstall_check_gone
}

# Package $1 for the current user into C:\Shared, then for all users into the same folder, whose
# all-users Programs folder is $2: the second run is refused before it writes anything, so the
# folder keeps one entry and one group, and its uninstaller removes them all.
scopes_other_scope() {
    local default_directory='C:\Shared' installed_folder uninstall_location all_users_group log_file name
    unattended_folder Shared >/dev/null || { report_not_ok "cannot make C:\\Shared"; return 1; }
    name=$(package_line "$1" 0)
    installed_folder=$(prefix_host_path "$default_directory\\$(package_line "$1" 1)")
    uninstall_location="$default_directory\\$(package_line "$1" 1)"
    all_users_group=$(prefix_host_path "$2\\$(package_line "$1" 3)")
    log_file="$WINEPREFIX/drive_c/other-scope.log"
    rm -f "$log_file"
    unattended_run "$1" /VERYSILENT /CURRENTUSER "/DIR=$default_directory"
    report_equal "/CURRENTUSER into C:\\Shared: exit code" "$program_status" 0 || return
    unattended_run "$1" /VERYSILENT /ALLUSERS "/DIR=$default_directory" '/LOG=C:\other-scope.log'
    report_equal "/ALLUSERS into the same folder: exit code" "$program_status" 4
    report_check "the log says that the folder holds an install for the current user" \
        grep -qF "Error: The folder $uninstall_location holds $name installed for the current user already" "$log_file"
    report_check "no all-users group made" test ! -e "$all_users_group"
    report_equal "no entry under HKLM" \
        "$(uninstall_keys=$(scopes_uninstall_keys HKLM) uninstall_entry_for "$uninstall_location" | head -n 1)" "KEYS=0"
    report_equal "the entry under HKCU stays" "$(uninstall_entry_for "$uninstall_location" | head -n 1)" "KEYS=1"
    program_file=uninstall.exe unattended_run "$installed_folder" /S
    report_equal "the folder's uninstaller, exit code" "$program_status" 0
    uninstall_check_gone
    report_equal "no entry under HKLM after it" \
        "$(uninstall_keys=$(scopes_uninstall_keys HKLM) uninstall_entry_for "$uninstall_location" | head -n 1)" "KEYS=0"
    report_check "no all-users group after it" test ! -e "$all_users_group"
}

# Package $1 as a package of 64-bit programs, in folder $2: its UTF-8 marker followed by the
# property that says so, as mkpackage build --x64 writes it.
scopes_make_x64_package() {
    mkdir -p "$2" && cp "$1/installdat.dat" "$1/setup.exe" "$2/" &&
        sed 's/^#taviro-utf8\r$/&\n#taviro-x64\r/' "$1/config.txt" >"$2/config.txt" &&
        grep -q '^#taviro-x64' "$2/config.txt" && wine_give_to_user "$2"
}

# Both scopes in turn with package $1, made from folder $2, each into its own folder and then
# both into one folder, where the second is refused; then the same package for all users
# as one of 64-bit programs, which goes into the program files folder for 64-bit programs with
# its entry in the registry's 64-bit view, whichever width the installer has.
scenario_scopes() {
    local program_files='C:\Program Files' common_programs local_appdata
    scopes_on_wow64 && program_files='C:\Program Files (x86)'
    common_programs=$(scopes_registry_string "HKLM\\$scopes_shell_folders" 'Common Programs')
    local_appdata=$(scopes_registry_string "HKCU\\$scopes_shell_folders" 'Local AppData')
    [ -n "$common_programs" ] && [ -n "$local_appdata" ] ||
        { report_not_ok "cannot find the all-users Programs folder and the local application data folder"; return 1; }
    scopes_all_users "$1" "$program_files" "$common_programs" "$2"
    scopes_current_user "$1" "$local_appdata" "$2"
    scopes_other_scope "$1" "$common_programs"
    local x64_package=$1-x64
    report_check "a package of 64-bit programs made" scopes_make_x64_package "$1" "$x64_package" || return
    scopes_x64=1 scopes_all_users "$x64_package" 'C:\Program Files' "$common_programs" "$2"
}
