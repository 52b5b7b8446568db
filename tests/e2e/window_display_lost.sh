#!/usr/bin/env bash
# The X server goes away under the program, at the prompt and under the picture: the run ends
# in order with status 1 and the reason on standard error; under the picture the program's
# screen shows that the graphics mode is gone, as when it could not be had at all.
set -euo pipefail
maze=$(realpath "$1")
source "$(dirname "$0")/lib/desktop.sh"
require Xvfb openbox wmctrl xmessage xdotool xwininfo xwd convert compare tmux

# stage  what the text screen shows at the end
cases=(
  "prompt  "
  "picture ? 640 x 480 x 16 VGA mode is not available"
)
for case in "${cases[@]}"; do
  stage=${case%% *}
  shown=${case#* }
  shown=${shown# }
  start_desktop
  start_in_terminal bash -c "'$maze' 2>'$WORK/errors'"
  wait_for 60 "timed out waiting for the seed prompt" pane_shows "Random number seed?"
  if [[ $stage == picture ]]; then
    # The window is there from the start: the server goes once it shows the picture.
    printf 'lost\n' | "$maze" --display=none --keys=x --screenshot="$WORK/picture.png" >/dev/null
    convert "$WORK/picture.png" -scale 200% "$WORK/picture2.png"
    type_in_terminal "lost"
    wait_for_window 240
    wait_for_picture "$WID" "$WORK/picture2.png" 240 "the picture"
  fi
  kill "$XVFB_PID"
  wait_for 60 "timed out waiting for the program to end ($stage)" finished
  status=$(exit_status)
  [[ $status == 1 ]] || fail "($stage): exit status $status, expected 1"
  grep -qx "maze: the connection to the X display was lost" "$WORK/errors" ||
    fail "($stage): standard error: $(cat "$WORK/errors")"
  if [[ -n $shown ]]; then
    pane_shows "$shown" || fail "($stage): the screen does not say '$shown'"
  else
    ! pane_shows "? " || fail "($stage): a message on the screen"
  fi
  modes_restored || fail "($stage): terminal modes not restored"
  cursor_visible || fail "($stage): the cursor is still hidden"
  ! alternate_screen || fail "($stage): left on the alternate screen"
  stop_desktop
done
echo "PASS"
