#!/usr/bin/env bash
# Closing the window while the picture is shown ends the program in order, like Esc.
set -euo pipefail
source "$(dirname "$0")/lib/desktop.sh"
start_window_test "$@" tmux

seed="close me"
printf '%s\n' "$seed" | "$MAZE" --display=none --keys=x --screenshot="$WORK/picture.png" >/dev/null
start_in_terminal "$MAZE" --display=window
wait_for 60 "timed out waiting for the seed prompt" pane_shows "Random number seed?"
type_in_terminal "$seed"
wait_for_window 240
wid=$WID
convert "$WORK/picture.png" -scale 200% "$WORK/picture2.png"
wait_for_picture "$wid" "$WORK/picture2.png" 240 "the picture"

wmctrl -i -c "$wid"  # the window manager asks the window to close, as its close button does
expect_ended_in_order
echo "PASS"
