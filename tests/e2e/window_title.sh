#!/usr/bin/env bash
# The window's title: "Maze Generator" with the seed line once it is known, as the text screen
# shows its characters.
set -euo pipefail
maze=$(realpath "$1")
source "$(dirname "$0")/lib/desktop.sh"
require_tools Xvfb openbox wmctrl xdotool xwininfo tmux
start_desktop
export LC_ALL=C.UTF-8

start_in_terminal "$maze" --display=window --seed="Käse 1"
wait_for_window 240
title=$(xdotool getwindowname "$WID")
[[ $title == 'Maze Generator - seed "Käse 1"' ]] || { echo "FAIL: the window's title is '$title'"; exit 1; }
xdotool windowactivate --sync "$WID" key x
expect_ended_in_order
echo PASS
