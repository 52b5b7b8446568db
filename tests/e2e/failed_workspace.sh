# A machine too small for the workspace: one message, nothing else, the screen untouched.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"

# Through a pipe: exactly the message.
hex() { od -An -tx1 | tr -d ' \n'; }
piped=$("$MAZE" --memory=1000000 </dev/null | hex)
[[ $piped == $(printf '? not enough memory\n' | hex) ]] || fail "piped output: $piped"
"$MAZE" --memory=1000000 </dev/null >/dev/null
[[ $? == 1 ]] || fail "exit status not 1"

# On a terminal: the message where the cursor was, the rest of the screen as it was.
start_pane 100 30 "printf 'before\nthe run\n'; $MAZE --memory=1000000"
wait_until_finished 30
[[ $(exit_status) == 1 ]] || fail "exit status $(exit_status) on the terminal"
[[ $(row 0) == before && $(row 1) == "the run" && $(row 2) == "? not enough memory" ]] ||
  fail "screen changed"
[[ -z $(row 3) ]] || fail "more output: '$(row 3)'"
! grep -q $'\e' "$E2E_DIR/output" || fail "escape sequences sent: $(od -c "$E2E_DIR/output" | head)"
cursor_visible || fail "cursor hidden"
modes_restored || fail "terminal modes changed"
echo PASS
