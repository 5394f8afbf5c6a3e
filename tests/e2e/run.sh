#!/usr/bin/env bash
# End-to-end tests of the real setup.exe under Wine, driven like a user: clicks on the controls,
# keys for the message boxes, the boxes' texts read from Wine's log, the installed files, the
# saved configuration and the shortcuts checked on disk.
#
#   tests/e2e/run.sh SETUP_BUILD NATIVE_BUILD [--scenario NAME]... [--package DIR SOURCE] [--keep DIR]
#
# SETUP_BUILD holds setup.exe at its top, a 64- or a 32-bit one; NATIVE_BUILD holds
# tools/mkpackage/mkpackage, which makes the test's package, and tools/setup-sim/setup-sim.
# Scenarios, in the order they run: cancel-on-welcome, missing-data, questions, whole-install,
# unattended-verysilent, unattended-silent, unattended-error, uninstall, uninstall-links,
# uninstall-spellings, long-copy, damaged-file, high-dpi, planted-dlls, single-file (the package as
# one signed program), names (a package whose names are in many scripts), profile (a user whose
# profile folder has a Cyrillic name), code-pages (an 8-bit and a UTF-8 package installed on
# Western, Russian and Japanese machines), scopes, license (a licence of several pages and a
# welcome text, every window driven by its keys), trees (a package whose files lie in folders),
# files-in-use (installing over a running program that holds its DLL), mkpackage (SETUP_BUILD's
# mkpackage.exe against NATIVE_BUILD's mkpackage: the same bytes from the same trees, and the
# Linux tool's packages read by the Windows one), upgrade (version 2 of a package installed over
# version 1, then both removals meeting a link in version 1's tree), versions (the deployment tools'
# default command lines, the entry's version and publisher read back, a downgrade refused, and
# mkpackage's manifest driving an install); default: all. --package installs the package in DIR, made from the files in SOURCE,
# instead of the test's own. --keep DIR keeps the Wine prefix, with what was installed into it,
# in DIR.
#
# Screenshots go to SETUP_BUILD/e2e-shots, Wine's output to SETUP_BUILD/e2e-logs. Each wait for a
# window or box ends after E2E_TIMEOUT seconds (30 unless set) with a screenshot of the screen;
# a wait for the end of a copy goes on while the progress window's picture changes within that.
# Prints one line per check and closes with "N passed, M failed"; exits non-zero when a check
# failed. Every process that it starts is ended before it exits.
set -u -o pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/../wine-env.sh"
for part in layout report x11 program prefix package steps scenarios unattended uninstall signing names codepages scopes \
    license trees inuse mkpackage upgrade versions; do
    . "$here/$part.sh"
done

usage() {
    echo "usage: $0 SETUP_BUILD NATIVE_BUILD [--scenario NAME]... [--package DIR SOURCE] [--keep DIR]" >&2
    exit 2
}

[ $# -ge 2 ] || usage
setup_build=$1
native_build=$2
shift 2
scenarios=()
given_package=
given_source=
keep=
while [ $# -gt 0 ]; do
    case $1 in
        --scenario) [ $# -ge 2 ] || usage; scenarios+=("$2"); shift 2 ;;
        --package) [ $# -ge 3 ] || usage; given_package=$(realpath "$2"); given_source=$(realpath "$3"); shift 3 ;;
        --keep) [ $# -ge 2 ] || usage; keep=$(realpath -m "$2"); shift 2 ;;
        *) usage ;;
    esac
done
[ ${#scenarios[@]} -gt 0 ] ||
    scenarios=(cancel-on-welcome missing-data questions whole-install unattended-verysilent unattended-silent
        unattended-error uninstall uninstall-links uninstall-spellings long-copy damaged-file high-dpi planted-dlls
        single-file names profile code-pages scopes license trees files-in-use mkpackage upgrade versions)
for name in "${scenarios[@]}"; do
    case $name in
        cancel-on-welcome | missing-data | questions | whole-install | long-copy | damaged-file) ;;
        unattended-verysilent | unattended-silent | unattended-error | uninstall | high-dpi | planted-dlls) ;;
        uninstall-links | uninstall-spellings) ;;
        single-file | names | profile | code-pages | scopes | license | trees | files-in-use | mkpackage | upgrade) ;;
        versions) ;;
        *) echo "$0: no scenario $name" >&2; usage ;;
    esac
done

