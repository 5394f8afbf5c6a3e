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

# The uninstall key of hive $1 (HKLM or HKCU) as the installer under test sees it.
scopes_uninstall_keys() {
    if [ "$1" = HKCU ]; then
        printf '%s\n' "HKCU\\$scopes_uninstall_key"
    elif scopes_on_wow64; then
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

# Both scopes in turn with package $1, made from folder $2.
scenario_scopes() {
    local program_files='C:\Program Files' common_programs local_appdata
    scopes_on_wow64 && program_files='C:\Program Files (x86)'
    common_programs=$(scopes_registry_string "HKLM\\$scopes_shell_folders" 'Common Programs')
    local_appdata=$(scopes_registry_string "HKCU\\$scopes_shell_folders" 'Local AppData')
    [ -n "$common_programs" ] && [ -n "$local_appdata" ] ||
        { report_not_ok "cannot find the all-users Programs folder and the local application data folder"; return 1; }
    scopes_all_users "$1" "$program_files" "$common_programs" "$2"
    scopes_current_user "$1" "$local_appdata" "$2"
}
