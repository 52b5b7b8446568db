#!/usr/bin/env bash
# Started from the desktop with no terminal (a session of its own, standard input from
# /dev/null), the window is the whole screen: the banner and the prompt in the PC's font with
# the cursor blinking, the seed typed and edited there, the picture and the solution exactly
# as the piped run's screenshots, and the end in order with status 0.
set -euo pipefail
source "$(dirname "$0")/lib/desktop.sh"
start_window_test "$@"

seed="abc"
printf '%s\n' "$seed" | "$MAZE" --display=none --keys=x --screenshot="$WORK/picture.png" >"$WORK/texts"
printf '%s\n' "$seed" | "$MAZE" --display=none --keys=S --screenshot="$WORK/solution.png" >/dev/null
convert "$WORK/picture.png" -scale 200% "$WORK/picture2.png"
convert "$WORK/solution.png" -scale 200% "$WORK/solution2.png"
# The text screen model after the banner, the hint, the prompt and what is typed after it,
# drawn as the window shows it at twice the size.
text_screen prompt-lit lit ""
text_screen prompt-dark dark ""
text_screen typed-lit lit "abx"
text_screen edited-lit lit "$seed"

start_from_desktop "$MAZE" --display=window
wait_for_window 60
wid=$WID
size=$(xwininfo -id "$wid" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[[ "$size" == "1280x960" ]] || fail "window is $size, expected 1280x960"

# The cursor blinks: the window shows the prompt with the cursor lit, then dark, and the
# two differ only in the cursor's cell, the one after the prompt (row 6, column 26).
wait_for_picture "$wid" "$WORK/prompt-lit.png" 20 "the prompt with the cursor lit"
wait_for_picture "$wid" "$WORK/prompt-dark.png" 20 "the prompt with the cursor dark"
wait_for_picture "$wid" "$WORK/prompt-lit.png" 20 "the prompt with the cursor lit again"
blinking=$(convert "$WORK/prompt-lit.png" "$WORK/prompt-dark.png" -compose difference -composite \
  -threshold 0 -format '%@' info:)
[[ "$blinking" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no blink: $blinking"
read -r w h x y <<<"${BASH_REMATCH[*]:1}"
cell_x=$((26 * 8 * 2)) cell_y=$(((40 + 6 * 16) * 2))
((x >= cell_x && x + w <= cell_x + 16 && y >= cell_y && y + h <= cell_y + 32)) || {
  fail "the blink changes ${w}x${h} at ($x, $y), not only the cursor's cell"
}

# The seed typed in the window is echoed there; Backspace takes back its last character.
activate_window "$wid"
xdotool type --delay 30 "abx"
wait_for_picture "$wid" "$WORK/typed-lit.png" 20 "the typed characters"
xdotool key --delay 30 BackSpace type --delay 30 "c"
wait_for_picture "$wid" "$WORK/edited-lit.png" 20 "the edited line"
xdotool key Return
wait_for_picture "$wid" "$WORK/picture2.png" 240 "the picture of the edited line"
xdotool key s
wait_for_picture "$wid" "$WORK/solution2.png" 240 "the solution"
xdotool key x
expect_status_from_desktop 0
window_gone || fail "the window is still there"
[[ ! -s "$WORK/err" ]] || fail "messages on standard error: $(cat "$WORK/err")"
echo "PASS"
