#!/usr/bin/env bash
# On a desktop the picture opens in a window: the seed typed in the terminal, the picture and
# the solution shown pixel for pixel as the screenshots, keys from the window, minimise and
# restore, and the program ending in order with the terminal as it was. With the seed piped
# in, the program waits for the person at the desktop, taking keys from the window and from
# the terminal it was started in.
set -euo pipefail
source "$(dirname "$0")/lib/desktop.sh"
start_window_test "$@" tmux

seed="window"
printf '%s\n' "$seed" | "$MAZE" --display=none --keys=x --screenshot="$WORK/picture.png" >/dev/null
printf '%s\n' "$seed" | "$MAZE" --display=none --keys=S --screenshot="$WORK/solution.png" >/dev/null

# No option at all: on a desktop the window is the default.
start_in_terminal "$MAZE"
wait_for 60 "timed out waiting for the seed prompt" pane_shows "Random number seed?"
type_in_terminal "$seed"
wait_for_window 240
wid=$WID

# 1600 x 1200 leaves room for twice the picture and a frame, not three times.
size=$(xwininfo -id "$wid" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[[ "$size" == "1280x960" ]] || fail "window is $size, expected 1280x960"
convert "$WORK/picture.png" -scale 200% "$WORK/picture2.png"
convert "$WORK/solution.png" -scale 200% "$WORK/solution2.png"

# Minimised while it paints, the program's screen is switched away and painting waits;
# restored, the program's own redraw brings back what was painted and painting goes on.
xdotool windowminimize "$wid"
wait_for 60 "timed out waiting for the window to be minimised" window_minimised "$wid"
wait_until_program_waits "the program ended while minimised" pane_program
xdotool windowactivate --sync "$wid"
wait_for_picture "$wid" "$WORK/picture2.png" 240 "the picture"

xdotool windowactivate --sync "$wid" key s
wait_for_picture "$wid" "$WORK/solution2.png" 240 "the solution"

# F11 is the window's own: full screen and back, and the program does not end on it.
xdotool key F11
wait_for 60 "timed out waiting for full screen" window_width_is "$wid" 1600
convert "$WORK/solution2.png" -background black -gravity center -extent 1600x1200 "$WORK/full2.png"
wait_for_picture "$wid" "$WORK/full2.png" 20 "the solution letterboxed on the full screen"
xdotool key F11
wait_for 60 "timed out waiting for the window size again" window_width_is "$wid" 1280
xdotool key alt+Return
wait_for 60 "timed out waiting for full screen by Alt+Enter" window_width_is "$wid" 1600
xdotool key alt+Return
wait_for 60 "timed out waiting for the window size again" window_width_is "$wid" 1280
wait_for_picture "$wid" "$WORK/solution2.png" 20 "the solution after full screen"
wait_until_program_waits "a full-screen key reached the program" pane_program

xdotool windowactivate --sync "$wid" key x
expect_ended_in_order

end_pane
start_in_terminal bash -c "printf '%s\\n' '$seed' | '$MAZE'"
wait_for_window 240
wid=$WID
wait_for_picture "$wid" "$WORK/picture2.png" 240 "the picture from the piped seed"
wait_until_program_waits "with the seed piped, the program did not wait" pane_program
xdotool windowactivate --sync "$wid" key s
wait_for_picture "$wid" "$WORK/solution2.png" 240 "the solution from the piped seed"
wait_until_program_waits "with the seed piped, the program did not wait after s" pane_program
tm send-keys x  # the second key from the terminal
expect_ended_in_order
echo "PASS"
