# The uninstaller: installed with the package, listed in the user's uninstall key, run silently
# and through its boxes, and gone afterwards with everything it removed, its copy in the
# temporary folder included. Sourced by run.sh; every name starts with "uninstall_". Needs what
# unattended.sh needs.

uninstall_keys='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# What a QEMU-run 32-bit helper may take to start, wait for the uninstaller's end and finish.
uninstall_helper_seconds=120

# Prints the values of the entry under the uninstall key whose InstallLocation is $1, "NAME=DATA"
# a line, after a line "KEYS=N" with the number of our entries for that folder. Entries of other
# installs (other scenarios install into other folders) are left out.
uninstall_entry_for() {
    prefix_wine reg query "$uninstall_keys" /s | location="InstallLocation=$1" awk '
        /^HKEY/ { key = ($0 ~ /\\TaviroSetup-[0-9a-f]+$/) ? $0 : ""; next }
        key != "" && / REG_/ {
            name = $1; $1 = ""; $2 = ""; sub(/^ +/, "")
            value[++n] = name "=" $0; owner[n] = key
            if (value[n] == ENVIRON["location"]) ours[key] = 1
        }
        END {
            for (key in ours) count++
            print "KEYS=" count + 0
            for (i = 1; i <= n; i++) if (owner[i] in ours) print value[i]
        }'
}

# True when nothing of ours is left anywhere on the prefix's C: drive: no uninstaller copy, in
# the temporary folder or elsewhere.
uninstall_no_helper_left() {
    [ -z "$(find "$WINEPREFIX/drive_c" -name 'taviro-remove-*' 2>/dev/null)" ]
}

# Waits until the uninstaller's helper has removed the uninstaller and its own copy.
uninstall_wait_helper() {
    local deadline=$((SECONDS + uninstall_helper_seconds))
    while [ -e "$installed_folder/uninstall.exe" ] || ! uninstall_no_helper_left; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.5
    done
}

# What is left after an uninstall: nothing of the install folder, the group or the entry.
uninstall_check_gone() {
    report_check "the uninstaller and its copy are gone within $uninstall_helper_seconds s" uninstall_wait_helper
    report_check "the install folder is gone" test ! -e "$installed_folder"
    report_check "the Start-menu group and its shortcuts are gone" test ! -e "$group_folder"
    report_equal "the uninstall entry is gone" "$(uninstall_entry_for "$uninstall_location")" "KEYS=0"
    report_check "nothing of ours in the temporary folder or anywhere on C:" uninstall_no_helper_left
}

# Installs package $1 silently into the default directory and checks the entry it makes.
uninstall_install() {
    unattended_run "$1" /VERYSILENT
    report_equal "installed, exit code" "$program_status" 0 || return
    local name uninstaller entries
    name=$(package_line "$1" 0)
    uninstall_location="$default_directory\\$(package_line "$1" 1)"
    uninstaller="${uninstall_location}uninstall.exe"
    report_check "the uninstaller is the installer's program" cmp -s "$installed_folder/uninstall.exe" "$1/setup.exe"
    entries=$(uninstall_entry_for "$uninstall_location")
    report_equal "one entry under the uninstall key for the folder" "$(head -n 1 <<<"$entries")" "KEYS=1"
    report_check "DisplayName is the program's name" grep -qxF "DisplayName=$name" <<<"$entries"
    report_check "UninstallString is the quoted uninstaller" grep -qxF "UninstallString=\"$uninstaller\"" <<<"$entries"
    report_check "QuietUninstallString adds /S" grep -qxF "QuietUninstallString=\"$uninstaller\" /S" <<<"$entries"
    report_check "DisplayIcon is the first shortcut's target" \
        grep -qxF "DisplayIcon=$uninstall_location$(package_line "$1" 4),0" <<<"$entries"
    report_check "NoModify and NoRepair are 1" \
        test "$(grep -cxE 'No(Modify|Repair)=0x1' <<<"$entries")" = 2
    report_check "EstimatedSize and InstallDate are set" \
        test "$(grep -cE '^(EstimatedSize=0x[0-9a-f]+|InstallDate=[0-9]{8})$' <<<"$entries")" = 2
}

