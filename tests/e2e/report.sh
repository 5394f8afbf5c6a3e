# One line per check, "ok - ..." or "not ok - ...", and the closing count. Sourced by run.sh;
# every name starts with "report_". Lines name the scenario that runs ($report_scenario).

report_passed=0
report_failed=0
report_scenario=

report_ok() {
    report_passed=$((report_passed + 1))
    echo "ok - $report_scenario: $*"
}

report_not_ok() {
    report_failed=$((report_failed + 1))
    echo "not ok - $report_scenario: $*"
}

# Reports $1 as passed when the rest of the arguments, a command, succeeds; returns as it did.
report_check() {
    local what=$1
    shift
    if "$@"; then
        report_ok "$what"
    else
        report_not_ok "$what"
        return 1
    fi
}

# Reports $1 as passed when $2 equals $3, else shows both; returns whether they were equal.
report_equal() {
    if [ "$2" = "$3" ]; then
        report_ok "$1"
    else
        report_not_ok "$1: expected \"$3\", got \"$2\""
        return 1
    fi
}

report_skip() {
    echo "# skip - $report_scenario: $*"
}

report_summary() {
    echo "$report_passed passed, $report_failed failed"
    [ "$report_failed" -eq 0 ]
}
