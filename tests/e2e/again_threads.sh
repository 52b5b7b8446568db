#!/usr/bin/env bash
# --again: each run begins on a new machine with the threads of the one before ended, as in a
# new process: at every run's prompt the process runs as many threads as at the first one's,
# though each run before has shown its picture with its watchers.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"
cd "$E2E_DIR" || fail "no scratch folder"

threads_running() { find /proc/"$(pane_program)"/task -mindepth 1 -maxdepth 1 | wc -l; }

# The prompt of the next run, shown and waited at; the threads running then.
threads_at_prompt() {
  wait_for_row 6 "Random number seed\\? *\$" 60
  wait_until_program_waits "the series ended at the prompt $1" pane_program
  threads_running
}

start_pane 100 30 "$MAZE --display=terminal --picture=symbols --again"
# A failure inside $(...) ends only the subshell: its caller ends too.
first=$(threads_at_prompt 1) || exit 1
((first > 0)) || fail "no thread of the program at the first prompt"
for run in 2 3 4; do
  type_in_terminal "seed $run"
  wait_for 240 "no picture before the prompt $run" alternate_screen
  wait_until_program_waits "the series ended at the picture before the prompt $run" pane_program
  tm send-keys -l x
  at_prompt=$(threads_at_prompt "$run") || exit 1
  [[ $at_prompt == "$first" ]] ||
    fail "$at_prompt threads at the prompt $run, $first at the first one"
done
tm send-keys C-c
wait_until_finished 30
[[ $(exit_status) == 130 ]] || fail "Ctrl+C: exit status $(exit_status), expected 130"
echo PASS
