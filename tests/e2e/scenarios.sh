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
    scenario_install_through_windows "$1" "${3:-$1}" || return
    scenario_check_installed "$1" "$2"
}

# The windows and boxes of a whole install of package $1 with the default answers, setup.exe
# started in folder $2.
scenario_install_through_windows() {
    local name group
    name=$(package_line "$1" 0)
    group=$(package_line "$1" 3)
    step_start "$2"
    step_window "$(scenario_welcome_caption "$1")" "$layout_client_welcome" welcome || return
    step_press "$step_window" "$layout_client_welcome" "$layout_welcome_Go" Start || return
    step_window Agreement "$layout_client_agreement" agreement || return
    step_press "$step_window" "$layout_client_agreement" "$layout_agreement_Agree" "I Agree" || return
    step_window "Installation Directory" "$layout_client_directory" install-directory || return
    step_press "$step_window" "$layout_client_directory" "$layout_directory_Continue" Continue || return
    step_window "Application Installation" "$layout_client_progress" || return
    # The bars move while the files are copied: the picture is taken as it is.
    x11_shot_window_now "$step_window" "$(step_shot progress)"
    step_box_after_copy "$step_window" "$step_box_caption_title" "$name can be found on your startbar under $group . " box-startbar || return
    step_answer Return || return
    step_box "$step_box_caption_title" "$name has been successfully created ! " box-success || return
    step_answer Return || return
    step_end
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

# Start, I Agree, Continue in package $1: the directory is chosen, and the copy is asked for.
scenario_press_through_directory() {
    step_start "$1"
    step_window "$(scenario_welcome_caption "$1")" "$layout_client_welcome" || return
    step_press "$step_window" "$layout_client_welcome" "$layout_welcome_Go" Start || return
    step_window Agreement "$layout_client_agreement" || return
    step_press "$step_window" "$layout_client_agreement" "$layout_agreement_Agree" "I Agree" || return
    step_window "Installation Directory" "$layout_client_directory" || return
    step_press "$step_window" "$layout_client_directory" "$layout_directory_Continue" Continue
}

# Start, I Agree, Continue in package $1, up to the progress window, which it leaves in
# step_window.
scenario_reach_progress() {
    scenario_press_through_directory "$1" || return
    step_window "Application Installation" "$layout_client_progress"
}

# Drags window $1 by its title bar by 120 and 60 pixels and checks that it followed.
scenario_drag() {
    x11_frame "$1" || return
    local left=$x11_left top=$x11_top x=$((x11_left + x11_width / 2)) y=$((x11_top + 8))
    xdotool mousemove --sync "$x" "$y" mousedown 1 sleep 0.3 mousemove --sync $((x + 60)) $((y + 30)) \
        sleep 0.3 mousemove --sync $((x + 120)) $((y + 60)) sleep 0.3 mouseup 1
    sleep 0.5
    x11_frame "$1" || return
    report_equal "the progress window moves when dragged during the copy" \
        "$((x11_left - left)) $((x11_top - top))" "120 60"
}

# A copy of several seconds (package $1, packed from folder $2): the window is moved while it
# runs, two pictures some time apart show the bars moving, Cancel then "No" lets the copy go on
# to a whole install; a second run, Cancel then "Yes", ends the program with every file that is
# there complete. Each run starts without what earlier scenarios installed.
scenario_long_copy() {
    # The waits here include the rest of a long copy.
    local step_timeout=$((step_timeout * 4))
    rm -rf "$installed_folder" "$group_folder"
    scenario_reach_progress "$1" || return
    local progress=$step_window
    x11_shot_window_now "$progress" "$step_shots/long-copy-early.png"
    sleep 1
    x11_shot_window_now "$progress" "$step_shots/long-copy-later.png"
    report_check "the progress window's picture changes while the copy runs" \
        scenario_pictures_differ "$step_shots/long-copy-early.png" "$step_shots/long-copy-later.png"
    scenario_drag "$progress"
    step_press "$progress" "$layout_client_progress" "$layout_progress_Cancel" Cancel || return
    step_box "$step_box_caption_confirm" "$scenario_exit_question" box-exit-during-copy || return
    step_answer n || return
    step_box_after_copy "$progress" "$step_box_caption_title" "$(package_line "$1" 0) can be found on your startbar under $(package_line "$1" 3) . " ||
        return
    step_answer Return || return
    step_box "$step_box_caption_title" "$(package_line "$1" 0) has been successfully created ! " || return
    step_answer Return || return
    step_end || return
    scenario_check_installed "$1" "$2"

    rm -rf "$installed_folder" "$group_folder"
    scenario_reach_progress "$1" || return
    local second
    second=$(package_line "$1" 10)
    # Once the second file is begun the first is complete: it must stay.
    if ! scenario_wait_file "$installed_folder/$second"; then
        step_timed_out "the copy did not reach $second"
        return 1
    fi
    step_press "$step_window" "$layout_client_progress" "$layout_progress_Cancel" Cancel || return
    step_box "$step_box_caption_confirm" "$scenario_exit_question" || return
    step_answer y || return
    step_end || return
    scenario_check_left_early "$1" "$2"
}

# Waits up to step_timeout seconds for file $1 to appear.
scenario_wait_file() {
    local deadline=$((SECONDS + step_timeout))
    until [ -e "$1" ]; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

# True when the pictures $1 and $2 differ in at least one pixel.
scenario_pictures_differ() {
    local pixels
    pixels=$(compare -metric AE "$1" "$2" null: 2>&1)
    [ "${pixels%% *}" != 0 ]
}

# After leaving during the copy of package $1 (packed from $2): each file is there byte for byte
# or not at all, at least the last one is missing, and nothing after the copy was made.
scenario_check_left_early() {
    local count file name there=0
    count=$(package_line "$1" 7)
    for ((file = 1; file <= count; file++)); do
        name=$(package_line "$1" $((8 + 2 * (file - 1))))
        [ -e "$installed_folder/$name" ] || continue
        there=$((there + 1))
        report_equal "$name, left behind, is complete (SHA-256)" \
            "$(scenario_sha256 "$installed_folder/$name")" "$(scenario_sha256 "$2/$name")"
    done
    report_check "the copy stopped before the last file ($there of $count there)" test "$there" -lt "$count"
    report_check "the first file, complete before Cancel, is kept" test -e "$installed_folder/$(package_line "$1" 8)"
    report_check "no config.txt saved" test ! -e "$installed_folder/config.txt"
    report_check "no Start-menu group made" test ! -e "$group_folder"
}

# A package whose file $2 was damaged after packing, installed with the default answers: the
# copy stops at that file with the error box, the file is not left in the install folder, the
# files before it are; then the progress window's Cancel ends the program. $3 is the folder of
# the files that were packed.
scenario_damaged_file() {
    local name count file entry
    name=$(package_line "$1" 0)
    # What an earlier scenario installed must not pass for what this one left.
    rm -rf "$installed_folder"
    scenario_reach_progress "$1" || return
    local progress=$step_window
    step_box "$step_box_caption_title" \
        "The file $2 of $name is damaged: its bytes in installdat.dat do not match its SHA-256. Please obtain the package again." \
        box-damaged-file || return
    step_answer Return || return
    step_still_open "$progress" "Application Installation"
    report_check "the damaged $2 is not left in the install folder" test ! -e "$installed_folder/$2"
    report_check "config.txt is not saved" test ! -e "$installed_folder/config.txt"
    count=$(package_line "$1" 7)
    for ((file = 1; file <= count; file++)); do
        entry=$(package_line "$1" $((8 + 2 * (file - 1))))
        [ "$entry" != "$2" ] || break
        report_equal "$entry, before the damaged file, installed byte for byte (SHA-256)" \
            "$(scenario_sha256 "$installed_folder/$entry")" "$(scenario_sha256 "$3/$entry")"
    done
    step_press "$progress" "$layout_client_progress" "$layout_progress_Cancel" Cancel || return
    step_box "$step_box_caption_confirm" "$scenario_exit_question" || return
    step_answer y || return
    step_end
}

# DLLs that setup.exe and the system's modules load by name, planted beside setup.exe as the
# marker DLL (which leaves NAME.dll.ran when it runs), with Wine told to prefer a DLL found there.
scenario_planted_names=(bcrypt uxtheme dwmapi cryptbase propsys profapi userenv winmm comctl32 msimg32 windows.storage
    linkinfo ntshrui cscapi srvcli netutils sspicli oleacc apphelp shfolder)
# Wine knows no KnownDLLs: its user32 imports these and loads them, through the program's folder,
# before the program's first instruction runs. On Windows user32 and what it imports always come
# from the system folder, so nothing that a program does could matter here.
scenario_planted_before_start=(version imm32)

# A whole install from a folder with the planted DLLs: none of them runs, and every DLL that
# the program loaded came from the system. Checks first that the marker leaves its mark when
# loaded, so that a missing mark means something.
scenario_planted_dlls() {
    local planted=$packages/planted name
    mkdir -p "$planted" && cp "$1/config.txt" "$1/installdat.dat" "$1/setup.exe" "$planted/" &&
        cp "$planted_marker" "$planted/control.dll" || { report_not_ok "cannot make the folder"; return 1; }
    for name in "${scenario_planted_names[@]}"; do
        cp "$planted_marker" "$planted/$name.dll"
    done
    wine_give_to_user "$planted"
    # Through the program's own loader: a 32-bit marker needs the 32-bit rundll32.
    local control
    control=$(prefix_wine winepath -w "$planted/control.dll")
    (cd "$wine_work" && wine_exec_as_user "$program_loader" rundll32 "$control",Mark) >/dev/null 2>&1
    report_check "the marker DLL leaves its mark when loaded" test -e "$planted/control.dll.ran" || return
    for name in "${scenario_planted_before_start[@]}"; do
        report_skip "$name.dll: Wine's user32 loads it before the program starts"
    done

    local overrides=$WINEDLLOVERRIDES
    export WINEDLLOVERRIDES="$overrides;$(IFS=,; echo "${scenario_planted_names[*]}")=n,b"
    program_more_debug=+loaddll
    scenario_whole_install "$planted" "$2"
    program_more_debug=
    export WINEDLLOVERRIDES=$overrides

    for name in "${scenario_planted_names[@]}"; do
        report_check "$name.dll beside setup.exe did not run" test ! -e "$planted/$name.dll.ran"
    done
    # Wine logs each load with its path: Loaded L"Z:\\...\\planted\\setup.exe" at ...
    local foreign
    foreign=$(grep -o 'Loaded L"[^"]*"' "$program_log" | grep -iv '^Loaded L"C:\\\\windows\\\\' |
        grep -iv '\\\\setup\.exe"$' | sort -u)
    report_equal "every DLL that setup.exe loaded came from the system" "$foreign" ""
}

# The whole install on a screen of 144 dots per inch (150%): each window's client area and
# controls at 1.5 times the layout tables' size, the clicks at the scaled places, screenshots
# named NAME-144dpi.png. The prefix returns to 96 DPI afterwards.
scenario_high_dpi() {
    prefix_set_dpi 144 || { report_not_ok "cannot set the prefix to 144 DPI"; return 1; }
    step_dpi=144
    step_frame_extra=
    scenario_whole_install "$1" "$2"
    step_dpi=96
    prefix_set_dpi 96 || report_not_ok "cannot set the prefix back to 96 DPI"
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
