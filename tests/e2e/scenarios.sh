# The runs of the installer, each driven as a user would drive it. Sourced by run.sh; every
# name starts with "scenario_". Each takes the package folder; run.sh sets the host paths
# installed_folder (where the package's install folder lands by default) and group_folder (its
# Start-menu group), and the messages below come from the package's configuration lines.

scenario_exit_question="The installation is incomplete . Are you sure you wish to exit ?"
scenario_disagree_question="If you do not agree then the installation will be incomplete  ."
scenario_no_space="Sorry , there is not enough space on this drive "

scenario_welcome_caption() {
    echo "$(package_line "$1" 0)  Installation"
}

# Checks that a run that ended early left nothing behind.
scenario_nothing_installed() {
    report_check "no install folder made" test ! -e "$installed_folder"
    report_check "no Start-menu group made" test ! -e "$group_folder"
}

# Cancel on the welcome window: "No" leaves it open, "Yes" ends the program.
scenario_cancel_on_welcome() {
    local welcome
    welcome=$(scenario_welcome_caption "$1")
    step_start "$1"
    step_window "$welcome" "$layout_client_welcome" || return
    local window=$step_window
    step_press "$window" "$layout_client_welcome" "$layout_welcome_Button1" Cancel || return
    step_box "$step_box_caption_confirm" "$scenario_exit_question" box-exit-question || return
    step_answer n || return
    step_still_open "$window" "$welcome"
    step_press "$window" "$layout_client_welcome" "$layout_welcome_Button1" Cancel || return
    step_box "$step_box_caption_confirm" "$scenario_exit_question" || return
    step_answer y || return
    step_end || return
    scenario_nothing_installed
}

# Start without "installdat.dat": the error box, and the program goes on; Start may be pressed
# again, and Cancel still ends it.
scenario_missing_data() {
    local welcome
    welcome=$(scenario_welcome_caption "$1")
    step_start "$1"
    step_window "$welcome" "$layout_client_welcome" || return
    local window=$step_window
    local attempt
    for attempt in 1 2; do
        step_press "$window" "$layout_client_welcome" "$layout_welcome_Go" Start || return
        step_box "$step_box_caption_title" "File not found." "$([ $attempt = 1 ] && echo box-file-not-found)" ||
            return
        step_answer Return || return
        step_still_open "$window" "$welcome"
    done
    step_press "$window" "$layout_client_welcome" "$layout_welcome_Button1" Cancel || return
    step_box "$step_box_caption_confirm" "$scenario_exit_question" || return
    step_answer y || return
    step_end || return
    scenario_nothing_installed
}

# The questions of the agreement and install-directory windows: "I Do Not Agree" then "No"
# goes on; a drive without enough space is refused (where the test has one: drive letter in
# small_drive); Cancel then "No" stays, Cancel then "Yes" ends the program.
scenario_questions() {
    step_start "$1"
    step_window "$(scenario_welcome_caption "$1")" "$layout_client_welcome" || return
    step_press "$step_window" "$layout_client_welcome" "$layout_welcome_Go" Start || return
    step_window Agreement "$layout_client_agreement" || return
    local agreement=$step_window
    step_press "$agreement" "$layout_client_agreement" "$layout_agreement_Disagree" "I Do Not Agree" || return
    step_box "$step_box_caption_confirm" "$scenario_disagree_question" box-disagree-question || return
    step_answer n || return
    step_still_open "$agreement" Agreement
    step_press "$agreement" "$layout_client_agreement" "$layout_agreement_Agree" "I Agree" || return
    step_window "Installation Directory" "$layout_client_directory" || return
    local directory=$step_window
    if [ -n "${small_drive:-}" ]; then
        # The drive list opens on a click; typing a drive's letter picks it.
        step_press "$directory" "$layout_client_directory" "$layout_directory_Drivecombo" "the drive list" || return
        x11_keys "$directory" "$small_drive" Return
        step_press "$directory" "$layout_client_directory" "$layout_directory_Continue" Continue || return
        step_box "$step_box_caption_title" "$scenario_no_space" box-not-enough-space || return
        step_answer Return || return
        step_still_open "$directory" "Installation Directory"
        x11_shot_window "$directory" "$step_shots/install-directory-small-drive.png"
    else
        report_skip "no drive without enough space: $small_drive_missing"
    fi
    step_press "$directory" "$layout_client_directory" "$layout_directory_Cancel" Cancel || return
    step_box "$step_box_caption_confirm" "$scenario_exit_question" || return
    step_answer n || return
    step_still_open "$directory" "Installation Directory"
    step_press "$directory" "$layout_client_directory" "$layout_directory_Cancel" Cancel || return
    step_box "$step_box_caption_confirm" "$scenario_exit_question" || return
    step_answer y || return
    step_end || return
    scenario_nothing_installed
}

