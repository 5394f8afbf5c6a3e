# Installing over an earlier version while it runs: the holder program, installed by the first
# run, keeps its DLL loaded while the setup runs again. Sourced by run.sh; every name starts with
# "inuse_". Needs what unattended.sh needs, and holder_build (the folder of holder.exe and its DLL).

# Makes the holder's package in folder $2 from sources in folder $1.
inuse_make_package() {
    mkdir -p "$1" && cp "$holder_build/holder.exe" "$holder_build/holder-library.dll" "$1/" &&
        package_make "$1" "$2" --name "Holder" --folder HolderApp --group "Holder" --shortcut holder.exe &&
        wine_give_to_user "$2"
}

# Starts the installed holder in host folder $1 and waits until it runs with its DLL loaded: it
# writes C:\Holder\ready then. Sets inuse_holder_pid.
inuse_start_holder() {
    local ready deadline=$((SECONDS + step_timeout))
    ready="$(unattended_folder Holder)/ready" || return 1
    rm -f "$ready"
    (cd "$1" && export WINEDEBUG=-all && wine_exec_as_user "$program_loader" holder.exe 'C:\Holder\ready') \
        >"$step_logs/$report_scenario-holder.log" 2>&1 &
    inuse_holder_pid=$!
    while [ ! -f "$ready" ]; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
}

# Ends the holder, by its id, and waits until Wine has let go of its files.
inuse_stop_holder() {
    kill "$inuse_holder_pid" 2>/dev/null
    wait "$inuse_holder_pid" 2>/dev/null
    inuse_holder_pid=
}

# The wizard over the running program: once the directory is chosen, the window "Files in use"
# (which lists the files under Wine, as nobody is named); Escape cancels it, and the program ends
# before copying.
inuse_wizard_cancels() {
    scenario_press_through_directory "$1" || return
    step_window "Files in use" "" files-in-use || return
    x11_keys "$step_window" Escape
    step_end
}

# Version 1 installed, its program started and left running; the setup run again over it. Wine's
# Restart Manager is all stubs that name nobody, so the sharing violation alone finds the held
# files: a run without /CLOSEAPPLICATIONS and one with it both end with exit code 8, nothing
# changed, the held DLL named in the log. Once the program has ended, the same run installs.
scenario_files_in_use() {
    local folder log_file
    unattended_run "$1" /VERYSILENT
    report_equal "version 1 installed, exit code" "$program_status" 0 || return
    folder=$(prefix_host_path "$default_directory\\HolderApp")
    inuse_start_holder "$folder" || { report_not_ok "the holder program did not start"; return 1; }

    log_file="$(unattended_folder Holder)/in-use.log"
    unattended_run "$1" /VERYSILENT '/LOG=C:\Holder\in-use.log'
    report_equal "exit code while the DLL is held" "$program_status" 8
    report_check "the log names the held DLL" grep -qF 'HolderApp\holder-library.dll' "$log_file"
    report_check "the log says nobody could be named" grep -qF 'Files in use by another program: ' "$log_file"
    report_equal "the log's last line" "$(unattended_log_result "$log_file")" \
        "Result: exit code 8 (files in use by other applications)"
    report_check "the held DLL unchanged" cmp -s "$folder/holder-library.dll" "$2/holder-library.dll"

    log_file="$(unattended_folder Holder)/closing.log"
    unattended_run "$1" /VERYSILENT /CLOSEAPPLICATIONS '/LOG=C:\Holder\closing.log'
    report_equal "exit code with /CLOSEAPPLICATIONS" "$program_status" 8
    report_check "the log says they could not be closed" grep -qF '; the applications could not be closed' "$log_file"
    inuse_wizard_cancels "$1"

    inuse_stop_holder
    unattended_run "$1" /VERYSILENT
    report_equal "exit code once the program has ended" "$program_status" 0
    report_check "the files installed byte for byte" unattended_same_files "$folder" "$2"
}
