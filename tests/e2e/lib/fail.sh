# The one way an end-to-end test fails: "FAIL: WHY" on standard error, then what the test's
# terminal shows, if it has one (terminal.sh), and exit status 1. Sourced.
fail() {
  echo "FAIL: $*" >&2
  if declare -F tm >/dev/null && tm has-session 2>/dev/null; then
    echo "--- screen ---" >&2
    tm capture-pane -p >&2 || true
  fi
  exit 1
}
