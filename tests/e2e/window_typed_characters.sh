#!/usr/bin/env bash
# Characters typed in the window are the PC's characters a terminal's or a page's typing
# gives: the window's picture of a typed line, and the seed its screenshot names, are those
# of the same line given as --seed, whatever the characters' Unicode numbers are.
set -euo pipefail
source "$(dirname "$0")/lib/desktop.sh"
start_window_test "$@"

# typed        the line's PC characters, as the screenshot's Seed shows them
cases=(
  "été          \\x82t\\x82"
  "café ü ½     caf\\x82 \\x81 \\xab"
)
for case in "${cases[@]}"; do
  typed=$(sed -E 's/ {2,}.*//' <<<"$case")
  line=$(sed -E 's/.* {2,}//' <<<"$case")
  "$MAZE" --seed="$typed" --display=none --keys=x --screenshot="$WORK/given.png" >/dev/null
  [[ $(identify -format '%[Seed]' "$WORK/given.png") == "$line" ]] ||
    fail "--seed='$typed' names the seed '$(identify -format '%[Seed]' "$WORK/given.png")'"
  convert "$WORK/given.png" -scale 200% "$WORK/given2.png"

  start_from_desktop "$MAZE" --display=window --screenshot="$WORK/typed.png"
  wait_for_window 60
  activate_window "$WID"
  xdotool type --delay 30 "$typed"
  xdotool key Return
  wait_for_picture "$WID" "$WORK/given2.png" 240 "the picture of --seed='$typed' for '$typed' typed"
  xdotool key x
  expect_status_from_desktop 0
  seed=$(identify -format '%[Seed]' "$WORK/typed.png")
  [[ "$seed" == "$line" ]] || fail "'$typed' typed in the window is the seed '$seed', not '$line'"
  same_pixels "$WORK/typed.png" "$WORK/given.png" || fail "'$typed': not the picture of --seed"
done
echo "PASS"
