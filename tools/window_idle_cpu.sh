#!/usr/bin/env bash
# The window's idle CPU: the share of one core the program uses while it waits, on a private
# Xvfb desktop, at the seed prompt and with the picture shown; started in a terminal, and
# started from the desktop with no terminal.
# Usage: tools/window_idle_cpu.sh build/maze [SECONDS]   (scripts/setup --test installs the tools)
set -euo pipefail
maze=$(realpath "$1")
seconds=${2:-10}
source "$(dirname "$0")/../tests/e2e/lib/desktop.sh"
require_tools Xvfb openbox wmctrl xdotool xwd xwininfo convert compare tmux
start_desktop

# Nanoseconds every thread of the process has run, from the scheduler's own count.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{sum += $1} END {print sum + 0}'; }

# Lets the process settle, then prints its CPU share over `seconds`.
measure() {
  local what=$1 pid=$2
  sleep 2
  local before after
  before=$(cpu_ns "$pid")
  sleep "$seconds"
  after=$(cpu_ns "$pid")
  awk -v what="$what" -v ns=$((after - before)) -v s="$seconds" \
    'BEGIN {printf "%-45s %6.3f %% of a core (%d us in %d s)\n", what, ns / (s * 1e7), ns / 1000, s}'
}

# Waits until the window shows the picture, at whatever whole factor it has.
wait_for_the_picture() {
  convert "$WORK/picture.png" -scale "$(($(window_width "$WID") / 640 * 100))%" "$WORK/shown-size.png"
  wait_for_picture "$WID" "$WORK/shown-size.png" 240 "the picture"
}

seed="idle"
printf '%s\n' "$seed" | "$maze" --display=none --keys=x --screenshot="$WORK/picture.png" >/dev/null

start_in_terminal "$maze"
wait_until "the seed prompt" 30 pane_shows "Random number seed?"
pid=$(pgrep -P "$(pane_value pane_pid)" -x maze)
measure "terminal start: seed prompt" "$pid"
type_in_terminal "$seed"
wait_for_window 240
wait_for_the_picture
measure "terminal start: picture shown" "$pid"
activate_window "$WID"
xdotool key x
wait_until "the program to end" 60 test -f "$WORK/status"

setsid "$maze" </dev/null >/dev/null 2>&1 &
pid=$!
wait_for_window 20
measure "desktop start: seed prompt, cursor blinking" "$pid"
xdotool type --window "$WID" "$seed"
xdotool key --window "$WID" Return
wait_for_the_picture
measure "desktop start: picture shown" "$pid"
xdotool windowminimize "$WID"
measure "desktop start: picture shown, minimised" "$pid"
activate_window "$WID"
# To the focused window: a key sent to the window itself would have its release sent to a
# window that is already gone.
xdotool key x
wait "$pid"
