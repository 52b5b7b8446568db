#!/usr/bin/env bash
# --again in the window: once the program ends, another run begins on the same window, in its
# size and place, from the banner and the prompt, and each run's prompt, picture and
# screenshot are exactly those of a new process with the same keys. Closing the window at a
# picture ends the series with status 0, at a prompt as a hang-up (129).
set -euo pipefail
source "$(dirname "$0")/lib/desktop.sh"
start_window_test "$@"

# A new process's picture of each seed line, its screenshot and the window's view of it.
fresh_picture() {
  printf '%s\n' "$1" | "$MAZE" --display=none --keys=x --screenshot="$WORK/fresh-$1.png" >"$WORK/texts"
  convert "$WORK/fresh-$1.png" -scale 200% "$WORK/fresh-$1-2.png"
}
seeds=(abc 12345678 "" x "a b" zzzzzzzzzz 99 Maze "~!" 7)
for seed in "${seeds[@]}"; do fresh_picture "$seed"; done
text_screen prompt lit ""

geometry() { xwininfo -id "$1" | awk '/Absolute upper-left|Width:|Height:/ {printf "%s ", $NF}'; }
screenshot_is() {
  [[ -f "$WORK/shot.png" ]] && [[ "$(identify -format '%[Seed]' "$WORK/shot.png" 2>/dev/null)" == "$1" ]] &&
    same_pixels "$WORK/shot.png" "$WORK/fresh-$1.png"
}

# One run of the series in the window $WID: the prompt as a new process shows it, the seed
# typed, its picture, a key, and its screenshot, then the next run's prompt.
run_in_window() {
  local seed=$1
  wait_for_picture "$WID" "$WORK/prompt.png" 30 "the prompt of a new run before '$seed'"
  [[ "$(xdotool getwindowname "$WID")" == "Maze Generator" ]] ||
    fail "the title before '$seed' is '$(xdotool getwindowname "$WID")'"
  xdotool type --delay 20 "$seed"
  xdotool key Return
  wait_for_picture "$WID" "$WORK/fresh-$seed-2.png" 240 "the picture of '$seed' in the series"
  rm -f "$WORK/shot.png"
  xdotool key x
  wait_for 60 "timed out waiting for the screenshot of '$seed' as a new process's" screenshot_is "$seed"
}

start_from_desktop "$MAZE" --display=window --again --screenshot="$WORK/shot.png"
wait_for_window 60
first=$WID
placed=$(geometry "$WID")
activate_window "$WID"
for seed in "${seeds[@]}"; do
  run_in_window "$seed"
  [[ "$(program_window)" == "$first" ]] || fail "another window after '$seed'"
  [[ "$(geometry "$WID")" == "$placed" ]] ||
    fail "the window moved or changed size after '$seed': $(geometry "$WID"), was $placed"
done
# Closed at the next run's prompt, the series ends as a hang-up.
wait_for_picture "$WID" "$WORK/prompt.png" 30 "the prompt after the last run"
wmctrl -i -c "$WID"
expect_status_from_desktop 129

# Closed at a picture, the series ends with that run, status 0; the solution after "S" in a
# later run is a new process's too.
printf 'abc\n' | "$MAZE" --display=none --keys=S --screenshot="$WORK/solution.png" >/dev/null
convert "$WORK/solution.png" -scale 200% "$WORK/solution2.png"
start_from_desktop "$MAZE" --display=window --again --screenshot="$WORK/shot.png"
wait_for_window 60
activate_window "$WID"
run_in_window 12345678
wait_for_picture "$WID" "$WORK/prompt.png" 30 "the second prompt"
xdotool type --delay 20 "abc"
xdotool key Return
wait_for_picture "$WID" "$WORK/fresh-abc-2.png" 240 "the second picture"
xdotool key s
wait_for_picture "$WID" "$WORK/solution2.png" 240 "the second run's solution"
wmctrl -i -c "$WID"
expect_status_from_desktop 0
window_gone || fail "the window is still there"
[[ ! -s "$WORK/err" ]] || fail "messages on standard error: $(cat "$WORK/err")"
echo "PASS"
