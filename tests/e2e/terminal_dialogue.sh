# The seed dialogue in a real terminal, checked cell by cell, and the terminal given back as found.
# The window is insisted on where the desktop named cannot be reached, so the graphics mode is refused and
# the run ends on the driver's message in text mode; the picture's own path is tested apart.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"
source "$(dirname "$0")/lib/lsan.sh"  # SDL's video is tried on :999

start_pane 100 30 "env -u WAYLAND_DISPLAY DISPLAY=:999 $MAZE --display=window"
PROMPT='     Random number seed?  '
wait_for_row 6 "^     Random number seed\\?\$"  # a captured row ends at its last non-blank

banner=$(row 0)
[[ ${banner:0:33} == "$(printf '%33s' '')" && ${banner:33} == "Maze Generator" ]] ||
  fail "banner not at column 33 of row 0: '$banner'"
[[ $(row 4) == '     After the maze is displayed, press "S" to see the solution.' ]] ||
  fail "hint not on row 4"
for empty in 1 2 3 5; do [[ -z $(row $empty) ]] || fail "row $empty not empty"; done
[[ $(cursor) == "26,6" ]] || fail "cursor not after the prompt: $(cursor)"
cursor_visible || fail "cursor hidden at the prompt"

# The slowest line known (5,925 attempts): the progress phase lasts longer than the text's
# refresh interval, so that the terminal is sure to be shown the hidden cursor.
tm send-keys -l "0001076x"
tm send-keys BSpace
tm send-keys -l "5"
wait_for_row 6 "^${PROMPT//\?/\\?}00010765\$" 5
[[ $(cursor) == "34,6" ]] || fail "cursor not after the typed seed: $(cursor)"
echoed=$(wc -c <"$E2E_DIR/output")

tm send-keys Enter
wait_until_finished 240

[[ $(row 6) == "${PROMPT}00010765" ]] || fail "seed line changed: '$(row 6)'"
status=$(exit_status)
MESSAGE='? 640 x 480 x 16 VGA mode is not available'
[[ $status == 1 ]] || fail "exit status $status, expected 1"
# The message begins in the cell after the spinner's last character, on the spinner's
# row: the start of the row below the seed line.
[[ $(row 7) =~ ^[-/|\\]"$MESSAGE"$ ]] || fail "message not after the spinner: '$(row 7)'"

cursor_visible || fail "cursor not shown again at the end"
modes_restored || fail "terminal modes changed: $(cat "$E2E_DIR/modes_before") -> $(cat "$E2E_DIR/modes_after")"

# From Enter on the cursor stays hidden until the end of the progress phase, and the
# spinner costs only a few kilobytes however long that phase is.
# tmux copies the pane's output on its own time: wait until the message has come through.
for _ in {1..100}; do
  grep -qF "$MESSAGE" "$E2E_DIR/output" && break
  sleep 0.1
done
progress=$(tail -c +"$((echoed + 1))" "$E2E_DIR/output")
hidden_at=$(grep -bo $'\e\\[?25l' <<<"$progress" | head -1 | cut -d: -f1)
[[ -n $hidden_at ]] || fail "cursor never hidden after Enter"
after_hide=${progress:hidden_at}
before_message=${after_hide%%"$MESSAGE"*}
[[ $before_message != *$'\e[?25h'* ]] || fail "cursor shown during the progress phase"
bytes=${#before_message}
((bytes < 20000)) || fail "$bytes bytes sent during the progress phase"
echo "progress phase: $bytes bytes to the terminal"
echo "PASS"
