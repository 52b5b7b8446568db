#!/usr/bin/env bash
# Failures a person can see. Launched from a desktop's menu (no terminal, standard error in a
# log nobody reads) a run that fails shows why in a message box titled "maze", one line per
# reason, the cause first, and ends with its status once the box is dismissed. In a terminal
# the reasons stay on standard error, the cause first, and no box is shown.
set -euo pipefail
source "$(dirname "$0")/lib/desktop.sh"
start_window_test "$@" tmux

font_reason="no window: its text font $WORK/missing.psf cannot be read (No such file or directory): choose an 8 x 16 PC console font in PSF"
terminal_reason="cannot show the picture in the terminal: standard output is not a terminal"
expect_err() {
  printf 'maze: %s\n' "$@" | cmp -s - "$WORK/err" ||
    fail "standard error says, in this order: $(cat "$WORK/err")"
}

# The font cannot be read: the window cannot be had, and the picture has nowhere to go.
start_from_desktop "$MAZE" --display=window --font="$WORK/missing.psf"
dismiss_message_box font-box
expect_status_from_desktop 1
expect_err "$font_reason" "$terminal_reason"
message_box_shown && fail "the message box is still there"

# The screenshot cannot be written, once the picture is done.
start_from_desktop "$MAZE" --display=window --screenshot="$WORK/no-folder/shot.png"
wait_for_window 60
activate_window "$WID"
xdotool type --delay 20 abc
xdotool key Return
printf 'abc\n' | "$MAZE" --display=none --keys=x --screenshot="$WORK/picture.png" >/dev/null
convert "$WORK/picture.png" -scale 200% "$WORK/picture2.png"
wait_for_picture "$WID" "$WORK/picture2.png" 240 "the picture"
xdotool key x
dismiss_message_box screenshot-box
expect_status_from_desktop 1
grep -qx "maze: cannot write the screenshot $WORK/no-folder/shot.png: .*" "$WORK/err" ||
  fail "standard error says: $(cat "$WORK/err")"

# A run that succeeds shows no box.
start_from_desktop "$MAZE" --display=window
wait_for_window 60
wmctrl -i -c "$WID"
expect_status_from_desktop 129
message_box_shown && fail "a message box after a run closed by the person"

# In a terminal the same failure stays on standard error, the cause first, and no box opens.
start_in_terminal bash -c "'$MAZE' --display=window --font='$WORK/missing.psf' --seed=abc >/dev/null 2>'$WORK/err'"
wait_for 60 "timed out waiting for the program to end" finished
[[ "$(exit_status)" == "1" ]] || fail "in a terminal, exit status $(exit_status)"
expect_err "$font_reason" "$terminal_reason"
message_box_shown && fail "a message box with a terminal to read standard error"
echo "PASS"
