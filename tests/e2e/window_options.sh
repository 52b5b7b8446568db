#!/usr/bin/env bash
# The window's size and place from the command line: --scale=N, refused where the screen is
# too small, and --fullscreen; and without its font package the terminal shows the screen.
set -euo pipefail
source "$(dirname "$0")/lib/desktop.sh"
start_window_test "$@" tmux unshare

printf '\n' | "$MAZE" --display=none --keys=x >"$WORK/texts"
"$DRAW_TEXT_SCREEN" lit "$WORK/prompt.png" <"$WORK/texts"
window_size() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# Three times 640 x 480 does not fit on 1600 x 1200: refused before anything is shown, the
# reason in a message box, since nobody reads standard error.
start_from_desktop "$MAZE" --scale=3
dismiss_message_box scale-box
expect_status_from_desktop 2
grep -qF -- "--scale=3 makes the window 1920 x 1440 pixels, but this desktop has 1600 x 1200 free for it" "$WORK/err" ||
  fail "the refusal does not say why: $(cat "$WORK/err")"
window_gone || fail "a window was opened"

# Once, and on the whole screen: the text screen at the largest whole factor, centred.
start_from_desktop "$MAZE" --scale=1
wait_for_window 60
[[ "$(window_size "$WID")" == "640x480" ]] || fail "--scale=1 gives $(window_size "$WID")"
wait_for_picture "$WID" "$WORK/prompt.png" 20 "the prompt at its own size"
wmctrl -i -c "$WID"
expect_status_from_desktop 129

start_from_desktop "$MAZE" --fullscreen
wait_for_window 60
wait_for 20 "timed out waiting for full screen" window_width_is "$WID" 1600
convert "$WORK/prompt.png" -scale 200% -background black -gravity center -extent 1600x1200 "$WORK/full.png"
wait_for_picture "$WID" "$WORK/full.png" 20 "the prompt letterboxed on the whole screen"
activate_window "$WID"
xdotool key F11
wait_for 20 "timed out waiting for the window size: twice the picture" window_width_is "$WID" 1280
wmctrl -i -c "$WID"
expect_status_from_desktop 129

# Without the console font package (hidden here in a mount namespace of the test's own) the
# window cannot draw the text screen: the terminal shows the whole run, and the message says
# what is missing once the terminal is given back.
start_in_terminal unshare --mount sh -c \
  'mount -t tmpfs none /usr/share/consolefonts && exec "$0" --display=window' "$MAZE"
wait_for 60 "timed out waiting for the seed prompt in the terminal" pane_shows "Random number seed?"
window_gone || fail "a window was opened without its font"
type_in_terminal "fontless"
wait_for 240 "timed out waiting for the picture in the terminal" alternate_screen
tm send-keys x
wait_for 60 "timed out waiting for the program to end" finished
[[ "$(exit_status)" == "0" ]] || fail "exit status $(exit_status)"
message="maze: no window: its text font /usr/share/consolefonts/default8x16.psf.gz cannot be read (No such file or directory): install Debian's console-data"
tm capture-pane -p -J | grep -qxF -- "$message, or choose a font with --font=FILE" ||
  fail "no message about the missing font"
echo "PASS"
