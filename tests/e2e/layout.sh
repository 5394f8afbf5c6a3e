# Where the installer's windows keep the controls that the tests press: client sizes, and each
# control's left, top, width and height within its window's client area (controls inside the
# progress window's panel are given in the window's client coordinates). Sourced by run.sh.

# Client sizes, "width height", by window.
layout_client_welcome="296 263"
layout_client_agreement="335 348"
layout_client_directory="360 361"
layout_client_progress="632 453"

# Controls, "left top width height".
layout_welcome_Go="64 224 75 25"
layout_welcome_Button1="160 224 75 25"
layout_agreement_Agree="72 312 91 25"
layout_agreement_Disagree="168 312 89 25"
layout_directory_Drivecombo="64 48 225 19"
layout_directory_Continue="96 328 75 25"
layout_directory_Cancel="184 328 75 25"

# Prints a client size ("width height") or a control ("left top width height") of the tables
# above as the program lays it out at $1 dots per inch: each edge scaled from 96 and rounded,
# halves away from zero, as the program does.
layout_scaled() {
    local dpi=$1
    set -- $2
    if [ $# -eq 2 ]; then
        echo "$((($1 * dpi + 48) / 96)) $((($2 * dpi + 48) / 96))"
        return
    fi
    local left=$((($1 * dpi + 48) / 96)) top=$((($2 * dpi + 48) / 96))
    echo "$left $top $(((($1 + $3) * dpi + 48) / 96 - left)) $(((($2 + $4) * dpi + 48) / 96 - top))"
}
