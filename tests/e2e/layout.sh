# Where the installer's windows keep the controls that the tests press: client sizes, and each
# control's left, top, width and height within its window's client area, as the layout tables
# themselves say (printed by the native build's layout-table). Sourced by run.sh.

# Sets layout_client_NAME="WIDTH HEIGHT" and layout_NAME_CONTROL="LEFT TOP WIDTH HEIGHT" for the
# windows welcome, agreement, directory and progress. $1: the native build.
layout_load() {
    local table=$1/tools/layout-table/layout-table assignments
    assignments=$("$table") || { echo "cannot read the layout tables with $table" >&2; return 1; }
    eval "$assignments"
    local window form names
    for names in welcome:Formx agreement:ULAform directory:InstallDirectory progress:Gaugeform; do
        window=${names%%:*}
        form=${names#*:}
        eval "layout_client_$window=\$layout_client_$form"
        while IFS='=' read -r name _; do
            eval "layout_${window}_${name#layout_"${form}"_}=\$$name"
        done < <(printf '%s\n' "$assignments" | grep "^layout_${form}_")
    done
}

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
