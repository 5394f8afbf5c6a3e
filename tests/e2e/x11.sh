# The screen the tests look at and act on: an Xvfb server, windows found by their captions, clicks
# at client coordinates, keys, and screenshots. Sourced by run.sh; every name starts with "x11_".
# Functions report through their status and set globals, so that callers need no subshells.

x11_screen_width=1024
x11_screen_height=768

# Starts Xvfb on a display that no other server uses (Xvfb picks it and tells it through a file
# descriptor) and sets DISPLAY. Fails after 20 s without an answer.
x11_start_display() {
    x11_display_file=$1/display
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${x11_screen_width}x${x11_screen_height}x24" \
        3>"$x11_display_file" >"$1/xvfb.log" 2>&1 &
    x11_xvfb_pid=$!
    local waited=0
    while ! grep -q '^[0-9][0-9]*$' "$x11_display_file" 2>/dev/null; do
        if ! kill -0 "$x11_xvfb_pid" 2>/dev/null || [ $waited -ge 200 ]; then
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    export DISPLAY=":$(cat "$x11_display_file")"
}

x11_stop_display() {
    [ -n "${x11_xvfb_pid:-}" ] || return 0
    kill "$x11_xvfb_pid" 2>/dev/null
    wait "$x11_xvfb_pid" 2>/dev/null
    x11_xvfb_pid=
}

# Sets x11_window to a shown window whose caption is exactly $1, waiting up to $2 seconds.
# xdotool matches captions as case-insensitive patterns, so the exact caption is compared here.
x11_wait_window() {
    local pattern
    pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$(){}?+|/]/\\&/g')\$"
    local deadline=$((SECONDS + $2)) candidate
    x11_window=
    while [ $SECONDS -lt $deadline ]; do
        for candidate in $(timeout 2 xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
            if [ "$(xdotool getwindowname "$candidate" 2>/dev/null)" = "$1" ]; then
                x11_window=$candidate
                return 0
            fi
        done
        sleep 0.2
    done
    return 1
}

# As x11_wait_window, for as long as window $3's picture keeps changing: each wait of $2 seconds
# in which it changed starts another. Fails once a wait passes with the picture still or gone.
x11_wait_window_while_changing() {
    local before now
    before=$(x11_picture "$3")
    until x11_wait_window "$1" "$2"; do
        now=$(x11_picture "$3")
        [ -n "$now" ] && [ "$now" != "$before" ] || return 1
        before=$now
    done
}

# Prints a digest of window $1's picture as it shows now; nothing when it is not shown.
x11_picture() {
    x11_is_shown "$1" && x11_frame "$1" && x11_grab rgb:- 2>/dev/null | md5sum
}

x11_is_shown() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Waits up to $2 seconds until window $1 is hidden or destroyed.
x11_wait_gone() {
    local deadline=$((SECONDS + $2))
    while x11_is_shown "$1"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

# Sets x11_left, x11_top, x11_width and x11_height to window $1's outer frame on the screen.
x11_frame() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    x11_left=$(printf '%s\n' "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
    x11_top=$(printf '%s\n' "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
    x11_width=$(printf '%s\n' "$info" | sed -n 's/^ *Width: *//p')
    x11_height=$(printf '%s\n' "$info" | sed -n 's/^ *Height: *//p')
    [ -n "$x11_left" ] && [ -n "$x11_top" ] && [ -n "$x11_width" ] && [ -n "$x11_height" ]
}

# Sets x11_client_left and x11_client_top to the screen position of window $1's client area,
# whose size is "$2" ("width height"). Wine's virtual desktop draws the frames itself, so a
# window's X window is its whole frame: equal borders left, right and below, and the border and
# the title bar above. Fails when the frame does not fit around a client area of that size.
x11_client_origin() {
    x11_frame "$1" || return 1
    set -- $2
    local border=$(((x11_width - $1) / 2))
    local above=$((x11_height - $2 - border))
    if [ $((x11_width - $1)) -lt 0 ] || [ $(((x11_width - $1) % 2)) -ne 0 ] || [ $border -gt 16 ] ||
        [ $above -lt $border ] || [ $above -gt 64 ]; then
        return 1
    fi
    x11_client_left=$((x11_left + border))
    x11_client_top=$((x11_top + above))
}

# Clicks the middle of a control of window $1: $2 is the client size, $3 the control's
# "left top width height" in client coordinates.
x11_click() {
    x11_client_origin "$1" "$2" || return 1
    set -- $3
    xdotool mousemove --sync $((x11_client_left + $1 + $3 / 2)) $((x11_client_top + $2 + $4 / 2)) click 1
}

# Types keys ($2...) into window $1, which gets the keyboard focus first.
x11_keys() {
    local window=$1
    shift
    timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null
    xdotool key --clearmodifiers "$@"
}

x11_grab() {
    import -window root -crop "${x11_width}x${x11_height}+${x11_left}+${x11_top}" +repage "$@"
}

# Saves window $1 as the PNG $2, once two grabs in a row show the same picture (it is still being
# painted before that), or after 5 s with what it shows then.
x11_shot_window() {
    x11_frame "$1" || return 1
    local deadline=$((SECONDS + 5)) before="" now
    while [ $SECONDS -lt $deadline ]; do
        now=$(x11_grab rgb:- 2>/dev/null | md5sum)
        [ "$now" = "$before" ] && break
        before=$now
        sleep 0.1
    done
    x11_grab "$2"
}

# Saves window $1 as the PNG $2 at once: for a window that changes while it is seen.
x11_shot_window_now() {
    x11_frame "$1" && x11_grab "$2"
}

x11_shot_screen() {
    import -window root "$1"
}

# True when window $1's frame is centred on the screen, to the pixel.
x11_is_centred() {
    x11_frame "$1" || return 1
    local dx=$((2 * x11_left + x11_width - x11_screen_width)) dy=$((2 * x11_top + x11_height - x11_screen_height))
    [ ${dx#-} -le 1 ] && [ ${dy#-} -le 1 ]
}
