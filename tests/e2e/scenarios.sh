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
# OK to both closing messages. $2 is the folder of the files that were packed.
scenario_whole_install() {
    local name group
    name=$(package_line "$1" 0)
    group=$(package_line "$1" 3)
    step_start "$1"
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

# The files of package $1 in the install folder, byte for byte as in the packed folder $2, the
# configuration list saved beside them, and the shortcuts of lines 4 to 6 in the group folder.
scenario_check_installed() {
    local count file line
    count=$(package_line "$1" 7)
    for ((file = 1; file <= count; file++)); do
        line=$(package_line "$1" $((8 + 2 * (file - 1))))
        report_equal "$line installed byte for byte (SHA-256)" \
            "$(sha256sum <"$installed_folder/$line" 2>&1)" "$(sha256sum <"$2/$line")"
    done
    report_check "config.txt saved in the install folder as packed" cmp -s "$1/config.txt" "$installed_folder/config.txt"
    local install_path="$default_directory\\$(package_line "$1" 1)" target link info
    for line in 4 5 6; do
        target=$(package_line "$1" $line)
        [ -n "$target" ] || continue
        case $target in
            *.*) link="${target%.*}.lnk" ;;
            *) link="$target.lnk" ;;
        esac
        if ! info=$(lnkinfo "$group_folder/$link" 2>&1); then
            report_not_ok "shortcut $link in the group folder: $(printf '%s' "$info" | tail -1)"
            continue
        fi
        report_equal "shortcut $link points at the installed file" \
            "$(printf '%s\n' "$info" | sed -n 's/^[[:space:]]*Local path[[:space:]]*: //p')" "$install_path$target"
        report_equal "shortcut $link starts in the install folder" \
            "$(printf '%s\n' "$info" | sed -n 's/^[[:space:]]*Working directory[[:space:]]*: //p')" "$install_path"
    done
}
