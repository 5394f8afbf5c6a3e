# Runs of the installer with switches: no wizard, the exit code read from Wine, the screen
# watched for windows all the while. Sourced by run.sh; every name starts with "unattended_".
# Needs what scenarios.sh needs, and WINEPREFIX.

unattended_progress_caption="Application Installation"

# Prints the names of the shown windows other than Wine's virtual desktop, one a line.
unattended_shown_windows() {
    local id name
    for id in $(timeout 2 xdotool search --onlyvisible --name '.' 2>/dev/null); do
        name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        case $name in
            *"Wine desktop"*) ;;
            *) printf '%s\n' "$name" ;;
        esac
    done
}

# Runs setup.exe from package folder $1 with the switches after it and polls the screen until
# the program ends. Sets unattended_seen to the names of the windows that showed, one a line
# (sorted, each once), and program_status to the exit code.
unattended_run() {
    local folder=$1 seen
    shift
    program_start "$folder" "$step_logs/$report_scenario.log" "$@"
    seen=$(while program_running; do unattended_shown_windows; done)
    program_wait_end 10 || { program_stop; program_status=timeout; }
    unattended_seen=$(printf '%s\n' "$seen" | sed '/^$/d' | sort -u)
}

# The host path of C:\ $1 in the prefix, made and handed to the Wine user.
unattended_folder() {
    local path="$WINEPREFIX/drive_c/$1"
    mkdir -p "$path" && wine_give_to_user "$path" && printf '%s\n' "$path"
}

# True when the installed folder $1 holds each file of source folder $2 byte for byte.
unattended_same_files() {
    local file
    for file in "$2"/*; do
        cmp -s "$file" "$1/$(basename "$file")" || return 1
    done
}

# The last line of the log at host path $1, without its time stamp and line break.
unattended_log_result() {
    tail -n 1 "$1" 2>/dev/null | sed 's/\r$//; s/^[0-9-]* [0-9:.]*  //'
}

# /VERYSILENT with a directory and a log: the package installs, and no window ever shows.
scenario_unattended_verysilent() {
    local target log_file
    target=$(unattended_folder "Silent Apps") || { report_not_ok "cannot make the target folder"; return 1; }
    log_file="$WINEPREFIX/drive_c/verysilent.log"
    unattended_run "$1" /VERYSILENT '/DIR=C:\Silent Apps' '/LOG=C:\verysilent.log'
    report_equal "exit code" "$program_status" 0
    report_equal "no window shown" "$unattended_seen" ""
    report_check "the files installed byte for byte" unattended_same_files "$target/$(package_line "$1" 1 | tr -d '\\')" "$2"
    report_check "the configuration saved" test -f "$target/$(package_line "$1" 1 | tr -d '\\')/config.txt"
    report_check "the Start-menu group made" test -d "$group_folder"
    report_equal "the log's last line" "$(unattended_log_result "$log_file")" "Result: exit code 0 (installed)"
    report_equal "no message box" "$(program_box_count)" 0
}

# /SILENT: the progress window and no other, and no message box.
scenario_unattended_silent() {
    local target
    target=$(unattended_folder "Silent Progress") || { report_not_ok "cannot make the target folder"; return 1; }
    unattended_run "$1" /SILENT '/DIR=C:\Silent Progress'
    report_equal "exit code" "$program_status" 0
    report_equal "only the progress window shown" "$unattended_seen" "$unattended_progress_caption"
    report_equal "no message box" "$(program_box_count)" 0
    report_check "the files installed byte for byte" unattended_same_files "$target/$(package_line "$1" 1 | tr -d '\\')" "$2"
}

# A package without its data file ($1): exit code 1, the reason in the log, no window. Where the
# test has a small drive, the whole package ($2) aimed at it: exit code 7 and nothing made.
scenario_unattended_error() {
    local log_file="$WINEPREFIX/drive_c/error.log"
    unattended_run "$1" /VERYSILENT '/LOG=C:\error.log'
    report_equal "exit code" "$program_status" 1
    report_equal "no window shown" "$unattended_seen" ""
    report_check "the log names the error" grep -q '  Error: File not found' "$log_file"
    report_equal "the log's last line" "$(unattended_log_result "$log_file")" "Result: exit code 1 (could not start)"

    [ -n "${small_drive:-}" ] || { echo "# skipped the small drive: ${small_drive_missing:-}"; return 0; }
    log_file="$WINEPREFIX/drive_c/no-room.log"
    # /D= takes the rest of the line, so it comes last.
    unattended_run "$2" /S '/LOG=C:\no-room.log' "/D=$small_drive:\\"
    report_equal "exit code on the small drive" "$program_status" 7
    report_check "the log says why" grep -q "  Error: $scenario_no_space" "$log_file"
    report_equal "nothing made on the small drive" "$(ls -A "$prefix_small_mount")" ""
}
