# The tally of the distribution checks: every check runs, each failure is said,
# and `checks_done` ends the script with its verdict.
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# usage: checks_done WHAT-WAS-CHECKED
checks_done() {
  [ "$failures" -eq 0 ] || exit 1
  echo "$1: all checks passed"
}
