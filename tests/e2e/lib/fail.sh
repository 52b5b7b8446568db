# The one way an end-to-end test fails: "FAIL: WHY" on standard error, then what the test's
# terminal shows, if it has one (terminal.sh), and exit status 1. A test whose checks are
# about colours sets FAIL_SHOWS_COLOURS=1: the screen then comes with its colours' escape
# sequences, made visible. And require TOOL...: fails unless each tool is installed. Sourced.
fail() {
  echo "FAIL: $*" >&2
  if declare -F tm >/dev/null && tm has-session 2>/dev/null; then
    echo "--- screen ---" >&2
    if [[ ${FAIL_SHOWS_COLOURS:-} == 1 ]]; then
      tm capture-pane -p -e | cat -v | head -60 >&2 || true
    else
      tm capture-pane -p >&2 || true
    fi
  fi
  exit 1
}

# A test's tools come from scripts/setup: one that is missing fails the test, never skips it.
require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup --test installs it)"
  done
}
