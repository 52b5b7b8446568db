#!/usr/bin/env bash
# F12 in the window saves the screen as --screenshot would, into the desktop's pictures
# folder (XDG_PICTURES_DIR, else the home folder) under a name with the seed, and the title
# says where for a moment; the key never reaches the program, which goes on at its picture.
set -euo pipefail
source "$(dirname "$0")/lib/desktop.sh"
start_window_test "$@"

seed="a/b"
printf '%s\n' "$seed" | "$MAZE" --display=none --keys=x --screenshot="$WORK/picture.png" >/dev/null
printf '%s\n' "$seed" | "$MAZE" --display=none --keys=S --screenshot="$WORK/solution.png" >/dev/null
convert "$WORK/picture.png" -scale 200% "$WORK/picture2.png"
convert "$WORK/solution.png" -scale 200% "$WORK/solution2.png"
title_is() { [[ "$(xdotool getwindowname "$WID")" == "$1" ]]; }
saved_as() {
  local file=$1 expected=$2
  [[ -f "$file" ]] || fail "nothing saved as $file: $(ls "$(dirname "$file")")"
  [[ "$(identify -format '%[Seed]' "$file")" == "$seed" ]] || fail "$file names another seed"
  same_pixels "$file" "$expected" || fail "$file is not the screenshot $expected"
}

mkdir "$WORK/pictures"
XDG_PICTURES_DIR="$WORK/pictures" start_from_desktop "$MAZE" --display=window
wait_for_window 60
activate_window "$WID"
xdotool type --delay 20 "$seed"
xdotool key Return
wait_for_picture "$WID" "$WORK/picture2.png" 240 "the picture"
xdotool key F12
wait_for 20 "timed out waiting for the title saying where" title_is "Maze Generator - saved as $WORK/pictures/maze-a\\x2fb.png"
saved_as "$WORK/pictures/maze-a\\x2fb.png" "$WORK/picture.png"
wait_for 20 "timed out waiting for the title back to the seed" title_is "Maze Generator - seed \"$seed\""
# The program still waits for its key: F12 was the window's.
xdotool key s
wait_for_picture "$WID" "$WORK/solution2.png" 240 "the solution after F12"
xdotool key F12
wait_for 20 "timed out waiting for the second name" title_is "Maze Generator - saved as $WORK/pictures/maze-a\\x2fb-2.png"
saved_as "$WORK/pictures/maze-a\\x2fb-2.png" "$WORK/solution.png"
xdotool key x
expect_status_from_desktop 0

# Without a pictures folder named, the home folder.
start_from_desktop env -u XDG_PICTURES_DIR "$MAZE" --display=window --seed="$seed"
wait_for_window 60
wait_for_picture "$WID" "$WORK/picture2.png" 240 "the picture of the given seed"
activate_window "$WID"
xdotool key F12
wait_for 20 "timed out waiting for the title saying where" title_is "Maze Generator - saved as $HOME/maze-a\\x2fb.png"
saved_as "$HOME/maze-a\\x2fb.png" "$WORK/picture.png"
xdotool key x
expect_status_from_desktop 0
echo "PASS"
