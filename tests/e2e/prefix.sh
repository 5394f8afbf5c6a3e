# The Windows machine that the tests run on: a Wine prefix made once per run, with fonts for
# the names that the installer asks for, a virtual desktop, and optionally a drive with little
# free space. Sourced by run.sh after tests/wine-env.sh; every name starts with "prefix_".
# Needs prefix_loader (the Wine loader that makes the prefix, see wine_prefix_loader) and
# prefix_settings (the folder of the .reg files).

# Runs a Wine command as the Wine user and prints its output without carriage returns. The
# output goes through a file: the services that the first command starts keep a pipe open.
prefix_wine() {
    (cd "$wine_work" && wine_exec_as_user "$prefix_loader" "$@") >"$wine_work/wine-output" 2>>"$wine_work/wine-commands.log" || return
    tr -d '\r' <"$wine_work/wine-output"
}

# Makes the prefix. A persistent wineserver keeps the virtual desktop between the runs of the
# installer, so that each run starts quickly; wine_end stops it.
prefix_create() {
    mkdir "$WINEPREFIX" && wine_give_to_user "$WINEPREFIX" || return 1
    prefix_wine wineboot -i >/dev/null || return 1
    local settings
    for settings in fonts desktop; do
        cp "$prefix_settings/$settings.reg" "$wine_work/" && wine_give_to_user "$wine_work/$settings.reg" &&
            prefix_wine regedit /S "$(prefix_wine winepath -w "$wine_work/$settings.reg")" || return 1
    done
    # The desktop that the settings ask for is made by the next program after the processes
    # that set up the prefix have ended.
    wine_end
    (wine_exec_as_user "$wine_wineserver" -p) >>"$wine_work/wine-commands.log" 2>&1 || return 1
    # Debian's Wine does not find the fonts that it ships itself; the frames' buttons are
    # drawn with Marlett's symbols.
    if [ -f /usr/share/wine/fonts/marlett.ttf ]; then
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" &&
            wine_give_to_user "$WINEPREFIX/drive_c/windows/Fonts/marlett.ttf"
    fi
}

# Sets the screen's density to $1 dots per inch (LogPixels). Wine reads it when its processes
# start, so the prefix's processes, the virtual desktop among them, are started again.
prefix_set_dpi() {
    prefix_wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null || return 1
    wine_end
    (wine_exec_as_user "$wine_wineserver" -p) >>"$wine_work/wine-commands.log" 2>&1
}

# Maps drive $1 to a new tmpfs of $2 KiB. Fails where mounting is not allowed.
prefix_add_small_drive() {
    prefix_small_mount=$wine_work/small-drive
    mkdir -p "$prefix_small_mount" || return 1
    mount -t tmpfs -o "size=${2}k,mode=0777" tmpfs "$prefix_small_mount" 2>/dev/null || {
        rmdir "$prefix_small_mount"
        prefix_small_mount=
        return 1
    }
    ln -s "$prefix_small_mount" "$WINEPREFIX/dosdevices/$1:" && wine_give_to_user "$WINEPREFIX/dosdevices/$1:"
}

prefix_remove_small_drive() {
    [ -n "${prefix_small_mount:-}" ] || return 0
    umount "$prefix_small_mount" 2>/dev/null || umount -l "$prefix_small_mount"
    prefix_small_mount=
}

# Prints the user's Programs folder as the registry names it, the value the installer reads.
prefix_programs_folder() {
    prefix_wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders' /v Programs |
        sed -n 's/^ *Programs *REG_SZ *//p'
}

# Prints the host path of Windows path $1, through the drive's link.
prefix_host_path() {
    local path
    path=$(prefix_wine winepath -u "$1") && realpath -m "$path"
}