step_timeout=${E2E_TIMEOUT:-30}
program_timeout=300
step_shots=$(realpath -m "$setup_build/e2e-shots")
step_logs=$(realpath -m "$setup_build/e2e-logs")
package_tool=$native_build/tools/mkpackage/mkpackage
sim_tool=$native_build/tools/setup-sim/setup-sim
package_setup=$setup_build/setup.exe
layout_load "$native_build" || exit 2
planted_marker=$setup_build/planted-marker.dll
holder_build=$setup_build/holder

# Ends everything that this script started, in the order that frees each part: the installer,
# the prefix's processes, the small drive, the display; then keeps or removes the run's folder.
cleaned=false
clean_up() {
    $cleaned && return
    cleaned=true
    program_stop
    wine_end
    prefix_remove_small_drive
    x11_stop_display
    [ -n "${wine_work:-}" ] || return 0
    if [ -n "$keep" ] && [ -d "$WINEPREFIX" ]; then
        rm -rf "$keep" && mkdir -p "$(dirname "$keep")" && mv "$WINEPREFIX" "$keep" &&
            echo "# the Wine prefix with what was installed is kept in $keep"
    fi
    rm -rf "$wine_work"
}
finish() {
    clean_up
    report_summary
    exit
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Sets up the machine: a display, a prefix, the packages. Reports what fails and returns non-zero.
prepare() {
    report_scenario=environment
    local tool missing=()
    for tool in Xvfb xdotool xwininfo import lnkinfo; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        report_not_ok "missing ${missing[*]} (scripts/deps.sh windows installs them)"
        return 1
    fi
    [ -f "$package_setup" ] || { report_not_ok "no setup.exe in $setup_build"; return 1; }
    [ -x "$package_tool" ] || { report_not_ok "no $package_tool; build the native tree first"; return 1; }
    [ -f "$planted_marker" ] || { report_not_ok "no $planted_marker; build the Windows tree first"; return 1; }
    program_loader=$(wine_loader_for "$package_setup") || { report_not_ok "cannot run $package_setup"; return 1; }
    prefix_loader=$(wine_prefix_loader "$program_loader")
    prefix_settings=$here
    mkdir -p "$step_shots" "$step_logs" && rm -f "$step_shots"/*.png "$step_logs"/*.log

    wine_choose_user
    wine_make_workspace setup-e2e || { report_not_ok "cannot make a temporary folder"; return 1; }
    x11_start_display "$wine_work" || { report_not_ok "Xvfb did not start (see $wine_work/xvfb.log)"; return 1; }
    report_check "Wine prefix made" prefix_create || return 1
    # A drive of 64 KiB, far less than the package needs.
    small_drive=
    if [ "$(id -u)" != 0 ]; then
        small_drive_missing="mounting a tmpfs needs root"
    elif ! prefix_add_small_drive s 64; then
        small_drive_missing="mounting a tmpfs was refused"
    else
        small_drive=s
    fi

    packages=$wine_work/packages
    if [ -n "$given_package" ]; then
        sources=$given_source
        mkdir -p "$packages/full" && cp "$given_package/config.txt" "$given_package/installdat.dat" "$packages/full/" &&
            cp "$package_setup" "$packages/full/setup.exe"
    else
        sources=$packages/sources
        package_make_sources "$sources" &&
            package_make "$sources" "$packages/full" --name "Sample Writer" --folder SampleWriter \
                --group "Sample Tools" --shortcut app.exe --shortcut readme.txt --shortcut LICENSE
    fi || { report_not_ok "cannot make the package"; return 1; }
    report_ok "package ready"
    # The same package without its data file, and with one file damaged after packing.
    mkdir -p "$packages/no-data" && cp "$packages/full/config.txt" "$packages/full/setup.exe" "$packages/no-data/"
    mkdir -p "$packages/damaged" && cp "$packages/full/"{config.txt,installdat.dat,setup.exe} "$packages/damaged/" &&
        damaged_file=$(package_damage_last_file "$packages/damaged") ||
        { report_not_ok "cannot damage a copy of the package"; return 1; }
    wine_give_to_user "$packages"

    default_directory='C:\Program files'
    installed_folder=$(prefix_host_path "$default_directory\\$(package_line "$packages/full" 1)")
    local programs
    programs=$(prefix_programs_folder)
    group_folder=$(prefix_host_path "$programs\\$(package_line "$packages/full" 3)")
    [ -n "$programs" ] && [ -n "$installed_folder" ] && [ -n "$group_folder" ] || {
        report_not_ok "cannot find the install folder and the Programs folder in the prefix"
        return 1
    }
}

# The package whose copy takes seconds, made when a scenario needs it: E2E_LONG_MIB MiB in each
# of its four files (unless set, 256; 32 for a 32-bit program, which copies several times slower
# under QEMU, see scripts/wine32.sh).
prepare_long_package() {
    local default=256
    case $program_loader in */wine-i386/*) default=32 ;; esac
    long_sources=$wine_work/long-sources
    package_make_long_sources "$long_sources" "${E2E_LONG_MIB:-$default}" &&
        package_make "$long_sources" "$packages/long" --name "Sample Writer" --folder SampleWriter \
            --group "Sample Tools" --shortcut part1.bin &&
        wine_give_to_user "$packages/long"
}

prepare || finish
for name in "${scenarios[@]}"; do
    report_scenario=$name
    case $name in
        cancel-on-welcome) scenario_cancel_on_welcome "$packages/full" ;;
        missing-data) scenario_missing_data "$packages/no-data" ;;
        questions) scenario_questions "$packages/full" ;;
        whole-install) scenario_whole_install "$packages/full" "$sources" ;;
        unattended-verysilent) scenario_unattended_verysilent "$packages/full" "$sources" ;;
        unattended-silent) scenario_unattended_silent "$packages/full" "$sources" ;;
        unattended-error) scenario_unattended_error "$packages/no-data" "$packages/full" ;;
        uninstall) scenario_uninstall "$packages/full" ;;
        uninstall-links) scenario_uninstall_links "$packages/full" ;;
        uninstall-spellings) scenario_uninstall_spellings "$packages/full" ;;
        scopes) scenario_scopes "$packages/full" "$sources" ;;
        long-copy)
            if prepare_long_package; then
                scenario_long_copy "$packages/long" "$long_sources"
            else
                report_not_ok "cannot make the long package"
            fi
            ;;
        damaged-file) scenario_damaged_file "$packages/damaged" "$damaged_file" "$sources" ;;
        high-dpi) scenario_high_dpi "$packages/full" "$sources" ;;
        planted-dlls) scenario_planted_dlls "$packages/full" "$sources" ;;
        single-file) scenario_single_file "$packages" "$sources" ;;
        names)
            if names_make_package "$wine_work/names-sources" "$packages/names"; then
                scenario_names "$packages/names" "$wine_work/names-sources"
            else
                report_not_ok "cannot make the package of names"
            fi
            ;;
        profile) names_in_profile_prefix scenario_profile "$packages/full" "$sources" ;;
        code-pages) scenario_code_pages "$packages" ;;
        license)
            if license_make_package "$sources" "$packages/license" && wine_give_to_user "$packages/license"; then
                scenario_license "$packages/license"
            else
                report_not_ok "cannot make the package with a licence"
            fi
            ;;
        files-in-use)
            if inuse_make_package "$wine_work/holder-sources" "$packages/holder"; then
                scenario_files_in_use "$packages/holder" "$wine_work/holder-sources"
            else
                report_not_ok "cannot make the holder's package"
            fi
            if [ -n "${inuse_holder_pid:-}" ]; then
                inuse_stop_holder
            fi
            ;;
        trees)
            if trees_make_package "$wine_work/trees-sources" "$packages/trees"; then
                scenario_trees "$packages/trees" "$wine_work/trees-sources"
            else
                report_not_ok "cannot make the package of a tree"
            fi
            ;;
        mkpackage) scenario_mkpackage ;;
        versions) scenario_versions "$sources" ;;
        upgrade)
            if upgrade_make_package 1 "$wine_work/upgrade-sources-1" "$packages/upgrade-1" &&
                upgrade_make_package 2 "$wine_work/upgrade-sources-2" "$packages/upgrade-2"; then
                scenario_upgrade "$packages/upgrade-1" "$packages/upgrade-2" "$wine_work/upgrade-sources-2"
            else
                report_not_ok "cannot make the two versions of a package"
            fi
            ;;
    esac
    # A scenario that stopped early may leave the installer running.
    if program_running; then
        program_stop
    fi
done
if [ -n "$keep" ]; then
    echo "# screenshots: $step_shots"
    echo "# installed into: ${installed_folder/#$WINEPREFIX/$keep}"
    echo "# shortcuts in: ${group_folder/#$WINEPREFIX/$keep}"
fi
finish
