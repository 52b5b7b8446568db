#!/usr/bin/env bash
# The window's text screen before the picture: the cursor hidden while the spinner turns,
# minimising sets the screen aside and restoring brings it back, and closing the window
# ends the run at once, as a hang-up does.
set -euo pipefail
source "$(dirname "$0")/lib/desktop.sh"
start_window_test "$@"

seed="00010765"  # the most maze attempts known: the longest turn of the spinner
printf '%s\n' "$seed" | "$MAZE" --display=none --keys=x --screenshot="$WORK/picture.png" >"$WORK/texts"
convert "$WORK/picture.png" -scale 200% "$WORK/picture2.png"
text_screen prompt lit ""
text_screen typed lit "$seed"
text_screen typed-dark dark "$seed"
# Enter moves the cursor to the next line, before the first step of the spinner.
text_screen entered-lit lit "$seed"$'\n'
text_screen entered-dark dark "$seed"$'\n'
# Rows 6 and 7, the seed line and the spinner's, at twice the size.
rows_6_and_7() { convert "$1" -crop 1280x64+0+272 +repage "$2"; }
rows_6_and_7 "$WORK/typed.png" "$WORK/typed-lit-rows.png"
for rows in typed-dark entered-lit entered-dark; do rows_6_and_7 "$WORK/$rows.png" "$WORK/$rows-rows.png"; done
for step in 0 1 2 3; do
  spinner=$(printf '|/-\\' | cut -c $((step + 1)))
  for cursor in lit dark; do
    text_screen "spin-$step-$cursor" "$cursor" "$seed"$'\n'"$spinner"
    rows_6_and_7 "$WORK/spin-$step-$cursor.png" "$WORK/spin-$step-$cursor-rows.png"
  done
done

# A pause of a millisecond without starting a command: a read with a time limit from a pipe
# that nobody writes.
mkfifo "$WORK/silent" && exec {silent}<>"$WORK/silent"

# The spinner turns with the cursor hidden. It turns for a few hundredths of a second, less
# than a loaded machine may give the test between two looks: the program is stopped before
# Enter reaches it, and then runs a millisecond at a time. Each time it is stopped the window
# is captured and its seed and spinner rows are compared with the text screen model's: still
# the typed line (Enter perhaps taken), or the spinner at one of its steps, the cursor hidden
# or not. Anything else is the picture coming. Sets SPINNING, the captures of the spinner.
classify() {
  rows_6_and_7 xwd:"$WORK/capture.xwd" "$WORK/capture-rows.png" 2>/dev/null || return 0
  local rows
  for rows in typed-lit typed-dark entered-lit entered-dark; do
    same_pixels "$WORK/capture-rows.png" "$WORK/$rows-rows.png" && { echo typed; return; }
  done
  local step
  for step in 0 1 2 3; do
    same_pixels "$WORK/capture-rows.png" "$WORK/spin-$step-lit-rows.png" && { echo lit; return; }
    same_pixels "$WORK/capture-rows.png" "$WORK/spin-$step-dark-rows.png" && { echo hidden; return; }
  done
  echo other
}
watch_the_spinner() {
  local wid=$1 slice shown
  kill -STOP "$PROGRAM_PID"
  xdotool key Return
  SPINNING=0
  for ((slice = 0; slice < 400 && SPINNING < 3; slice++)); do
    kill -CONT "$PROGRAM_PID"
    read -rt 0.001 -u "$silent" || true
    kill -STOP "$PROGRAM_PID" 2>/dev/null || break
    xwd -silent -id "$wid" >"$WORK/capture.xwd" 2>/dev/null || true
    shown=$(classify)
    if [[ "$shown" == "lit" ]]; then
      convert xwd:"$WORK/capture.xwd" "${TMPDIR:-/tmp}/window-e2e-spinner-$$.png"
      fail "the cursor shows beside the spinner (kept in ${TMPDIR:-/tmp}/window-e2e-spinner-$$.png)"
    fi
    [[ "$shown" == "other" ]] && break
    [[ "$shown" == "hidden" ]] && SPINNING=$((SPINNING + 1))
  done
  kill -CONT "$PROGRAM_PID" 2>/dev/null || true
}
# The rest of a run from the typed seed: the picture, a key, and the end.
finish_run() {
  wait_for_picture "$1" "$WORK/picture2.png" 240 "the picture"
  xdotool key x
  expect_status_from_desktop 0
}

start_from_desktop "$MAZE"
wait_for_window 60
wid=$WID
wait_for_picture "$wid" "$WORK/prompt.png" 20 "the prompt"

# Minimised at the prompt the screen is set aside; restored, it is there as it was, and
# keys typed afterwards reach the dialogue.
xdotool windowminimize "$wid"
wait_for 20 "timed out waiting for the window to be minimised" window_minimised "$wid"
wait_until_program_waits "the program ended while minimised at the prompt" desktop_program
activate_window "$wid"
wait_for_picture "$wid" "$WORK/prompt.png" 20 "the prompt after the window was restored"
xdotool type --delay 30 "$seed"
wait_for_picture "$wid" "$WORK/typed.png" 20 "the typed seed"
watch_the_spinner "$wid"
finish_run "$wid"
# A machine busy elsewhere may still give the program the whole spinner in one millisecond's
# slice: a few more runs, until one shows it.
for ((run = 2; run <= 5 && SPINNING == 0; run++)); do
  start_from_desktop "$MAZE"
  wait_for_window 60
  wid=$WID
  wait_for_picture "$wid" "$WORK/prompt.png" 20 "the prompt (run $run)"
  xdotool type --delay 30 "$seed"
  wait_for_picture "$wid" "$WORK/typed.png" 20 "the typed seed (run $run)"
  watch_the_spinner "$wid"
  finish_run "$wid"
done
((SPINNING > 0)) || {
  convert xwd:"$WORK/capture.xwd" "${TMPDIR:-/tmp}/window-e2e-spinner-$$.png" 2>/dev/null || true
  fail "no capture shows the spinner (the last kept in ${TMPDIR:-/tmp}/window-e2e-spinner-$$.png)"
}
echo "the spinner with the cursor hidden in $SPINNING captures"

# Closing the window before the picture ends the run at once, as a terminal's hang-up.
start_from_desktop "$MAZE" --display=window
wait_for_window 60
wait_for_picture "$WID" "$WORK/prompt.png" 20 "the prompt"
wmctrl -i -c "$WID"
expect_status_from_desktop 129
window_gone || fail "the window is still there"
echo "PASS"
