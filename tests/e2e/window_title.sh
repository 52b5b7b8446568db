#!/usr/bin/env bash
# The window's title: "Maze Generator" with the seed line once it is known, as the text screen
# shows its characters.
set -euo pipefail
source "$(dirname "$0")/lib/desktop.sh"
start_window_test "$@" tmux

seed="Käse 1"
"$MAZE" --display=none --seed="$seed" --keys=x --screenshot="$WORK/picture.png" >/dev/null
start_in_terminal "$MAZE" --display=window --seed="$seed"
wait_for_window 240
title=$(xdotool getwindowname "$WID")
[[ $title == "Maze Generator - seed \"$seed\"" ]] || fail "the window's title is '$title'"
convert "$WORK/picture.png" -scale 200% "$WORK/picture2.png"
wait_for_picture "$WID" "$WORK/picture2.png" 240 "the picture"
# The key that ends the run comes from the terminal, which the program reads as well.
tm send-keys x
wait_for 60 "timed out waiting for the program to end" finished
[[ $(exit_status) == 0 ]] || tm capture-pane -p | grep -v "^$" >&2
expect_ended_in_order
echo PASS
