#!/usr/bin/env bash
# The seed piped in, the picture in a window: the program waits for the person at the desktop,
# taking keys from the window and from the terminal it was started in.
set -euo pipefail
maze=$(realpath "$1")
source "$(dirname "$0")/lib/desktop.sh"
require_tools Xvfb openbox wmctrl xdotool xwd convert compare tmux
start_desktop

seed="piped"
printf '%s\n' "$seed" | "$maze" --display=none --keys=x --screenshot="$WORK/picture.png" >/dev/null
printf '%s\n' "$seed" | "$maze" --display=none --keys=S --screenshot="$WORK/solution.png" >/dev/null
convert "$WORK/picture.png" -scale 200% "$WORK/picture2.png"
convert "$WORK/solution.png" -scale 200% "$WORK/solution2.png"

start_in_terminal bash -c "printf '%s\n' '$seed' | '$maze' --display=window"
wait_for_window 240
wid=$WID
wait_for_picture "$wid" "$WORK/picture2.png" 240 "the picture"
sleep 1
[[ ! -f "$WORK/status" ]] || { echo "FAIL: the program did not wait for a key"; exit 1; }

xdotool windowactivate --sync "$wid" key s
wait_for_picture "$wid" "$WORK/solution2.png" 240 "the solution"
sleep 1
[[ ! -f "$WORK/status" ]] || { echo "FAIL: the program did not wait for a key after s"; exit 1; }

# The second key from the terminal.
tmux -L "$TMUX_SOCKET" send-keys x
expect_ended_in_order
echo "PASS"
