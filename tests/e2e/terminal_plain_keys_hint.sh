#!/usr/bin/env bash
# A plain-text run that reads its keys from a terminal (TERM=dumb, as in Emacs' shell) shows
# the picture nowhere: as the program first waits for a key, standard error says once what a
# key does there; standard output stays as it is. Scripted keys need no such word.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"

HINT="maze: the picture is drawn but cannot be shown here: press S to draw its solution, any other key to end"
hint_told() { [[ -s $E2E_DIR/err ]]; }
prompt_shown() { tm capture-pane -p | grep -q "Random number seed?"; }

start_pane 100 30 "env -u DISPLAY -u WAYLAND_DISPLAY TERM=dumb $MAZE 2>$E2E_DIR/err"
wait_for 20 "no prompt" prompt_shown
hint_told && fail "the hint came before the program waited for a key: $(cat "$E2E_DIR/err")"
tm send-keys -l abc
tm send-keys Enter
wait_for 120 "no word on standard error as the program waits for a key" hint_told
finished && fail "the program did not wait for a key"
tm send-keys -l s
tm send-keys -l x
wait_until_finished 60
[[ $(exit_status) == 0 ]] || fail "exit status $(exit_status)"
[[ $(cat "$E2E_DIR/err") == "$HINT" ]] || fail "standard error says: $(cat "$E2E_DIR/err")"
grep -q "maze:" "$E2E_DIR/output" && fail "the hint reached standard output"
tm capture-pane -p | grep -q "Random number seed?  abc$" || fail "the seed line is not on the terminal"
end_pane

# With the keys scripted, nobody waits to be told.
start_pane 100 30 "env -u DISPLAY -u WAYLAND_DISPLAY TERM=dumb $MAZE --keys=sx 2>$E2E_DIR/err"
wait_for 20 "no prompt" prompt_shown
tm send-keys -l abc
tm send-keys Enter
wait_until_finished 60
[[ $(exit_status) == 0 ]] || fail "scripted keys: exit status $(exit_status)"
hint_told && fail "scripted keys: standard error says: $(cat "$E2E_DIR/err")"
echo PASS
