# Ended from outside while it waits for the seed: the terminal is given back, status 128 + signal.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"

for signal in TERM INT HUP; do
  start_pane 100 30 "bash -c 'echo \$\$ >$E2E_DIR/pid; exec $MAZE'"
  wait_for_row 6 "Random number seed\\?"
  tm send-keys -l "12"
  wait_for_row 6 "seed\\?  12\$" 5
  number=$(kill -l "$signal")
  kill -s "$signal" "$(cat "$E2E_DIR/pid")"
  wait_until_finished 10
  [[ $(exit_status) == $((128 + number)) ]] || fail "SIG$signal: exit status $(exit_status)"
  modes_restored || fail "SIG$signal: terminal modes changed"
  cursor_visible || fail "SIG$signal: cursor hidden"
  end_pane
  rm -f "$E2E_DIR/pid"
done

# Ctrl+C on the keyboard is SIGINT as well.
start_pane 100 30 "$MAZE"
wait_for_row 6 "Random number seed\\?"
tm send-keys C-c
wait_until_finished 10
[[ $(exit_status) == 130 ]] || fail "Ctrl+C: exit status $(exit_status)"
modes_restored || fail "Ctrl+C: terminal modes changed"
echo PASS
