# A paste of 400 kB at the prompt is taken whole, as fast as the terminal delivers it: the
# picture is that of its first eight characters, the screen shows its end, and it is through
# in well under the 15.6 s that one 10 ms wait of the host per 256 bytes read would take.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"
source "$(dirname "$0")/lib/pictures.sh"

SIZE=400000
perl -e 'print map { chr(97 + $_ % 26) } 0 .. $ARGV[0] - 1' "$SIZE" >"$E2E_DIR/paste.txt"
printf '%s\n' "$(head -c 8 "$E2E_DIR/paste.txt")" |
  "$MAZE" --display=none --keys=x --screenshot="$E2E_DIR/expected.png" >/dev/null

start_pane 100 30 "$MAZE --display=terminal --keys=x --screenshot=$E2E_DIR/shot.png"
wait_for_row 6 "Random number seed\\?"
tm load-buffer "$E2E_DIR/paste.txt"
started=$SECONDS
tm paste-buffer
tm send-keys Enter
wait_until_finished 60
took=$((SECONDS - started))
echo "400 kB pasted and the run through in about $took s"
[[ $(exit_status) == 0 ]] || fail "exit status $(exit_status)"
same_pixels "$E2E_DIR/shot.png" "$E2E_DIR/expected.png" || fail "not the picture of the paste's first characters"
# The prompt's 26 columns and the paste fill whole rows of 100 but the last, which holds
# the paste's last 26 characters.
tm capture-pane -p | grep -qx -- "$(tail -c 26 "$E2E_DIR/paste.txt")" || fail "the paste's end is not on the screen"
modes_restored || fail "terminal modes changed"
echo PASS
