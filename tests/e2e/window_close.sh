#!/usr/bin/env bash
# Closing the window while the picture is shown ends the program in order, like Esc.
set -euo pipefail
maze=$(realpath "$1")
source "$(dirname "$0")/lib/desktop.sh"
require_tools Xvfb openbox wmctrl xdotool xwd convert compare tmux
start_desktop

seed="close me"
printf '%s\n' "$seed" | "$maze" --display=none --keys=x --screenshot="$WORK/picture.png" >/dev/null
start_in_terminal "$maze" --display=window
wait_until "the seed prompt" 30 pane_shows "Random number seed?"
type_in_terminal "$seed"
wait_for_window 240
wid=$WID
convert "$WORK/picture.png" -scale 200% "$WORK/picture2.png"
wait_for_picture "$wid" "$WORK/picture2.png" 240 "the picture"

wmctrl -i -c "$wid"  # the window manager asks the window to close, as its close button does
expect_ended_in_order
echo "PASS"
