#!/usr/bin/env bash
# With the window and a piped seed, run from an interactive shell: Ctrl+Z stops it, and bg
# lets it go on in its window without touching the terminal's modes or reading its keys
# (both the shell's now): the window still answers its keys, and the last one ends it.
set -euo pipefail
source "$(dirname "$0")/lib/desktop.sh"
start_window_test "$@" tmux pgrep

seed="in the background"
printf '%s\n' "$seed" | "$MAZE" --display=none --keys=x --screenshot="$WORK/picture.png" >/dev/null
printf '%s\n' "$seed" | "$MAZE" --display=none --keys=S --screenshot="$WORK/solution.png" >/dev/null
convert "$WORK/picture.png" -scale 200% "$WORK/picture2.png"
convert "$WORK/solution.png" -scale 200% "$WORK/solution2.png"

tm new-session -d -x 100 -y 30 \
  "PS1='$ ' bash --norc --noprofile -i"
type_in_terminal "stty -g >$WORK/stty.before; printf '%s\\n' '$seed' | '$MAZE' --display=window"
wait_for_window 240
wid=$WID
PROGRAM_PID=$(pgrep -s "$(pane_value pane_pid)" -x maze)
wait_for_picture "$wid" "$WORK/picture2.png" 240 "the picture"

tm send-keys C-z
wait_for 20 "timed out waiting for the shell to see the stop" pane_shows "Stopped"
type_in_terminal "bg"
program_running() { [[ $(ps -o stat= -p "$PROGRAM_PID") != *T* ]]; }
wait_for 20 "timed out waiting for the program to go on" program_running
# What is typed now is the shell's, and reading it does not stop the program.
type_in_terminal "echo typed >$WORK/typed"
wait_for 20 "timed out waiting for the shell to take the line" test -s "$WORK/typed"
activate_window "$wid"
xdotool key s
wait_for_picture "$wid" "$WORK/solution2.png" 60 "the solution after bg"
program_running || fail "stopped again in the background"
activate_window "$wid"
xdotool key x
program_gone() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
wait_for 60 "timed out waiting for the program to end" program_gone
PROGRAM_PID=""
type_in_terminal "stty -g >$WORK/stty.after"
wait_for 20 "timed out waiting for the modes" test -s "$WORK/stty.after"
cmp -s "$WORK/stty.before" "$WORK/stty.after" || fail "the terminal's modes changed"
echo "PASS"
