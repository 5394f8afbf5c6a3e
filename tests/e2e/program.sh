# The installer under test as a process: started from a package folder under Wine, watched, and
# ended. Sourced by run.sh after tests/wine-env.sh; every name starts with "program_".
# Needs program_loader (the Wine loader) and program_timeout (seconds a run may take at most).

# Starts setup.exe (or program_file, when set) in folder $1, writing Wine's output to $2; the
# arguments after them are its command line. Wine logs the text of every message box that it opens
# ("trace:msgbox:MSGBOX_OnInit L"..."), which is how the tests read them; program_more_debug adds
# Wine's other channels.
program_start() {
    program_log=$2
    program_status=
    (cd "$1" && export WINEDEBUG=fixme-all,trace+msgbox${program_more_debug:+,$program_more_debug} &&
        wine_exec_as_user timeout --kill-after=5 "$program_timeout" "$program_loader" "${program_file:-setup.exe}" "${@:3}") >"$2" 2>&1 &
    program_pid=$!
}

# True while the process started last is alive (a process that ended but was not waited for yet
# counts as ended).
program_running() {
    [ -n "${program_pid:-}" ] || return 1
    local state
    state=$(ps -o stat= -p "$program_pid" 2>/dev/null)
    [ -n "$state" ] && [ "${state#Z}" = "$state" ]
}

# Waits up to $1 seconds for the process to end and sets program_status to its exit status.
program_wait_end() {
    local deadline=$((SECONDS + $1))
    while program_running; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
    [ -n "${program_pid:-}" ] || return 0
    wait "$program_pid"
    program_status=$?
    program_pid=
}

# Ends the process if it still runs, by its id; timeout passes the signal on to the program.
program_stop() {
    [ -n "${program_pid:-}" ] || return 0
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=
}

program_box_count() {
    grep -c 'trace:msgbox:MSGBOX_OnInit L"' "$program_log"
}

# Prints the text of the message box number $1 (from 1) that the process opened. Wine writes the
# text between L" and the line's last quote, each character outside ASCII as \NNNN (a UTF-16
# unit in hexadecimal, a pair of them beyond the Basic Multilingual Plane), which become UTF-8
# here.
program_box_text() {
    grep 'trace:msgbox:MSGBOX_OnInit L"' "$program_log" | sed -n "${1}{s/^.*MSGBOX_OnInit L\"//;s/\"\$//;p;}" |
        perl -CS -pe 's/\\(d[89ab][0-9a-f]{2})\\(d[c-f][0-9a-f]{2})/chr(0x10000 + ((hex($1) - 0xd800) << 10) + hex($2) - 0xdc00)/ge;
            s/\\([0-9a-f]{4})/chr(hex($1))/ge'
}
