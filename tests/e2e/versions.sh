# Versions as deployment tools meet them: a package with a version, a publisher and a web page
# installed by the exact command line that such tools send by default (through a batch file, so
# that the quotes reach the installer as the tool writes them), its uninstall entry read back with
# reg query, a newer version installed over it in the other convention, the older one refused;
# then the manifest that mkpackage writes for a single-file setup, parsed as YAML, checked against
# the entry that the install makes and used to drive that install.
# Sourced by run.sh; every name starts with "versions_".

versions_program="Version Writer"
versions_folder="VersionWriter"
versions_directory='C:\Apps dir'

# Makes package folder $1 from the test's sources $2 with the options after them.
versions_make_package() {
    local out=$1 source=$2
    shift 2
    "$package_tool" build "$source" "$out" --name "$versions_program" --folder "$versions_folder" \
        --shortcut app.exe "$@" >/dev/null && cp "$package_setup" "$out/setup.exe" && wine_give_to_user "$out"
}

# Runs `setup.exe $2`, the text after the program's name exactly as written, from package folder $1.
versions_run_line() {
    printf 'setup.exe %s\r\nexit %%ERRORLEVEL%%\r\n' "$2" >"$1/run.bat" && wine_give_to_user "$1/run.bat" || return
    program_file=cmd unattended_run "$1" /c run.bat
}

# The entry's value $1 as reg query shows it ("NAME=DATA"), or nothing.
versions_value() {
    grep -E "^$1=" <<<"$versions_entry"
}

versions_read_entry() {
    versions_entry=$(uninstall_entry_for "$versions_directory\\$versions_folder\\")
}

# Field $2 of the manifest file $1, by its path in the YAML ("Installers.0.Scope").
versions_yaml() {
    python3 - "$1" "$2" <<'EOF'
import sys, yaml
value = yaml.safe_load(open(sys.argv[1], encoding="utf-8"))
for part in sys.argv[2].split("."):
    value = value[int(part)] if isinstance(value, list) else value[part]
print(value)
EOF
}

# Source folder $1 of the test's package.
scenario_versions() {
    local packages=$wine_work/versions target log_file
    target=$(unattended_folder "Apps dir") && mkdir -p "$packages" && unattended_folder "Logs dir" >/dev/null &&
        versions_make_package "$packages/v1" "$1" --version 1.2.3 --publisher "Taviro Tools" \
            --url https://example.com/version-writer &&
        versions_make_package "$packages/v2" "$1" --version 2.0 --publisher Taviro ||
        { report_not_ok "cannot make the packages"; return 1; }

    versions_run_line "$packages/v1" \
        '/SP- /VERYSILENT /SUPPRESSMSGBOXES /NORESTART /LOG="C:\Logs dir\v1.log" /DIR="C:\Apps dir"'
    report_equal "the tools' default line, exit code" "$program_status" 0
    report_equal "no window shown" "$unattended_seen" ""
    log_file="$WINEPREFIX/drive_c/Logs dir/v1.log"
    report_check "the log where asked says no restart" grep -q 'Restart: none; this setup never restarts Windows' "$log_file"
    report_equal "the log's last line" "$(unattended_log_result "$log_file")" "Result: exit code 0 (installed)"
    report_check "the files under the quoted directory" test -f "$target/$versions_folder/app.exe"
    versions_read_entry
    report_equal "one entry" "$(head -n 1 <<<"$versions_entry")" "KEYS=1"
    report_equal "the entry's product" "$(versions_value 'DisplayVersion|Publisher|URLInfoAbout|Version(Major|Minor)')" \
        "$(printf '%s\n' DisplayVersion=1.2.3 Publisher='Taviro Tools' URLInfoAbout=https://example.com/version-writer \
            VersionMajor=0x1 VersionMinor=0x2)"
    report_equal "its icon is the application's" "$(versions_value DisplayIcon)" \
        "DisplayIcon=$versions_directory\\$versions_folder\\app.exe,0"

    versions_run_line "$packages/v2" '/S /D=C:\Apps dir'
    report_equal "version 2 in the other convention, exit code" "$program_status" 0
    versions_read_entry
    report_equal "still one entry, updated in place" "$(head -n 1 <<<"$versions_entry")" "KEYS=1"
    report_equal "the entry names version 2 and drops the web page" \
        "$(versions_value 'DisplayVersion|Publisher|URLInfoAbout|Version(Major|Minor)')" \
        "$(printf '%s\n' DisplayVersion=2.0 Publisher=Taviro VersionMajor=0x2 VersionMinor=0x0)"

    versions_run_line "$packages/v1" '/VERYSILENT /LOG="C:\Logs dir\downgrade.log" /DIR="C:\Apps dir"'
    report_equal "the older version, exit code" "$program_status" 9
    report_check "the log says why" grep -q \
        "Error: $versions_program 2.0 is already installed; this setup holds the older 1.2.3." \
        "$WINEPREFIX/drive_c/Logs dir/downgrade.log"
    versions_read_entry
    report_equal "the entry still names version 2" "$(versions_value DisplayVersion)" "DisplayVersion=2.0"

    program_file=uninstall.exe unattended_run "$target/$versions_folder" /S
    report_equal "removed, exit code" "$program_status" 0
    installed_folder=$target/$versions_folder uninstall_wait_helper || report_not_ok "the uninstaller stayed"
    versions_manifest "$1" "$packages" "$target"
}