# A whole install with the default answers: Start, I Agree, Continue on the default directory,
# OK to both closing messages. $2 is the folder of the files that were packed; $3, when given,
# the folder to start setup.exe in instead of the package folder.
scenario_whole_install() {
    local name group
    name=$(package_line "$1" 0)
    group=$(package_line "$1" 3)
    step_start "${3:-$1}"
    step_window "$(scenario_welcome_caption "$1")" "$layout_client_welcome" welcome || return
    step_press "$step_window" "$layout_client_welcome" "$layout_welcome_Go" Start || return
    step_window Agreement "$layout_client_agreement" agreement || return
    step_press "$step_window" "$layout_client_agreement" "$layout_agreement_Agree" "I Agree" || return
    step_window "Installation Directory" "$layout_client_directory" install-directory || return
    step_press "$step_window" "$layout_client_directory" "$layout_directory_Continue" Continue || return
    step_window "Application Installation" "$layout_client_progress" || return
    # The bars move while the files are copied: the picture is taken as it is.
    x11_shot_window_now "$step_window" "$step_shots/progress.png"
    step_box "$step_box_caption_title" "$name can be found on your startbar under $group . " box-startbar || return
    step_answer Return || return
    step_box "$step_box_caption_title" "$name has been successfully created ! " box-success || return
    step_answer Return || return
    step_end || return
    scenario_check_installed "$1" "$2"
}

# Prints file $1's SHA-256, or "missing".
scenario_sha256() {
    if [ -f "$1" ]; then
        sha256sum <"$1" | cut -d' ' -f1
    else
        echo missing
    fi
}

# Prints the field $2 of the lnkinfo report $1.
scenario_link_field() {
    printf '%s\n' "$1" | sed -n "s/^[[:space:]]*$2[[:space:]]*: //p"
}

# The files of package $1 in the install folder, byte for byte as in the packed folder $2, the
# configuration list saved beside them, and the shortcuts of lines 4 to 6, alone in the group
# folder, each to its installed file, starting in the install folder, without arguments.
scenario_check_installed() {
    local count file name
    count=$(package_line "$1" 7)
    for ((file = 1; file <= count; file++)); do
        name=$(package_line "$1" $((8 + 2 * (file - 1))))
        report_equal "$name installed byte for byte (SHA-256)" \
            "$(scenario_sha256 "$installed_folder/$name")" "$(scenario_sha256 "$2/$name")"
    done
    report_equal "config.txt saved in the install folder as packed" \
        "$(scenario_sha256 "$installed_folder/config.txt")" "$(scenario_sha256 "$1/config.txt")"
    local install_path line target link info links=()
    install_path="$default_directory\\$(package_line "$1" 1)"
    for line in 4 5 6; do
        target=$(package_line "$1" $line)
        [ -n "$target" ] || continue
        case $target in
            *.*) link="${target%.*}.lnk" ;;
            *) link="$target.lnk" ;;
        esac
        links+=("$link")
        if ! info=$(lnkinfo "$group_folder/$link" 2>&1); then
            report_not_ok "shortcut $link in the group folder: $(printf '%s' "$info" | tail -1)"
            continue
        fi
        report_equal "shortcut $link points at the installed file" \
            "$(scenario_link_field "$info" 'Local path')" "$install_path$target"
        report_equal "shortcut $link starts in the install folder" \
            "$(scenario_link_field "$info" 'Working directory')" "$install_path"
        report_equal "shortcut $link has no arguments" "$(scenario_link_field "$info" 'Command line arguments')" ""
    done
    report_equal "the group folder holds these shortcuts alone" \
        "$(ls -A "$group_folder" 2>&1 | sort)" "$(printf '%s\n' "${links[@]}" | sort)"
}

# The package of folder $1/full as one signed program, alone in its folder: checked by its
# signature, by mkpackage and by the simulated installer, then installed under Wine as the whole
# install above, with what an earlier scenario installed removed first. $2: the packed files.
scenario_single_file() {
    local keys=$1/keys single=$1/single options=() line
    options=(--name "$(package_line "$1/full" 0)" --folder "$(package_line "$1/full" 1)"
        --note "$(package_line "$1/full" 2)" --group "$(package_line "$1/full" 3)")
    for line in 4 5 6; do
        [ -z "$(package_line "$1/full" $line)" ] || options+=(--shortcut "$(package_line "$1/full" $line)")
    done
    mkdir -p "$keys"
    report_check "throw-away certificate made" signing_make_certificate "$keys" || return
    report_check "single-file setup made and signed" signing_make_signed_setup "$2" "$single" "$keys" \
        "${options[@]}" || return
    signing_check "$single/setup.exe" "$single.unsigned/setup.exe" "$keys" "$2"
    rm -rf "$installed_folder" "$group_folder"
    wine_give_to_user "$single"
    scenario_whole_install "$1/full" "$2" "$single"
}
