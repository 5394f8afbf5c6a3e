# What a user does and sees, as steps that report their checks: waiting for a window, pressing
# a control, reading and answering a message box, the program's end. A step that fails returns
# non-zero, and the scenario stops there. Sourced by run.sh; every name starts with "step_".
# Needs step_timeout (seconds to wait for what the user waits for) and step_shots (the folder
# of the screenshots).

# The screen's density in dots per inch, which the windows scale their layout to.
step_dpi=96

step_box_caption_title="Taviro Shareware Setup Program"
step_box_caption_confirm="Confirm"

# Reports $1 as failed after a wait that ran out, with a screenshot of the whole screen.
step_timed_out() {
    local shot="$step_shots/timeout-${report_scenario// /-}-$((report_passed + report_failed + 1)).png"
    x11_shot_screen "$shot" 2>/dev/null
    report_not_ok "$1 within $step_timeout s (screen: $shot)"
}

# The screenshot file for name $1: NAME.png, or NAME-144dpi.png on a screen of 144 DPI; with
# step_shot_tag set, the tag follows the name (NAME-TAG.png).
step_shot() {
    local name=$1${step_shot_tag:+-$step_shot_tag}
    if [ "$step_dpi" = 96 ]; then
        echo "$step_shots/$name.png"
    else
        echo "$step_shots/$name-${step_dpi}dpi.png"
    fi
}

# Waits for the window captioned $1, whose client area in the layout tables is "$2" ("width
# height"), checks where it stands and, given a name $3, saves a screenshot of it. Sets
# step_window. Above 96 DPI it also checks the size of the client area: the frame fits around
# the scaled one, and the frame's own width and height beyond it are those of the first window
# of the run (step_frame_extra), which a window of another size would not share.
step_window() {
    if ! x11_wait_window "$1" "$step_timeout"; then
        step_timed_out "window \"$1\" did not appear"
        return 1
    fi
    step_window=$x11_window
    report_ok "window \"$1\" shown"
    report_check "window \"$1\" centred on the screen" x11_is_centred "$step_window"
    if [ "$step_dpi" != 96 ]; then
        local client
        client=$(layout_scaled "$step_dpi" "$2")
        report_check "window \"$1\" has a client area of $client at $step_dpi DPI" \
            x11_client_origin "$step_window" "$client"
        set -- "$1" "$2" "${3:-}" $client
        local extra="$((x11_width - $4)) $((x11_height - $5))"
        report_equal "window \"$1\" has the frame of the others" "$extra" "${step_frame_extra:=$extra}"
    fi
    if [ -n "${3:-}" ]; then
        x11_shot_window "$step_window" "$(step_shot "$3")"
    fi
}

# Clicks control $3 (its layout) of window $1 (client area "$2" in the layout tables), both
# scaled to the screen's density; $4 names it for the report.
step_press() {
    x11_click "$1" "$(layout_scaled "$step_dpi" "$2")" "$(layout_scaled "$step_dpi" "$3")" && return 0
    report_not_ok "could not press $4: the window's frame does not fit a client area of $2 at $step_dpi DPI"
    return 1
}

# Waits for the next message box of the program: caption $1, text $2 exactly; given a name $3,
# saves a screenshot of it. Sets step_box. Fails when the text is another.
step_box() {
    step_boxes_seen=$((step_boxes_seen + 1))
    if ! step_wait_window "$1"; then
        step_timed_out "box \"$1\" with \"$2\" did not appear"
        return 1
    fi
    step_box=$x11_window
    # Wine logs the text while it makes the box, before the box is shown.
    local deadline=$((SECONDS + 5))
    while [ "$(program_box_count)" -lt $step_boxes_seen ] && [ $SECONDS -lt $deadline ]; do
        sleep 0.1
    done
    if [ -n "${3:-}" ]; then
        x11_shot_window "$step_box" "$(step_shot "$3")"
    fi
    # Another box than the one expected means that the program went another way.
    report_equal "box \"$1\" says \"$2\"" "$(program_box_text $step_boxes_seen)" "$2"
}

# Waits for the box that ends the copy shown by progress window $1, as step_box does with the
# rest ($2...): on a loaded machine a copy may run for longer than step_timeout, so the wait
# goes on as long as the bars move.
step_box_after_copy() {
    local step_copying=$1
    shift
    step_box "$@"
}

# Waits up to step_timeout seconds for the window captioned $1, and longer while step_copying
# names a progress window whose picture still changes. Sets x11_window.
step_wait_window() {
    if [ -n "${step_copying:-}" ]; then
        x11_wait_window_while_changing "$1" "$step_timeout" "$step_copying"
    else
        x11_wait_window "$1" "$step_timeout"
    fi
}

# Answers the open box with key $1 ("Return" for OK, "y" for Yes, "n" for No) and waits until
# it is gone.
step_answer() {
    x11_keys "$step_box" "$1"
    if ! x11_wait_gone "$step_box" "$step_timeout"; then
        step_timed_out "the box did not close on the key $1"
        return 1
    fi
}

# Starts the installer in package folder $1.
step_start() {
    step_boxes_seen=0
    program_start "$1" "$step_logs/$(printf '%s' "$report_scenario" | tr ' ' '-').log"
}

# Checks that the program still runs and window $1 (captioned $2) is still shown.
step_still_open() {
    report_check "the program still runs" program_running
    report_check "window \"$2\" still shown" x11_is_shown "$1"
}

# Waits for the program to end and checks its exit status, 0, and that it showed no box that the
# scenario did not see. Fails only when the program does not end.
step_end() {
    if ! program_wait_end "$step_timeout"; then
        step_timed_out "the program did not end"
        program_stop
        return 1
    fi
    report_equal "the program ended with exit status 0" "$program_status" 0
    report_equal "the program showed no other message box" "$(program_box_count)" "$step_boxes_seen"
    return 0
}
