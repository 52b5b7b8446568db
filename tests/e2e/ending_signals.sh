# Ended from outside or by a key, at the prompt, at the key wait after the picture and after the
# solution, by any signal that ends a process: the terminal is given back and the status is
# 128 + signal. The ending signals end
# the run in order (no core is left); the fatal ones end it by the signal itself, once the
# terminal guard has given the terminal back.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"

# stage     how   signal  ended
cases=(
  "prompt   kill  TERM    in_order"
  "prompt   kill  INT     in_order"
  "prompt   kill  HUP     in_order"
  "prompt   kill  QUIT    in_order"
  "prompt   key   INT     in_order"
  "prompt   key   QUIT    in_order"
  "picture  key   QUIT    in_order"
  "solution kill  QUIT    in_order"
  "picture  kill  USR1    in_order"
  "picture  kill  USR2    in_order"
  "picture  kill  ALRM    in_order"
  "picture  kill  VTALRM  in_order"
  "picture  kill  PROF    in_order"
  "picture  kill  XCPU    in_order"
  "picture  kill  IO      in_order"
  "picture  kill  PWR     in_order"
  "picture  kill  SYS     in_order"
  "picture  kill  TRAP    in_order"
  "picture  kill  STKFLT  in_order"
  "picture  kill  RTMIN+3 in_order"
  "prompt   kill  ABRT    by_signal"
  "picture  kill  SEGV    by_signal"
  "solution kill  BUS     by_signal"
)
declare -A KEY=([INT]=C-c [QUIT]='C-\')
for case in "${cases[@]}"; do
  read -r stage how signal ended <<<"$case"
  what="SIG$signal by $how at the $stage"
  # The signals that end by the signal leave no core file anywhere.
  start_pane 160 50 "bash -c 'ulimit -c 0; echo \$\$ >$E2E_DIR/pid; exec $MAZE --display=terminal'"
  reach_stage "$stage"
  if [[ $how == kill ]]; then
    kill -s "$signal" "$(cat "$E2E_DIR/pid")"
  else
    tm send-keys "${KEY[$signal]}"
  fi
  wait_until_finished 10
  number=$(kill -l "$signal")
  [[ $(exit_status) == $((128 + number)) ]] || fail "$what: exit status $(exit_status)"
  modes_restored || fail "$what: terminal modes changed"
  cursor_visible || fail "$what: cursor hidden"
  ! alternate_screen || fail "$what: left on the alternate screen"
  # The shell reports a process the signal itself ended ("line 2:  1234 Quit").
  by_signal=in_order
  tm capture-pane -p | grep -qE "line [0-9]+: +[0-9]+ " && by_signal=by_signal
  [[ $by_signal == "$ended" ]] || fail "$what: ended $by_signal, not $ended"
  end_pane
  rm -f "$E2E_DIR/pid"
done
echo PASS
