# A terminal for end-to-end tests: a tmux server of its own running one command in a pane.
# Source it, then: start_pane COLS ROWS COMMAND, and end_pane before the next one. Everything
# is removed on exit. The tests of the window run theirs on their desktop (desktop.sh).
source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"
# Sourced again (by desktop.sh after a test's own), it keeps the terminal it has made.
declare -F cleanup_terminal >/dev/null && return 0

E2E_DIR=$(mktemp -d)
E2E_RUNS=0
E2E_SOCKET="maze-e2e-$$-$E2E_RUNS"
# The server's socket lies in E2E_DIR and goes with it.
tm() { tmux -S "$E2E_DIR/$E2E_SOCKET" -f /dev/null "$@"; }
cleanup_terminal() {
  tm kill-server 2>/dev/null || true
  rm -rf "$E2E_DIR"
}
trap cleanup_terminal EXIT

# Runs COMMAND in a shell in a COLS x ROWS pane; the terminal's modes before and after it
# and its exit status land in $E2E_DIR, and the pane stays open afterwards.
start_pane() {
  local cols=$1 rows=$2 command=$3
  cat >"$E2E_DIR/run.sh" <<SCRIPT
stty -g >"$E2E_DIR/modes_before"
$command
echo \$? >"$E2E_DIR/status.tmp"
stty -g >"$E2E_DIR/modes_after"
mv "$E2E_DIR/status.tmp" "$E2E_DIR/status"
exec sleep 600
SCRIPT
  tm new-session -d -x "$cols" -y "$rows" "bash $E2E_DIR/run.sh"
  tm set-option -g remain-on-exit on >/dev/null
  # Everything the program sends to the terminal, byte for byte.
  tm pipe-pane -o "cat >>$E2E_DIR/output"
}

# Ends the pane and forgets its run. The next pane has a server of its own: a fresh one never
# races the last one's exit.
end_pane() {
  tm kill-server 2>/dev/null || true
  rm -f "$E2E_DIR"/{status,modes_before,modes_after,output}
  E2E_RUNS=$((E2E_RUNS + 1))
  E2E_SOCKET="maze-e2e-$$-$E2E_RUNS"
}

row() { tm capture-pane -p | sed -n "$(($1 + 1))p"; }
cursor() { tm display -p '#{cursor_x},#{cursor_y}'; }
cursor_visible() { [[ $(tm display -p '#{cursor_flag}') == 1 ]]; }
alternate_screen() { [[ $(tm display -p '#{alternate_on}') == 1 ]]; }
pane_shows() { tm capture-pane -p | grep -qF -- "$1"; }
pane_value() { tm display-message -p "#{$1}"; }
# Types TEXT and Enter.
type_in_terminal() {
  tm send-keys -l -- "$1"
  tm send-keys Enter
}
finished() { [[ -f $E2E_DIR/status ]]; }
exit_status() { cat "$E2E_DIR/status"; }

# Waits up to SECONDS for row ROW to match the extended regular expression.
wait_for_row() {
  local number=$1 pattern=$2 seconds=${3:-20}
  local deadline=$((SECONDS + seconds))
  until row "$number" | grep -Eq -- "$pattern"; do
    ((SECONDS < deadline)) || fail "row $number never matched /$pattern/"
    sleep 0.05
  done
}

wait_until_finished() {
  local seconds=${1:-120}
  local deadline=$((SECONDS + seconds))
  until finished; do
    ((SECONDS < deadline)) || fail "the program did not end within $seconds s"
    sleep 0.1
  done
}

# No thread of the processes PID... runs or is ready to: each waits, for a key or its screen.
processes_waiting() {
  local pid state
  (($# > 0)) || return 1
  for pid in "$@"; do
    [[ -d /proc/$pid ]] || return 1
    for state in $(sed 's/.*) //; s/ .*//' /proc/"$pid"/task/*/stat 2>/dev/null); do
      [[ $state == S ]] || return 1
    done
  done
}
# The program's processes in the pane: those named maze in the pane's session.
pane_program() { pgrep -s "$(pane_value pane_pid)" -x maze; }

# Waits until the program (the processes that the command FINDER prints) waits, as five looks
# a tenth of a second apart see it; fails saying WHY if it ends first. A key sent just before
# wakes it within those looks, so that a key it ends on is seen ending it.
wait_until_program_waits() {
  local why=$1 finder=$2 quiet=0 deadline=$((SECONDS + 60)) pids
  while ((quiet < 5)); do
    pids=$($finder) || fail "$why"
    # shellcheck disable=SC2086  # one process id a word
    if processes_waiting $pids; then quiet=$((quiet + 1)); else quiet=0; fi
    for pid in $pids; do [[ -d /proc/$pid ]] || fail "$why"; done
    ((SECONDS < deadline)) || fail "the program did not come to a wait: $why"
    sleep 0.1
  done
}

modes_restored() { cmp -s "$E2E_DIR/modes_before" "$E2E_DIR/modes_after"; }

# Waits up to SECONDS for COMMAND to succeed; fails saying WHAT otherwise.
wait_for() {
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@"; do
    ((SECONDS < deadline)) || fail "$what"
    sleep 0.1
  done
}

# The terminal's output has not grown for SECONDS (1.5 unless given): painting is done and its
# last frame drawn.
output_settled() {
  local quiet=${1:-1.5} before after
  before=$(stat -c %s "$E2E_DIR/output" 2>/dev/null || echo 0)
  sleep "$quiet"
  after=$(stat -c %s "$E2E_DIR/output" 2>/dev/null || echo 0)
  [[ $before == "$after" ]]
}

# Brings a program that shows its picture in the terminal to a stage: "prompt" (the prompt,
# with "12" typed), "picture" (the seed line "abc", and the whole picture shown) or
# "solution" (then "s", and the whole solution shown).
reach_stage() {
  wait_for_row 6 "Random number seed\\?"
  if [[ $1 == prompt ]]; then
    tm send-keys -l "12"
    wait_for_row 6 "seed\\?  12\$" 5
    return
  fi
  tm send-keys -l "abc"
  tm send-keys Enter
  wait_for 240 "no picture" alternate_screen
  wait_for 240 "the picture never settled" output_settled
  if [[ $1 == solution ]]; then
    tm send-keys -l "s"
    wait_for 120 "the solution never settled" output_settled
  fi
}

require tmux