# The manifest of a single-file setup of version 2, against the entry that installing it makes.
versions_manifest() {
    local packages=$2 target=$3 installer sha
    "$package_tool" build "$1" "$packages/single" --name "$versions_program" --folder "$versions_folder" \
        --shortcut app.exe --version 2.0 --publisher Taviro --single-file --setup "$package_setup" >/dev/null &&
        mkdir -p "$packages/manifest" &&
        "$package_tool" manifest "$packages/single/setup.exe" --id Taviro.VersionWriter \
            --url https://example.com/setup.exe --out "$packages/manifest" >/dev/null &&
        wine_give_to_user "$packages/single" || { report_not_ok "cannot make the single file and its manifest"; return 1; }
    installer=$packages/manifest/Taviro.VersionWriter.installer.yaml
    report_check "the three files are YAML" python3 -c 'import sys, yaml; [yaml.safe_load(open(f, encoding="utf-8")) for f in sys.argv[1:]]' \
        "$packages/manifest/"*.yaml
    sha=$(sha256sum <"$packages/single/setup.exe" | cut -d' ' -f1)
    report_equal "its SHA-256 is the file's" "$(versions_yaml "$installer" Installers.0.InstallerSha256)" "${sha^^}"

    # The install as the package manager would start it for the current user at a location.
    local line
    line="$(versions_yaml "$installer" InstallerSwitches.Silent) $(versions_yaml "$installer" InstallerSwitches.Log)"
    line="$line $(versions_yaml "$installer" InstallerSwitches.InstallLocation) $(versions_yaml "$installer" Installers.0.InstallerSwitches.Custom)"
    line=${line//<LOGPATH>/C:\\Logs dir\\manifest.log}
    line=${line//<INSTALLPATH>/C:\\Apps dir}
    versions_run_line "$packages/single" "$line"
    report_equal "installed with the manifest's switches ($line), exit code" "$program_status" 0
    versions_read_entry
    local field
    for field in DisplayName Publisher DisplayVersion; do
        report_equal "the manifest's $field is the entry's" \
            "$field=$(versions_yaml "$installer" AppsAndFeaturesEntries.0.$field)" "$(versions_value "$field")"
    done
    report_equal "the locale's publisher is the entry's" \
        "Publisher=$(versions_yaml "$packages/manifest/Taviro.VersionWriter.locale.en-US.yaml" Publisher)" \
        "$(versions_value Publisher)"
    program_file=uninstall.exe unattended_run "$target/$versions_folder" /S
    report_equal "removed again, exit code" "$program_status" 0
    installed_folder=$target/$versions_folder uninstall_wait_helper || report_not_ok "the uninstaller stayed"
}
