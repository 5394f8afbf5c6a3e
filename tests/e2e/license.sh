# The publisher's licence and welcome text, and the windows' keys. Sourced by run.sh; every name
# starts with "license_" or "scenario_".

# Makes package folder $2 from the sources in $1 with a licence of several pages (numbered
# paragraphs of a line each, which the window wraps; the last one marked) and a welcome text.
license_make_package() {
    local sources=$1 out=$2 texts
    texts=$(dirname "$out")/license-texts
    mkdir -p "$texts" || return
    {
        printf 'SAMPLE WRITER LICENCE\n\n'
        local paragraph
        for paragraph in $(seq 1 40); do
            printf '%d. The publisher grants you this right, number %d, on the terms that follow; read it %s\n\n' \
                "$paragraph" "$paragraph" "together with the others before you agree, as each one binds you alike."
        done
        printf 'END OF THE LICENCE.\n'
    } >"$texts/license.txt" || return
    printf 'Welcome! This installs Sample Writer, the publisher'"'"'s own words.\n' >"$texts/welcome.txt" || return
    package_make "$sources" "$out" --name "Sample Writer" --folder SampleWriter --group "Sample Tools" \
        --license "$texts/license.txt" --welcome "$texts/welcome.txt"
}

# Every window by the keyboard alone: Enter is Start; in the agreement, whose licence runs over
# several pages, Ctrl+End scrolls to its end and Ctrl+A selects it, Tab goes on to the buttons,
# Enter presses the focused one and Esc is "I Do Not Agree"; Esc in the install-directory window
# is Cancel. (The clipboard that Ctrl+C fills is not read here: the machine has no tool for it.)
scenario_license() {
    local welcome
    welcome=$(scenario_welcome_caption "$1")
    step_start "$1"
    step_window "$welcome" "$layout_client_welcome" welcome-license || return
    x11_keys "$step_window" Return
    step_window Agreement "$layout_client_agreement" agreement-license || return
    local agreement=$step_window
    x11_keys "$agreement" ctrl+End
    x11_shot_window "$agreement" "$(step_shot agreement-license-end)"
    report_check "Ctrl+End scrolls the licence to its end" \
        scenario_pictures_differ "$(step_shot agreement-license)" "$(step_shot agreement-license-end)"
    # Ctrl+A selects the whole licence, which then shows highlighted.
    x11_keys "$agreement" ctrl+a
    x11_shot_window "$agreement" "$(step_shot agreement-license-selected)"
    report_check "Ctrl+A selects the licence" \
        scenario_pictures_differ "$(step_shot agreement-license-end)" "$(step_shot agreement-license-selected)"
    x11_keys "$agreement" Tab Tab Return
    step_box "$step_box_caption_confirm" "$scenario_disagree_question" || return
    step_answer n || return
    x11_keys "$agreement" Escape
    step_box "$step_box_caption_confirm" "$scenario_disagree_question" || return
    step_answer n || return
    step_still_open "$agreement" Agreement
    x11_keys "$agreement" shift+Tab Return
    step_window "Installation Directory" "$layout_client_directory" || return
    x11_keys "$step_window" Escape
    step_box "$step_box_caption_confirm" "$scenario_exit_question" || return
    step_answer y || return
    step_end || return
    scenario_nothing_installed
}
