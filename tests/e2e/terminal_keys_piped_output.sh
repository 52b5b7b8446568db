# Keys from a terminal, output through a pipe: the terminal's own editing and echo serve the line.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"
UNSEEN_PICTURE_HINT="maze: the picture is drawn but cannot be shown here: press S to draw its solution, any other key to end"

start_pane 100 30 "bash -o pipefail -c '$MAZE | cat'"
wait_for_row 6 "Random number seed\\?"
tm send-keys -l "abx"
tm send-keys BSpace
tm send-keys -l "1"
wait_for_row 6 "seed\\?  ab1\$" 5
tm send-keys Enter
# With the output piped the screen is headless: a key typed now ends the picture once painted.
tm send-keys -l "x"
wait_until_finished 240
# The line end came from the terminal's echo; the plain output goes on below it.
[[ $(row 6) == "     Random number seed?  ab1" ]] || fail "seed line: '$(row 6)'"
case $(exit_status) in
  1) [[ $(row 7) == "? 640 x 480 x 16 VGA mode is not available" ]] || fail "after the line: '$(row 7)'" ;;
  # Where the program waits for the key before it comes, it says on standard error (the
  # terminal) what a key does, since no picture is seen.
  0) [[ -z $(row 7) || $(tm capture-pane -pJ | sed -n 8p) == "$UNSEEN_PICTURE_HINT" ]] ||
    fail "after the line: '$(row 7)'" ;;
  *) fail "exit status $(exit_status)" ;;
esac
! grep -q $'\e\\[' "$E2E_DIR/output" || fail "escape sequences in the plain output"
modes_restored || fail "terminal modes changed"
echo PASS
