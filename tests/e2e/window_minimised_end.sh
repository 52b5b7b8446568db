#!/usr/bin/env bash
# The last key comes while the window is minimised: typed in the terminal (the program ends
# once the window is restored), or the window closed from the task bar. Either way the
# program's own picture is back before the text mode: the screenshot is the maze.
set -euo pipefail
source "$(dirname "$0")/lib/desktop.sh"
start_window_test "$@" tmux
seed="minimised"
printf '%s\n' "$seed" | "$MAZE" --display=none --keys=x --screenshot="$WORK/picture.png" >/dev/null
convert "$WORK/picture.png" -scale 200% "$WORK/picture2.png"
for how in key close; do
  start_in_terminal "$MAZE" --screenshot="$WORK/shot.png"
  wait_for 60 "timed out waiting for the seed prompt" pane_shows "Random number seed?"
  type_in_terminal "$seed"
  wait_for_window 240
  wid=$WID
  wait_for_picture "$wid" "$WORK/picture2.png" 240 "the picture"
  xdotool windowminimize "$wid"
  wait_for 20 "timed out waiting for the window to be minimised" window_minimised "$wid"
  # The program's screen is switched away, the other session's picture on the adapter.
  wait_until_program_waits "($how): the program ended while minimised" pane_program
  if [[ $how == key ]]; then
    tm send-keys x
    # The program waits for its screen to leave the graphics mode.
    wait_until_program_waits "($how): the program ended before its screen came back" pane_program
    xdotool windowactivate "$wid"
  else
    wmctrl -i -c "$wid"
  fi
  expect_ended_in_order
  same_pixels "$WORK/shot.png" "$WORK/picture.png" ||
    fail "($how): the screenshot is not the picture"
  end_pane
  rm -f "$WORK/shot.png"
done
echo "PASS"