# Install, uninstall with /S; install again, uninstall through the boxes answered "Yes" and OK.
scenario_uninstall() {
    local name
    name=$(package_line "$1" 0)
    uninstall_install "$1" || return
    program_file=uninstall.exe unattended_run "$installed_folder" /S
    report_equal "silent uninstall, exit code" "$program_status" 0
    report_equal "no window shown while uninstalling silently" "$unattended_seen" ""
    uninstall_check_gone

    uninstall_install "$1" || return
    step_boxes_seen=0
    program_file=uninstall.exe program_start "$installed_folder" "$step_logs/$report_scenario-boxes.log"
    step_box "$step_box_caption_confirm" "Are you sure you wish to remove $name and all of its components ?" \
        box-uninstall-question || return
    step_answer y || return
    step_box "$step_box_caption_title" "$name has been successfully removed ! " box-uninstalled || return
    step_answer Return || return
    step_end || return
    uninstall_check_gone
}

# Links planted where the install put things, as host symbolic links, which Wine follows without
# a handle showing them as links: a packed file's name to a file outside, and the Start-menu
# group to a folder outside holding a shortcut's name. The uninstaller follows neither, reports
# both and keeps what leads back to the install; once the links are gone a second run finishes.
scenario_uninstall_links() {
    local outside
    uninstall_install "$1" || return
    outside=$(unattended_folder outside) || return
    printf 'keep me' >"$outside/readme.txt" && printf 'keep me' >"$outside/app.lnk" &&
        rm "$installed_folder/readme.txt" && ln -s "$outside/readme.txt" "$installed_folder/readme.txt" &&
        rm -r "$group_folder" && ln -s "$outside" "$group_folder" || {
        report_not_ok "cannot plant the links"
        return 1
    }
    program_file=uninstall.exe unattended_run "$installed_folder" /S
    report_equal "an uninstall that meets links, exit code" "$program_status" 4
    report_equal "the file outside behind the packed file's name is kept" "$(cat "$outside/readme.txt")" "keep me"
    report_equal "the file outside behind the group is kept" "$(cat "$outside/app.lnk")" "keep me"
    report_check "the record and the uninstaller stay" \
        test -e "$installed_folder/config.txt" -a -e "$installed_folder/uninstall.exe"
    report_equal "the entry stays" "$(uninstall_entry_for "$uninstall_location" | head -n 1)" "KEYS=1"

    rm "$installed_folder/readme.txt" "$group_folder"
    program_file=uninstall.exe unattended_run "$installed_folder" /S
    report_equal "the second uninstall, exit code" "$program_status" 0
    uninstall_check_gone
    rm -r "$outside"
}

# The installed uninstaller started through other spellings of its folder: another drive letter
# for the same folder (as subst makes one) and its 8.3 short name. Each removes the real entry.
scenario_uninstall_spellings() {
    local spelling short
    ln -sfn "$(prefix_host_path "$default_directory")" "$WINEPREFIX/dosdevices/p:" || {
        report_not_ok "cannot map drive P: to the default directory"
        return 1
    }
    uninstall_install "$1" || return
    short=$(prefix_wine winepath -s "${uninstall_location}uninstall.exe")
    for spelling in "P:\\$(package_line "$1" 1)uninstall.exe" "$short"; do
        [ -f "$installed_folder/uninstall.exe" ] || uninstall_install "$1" || return
        program_file=$spelling unattended_run "$installed_folder" /S
        report_equal "uninstall started as $spelling, exit code" "$program_status" 0
        uninstall_check_gone
    done
    rm "$WINEPREFIX/dosdevices/p:"
}
