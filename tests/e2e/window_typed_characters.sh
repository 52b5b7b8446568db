#!/usr/bin/env bash
# Characters typed in the window are the PC's characters a terminal's or a page's typing
# gives: the window's picture of a typed line, and the seed its screenshot names, are those
# of the same line given as --seed, whatever the characters' Unicode numbers are.
set -euo pipefail
source "$(dirname "$0")/lib/desktop.sh"
start_window_test "$@" xmodmap

# xdotool types a character that no key has by binding it to a spare key for the moment; on
# a loaded machine the window may read that key once it is unbound again, and the character
# is lost. The line's characters get keys of their own first, as on a keyboard that has them.
give_keys_to() {
  local LC_ALL=C.UTF-8 text=$1 at char next=0
  local -a spare
  read -ra spare <<<"$(xmodmap -pke | awk 'NF == 3 && $3 == "=" {print $2}' | tr '\n' ' ')"
  for ((at = 0; at < ${#text}; at++)); do
    char=${text:at:1}
    [[ $char == [[:ascii:]] ]] && continue
    xmodmap -e "keycode ${spare[next++]} = $(printf 'U%04X' "'$char")"
  done
}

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

  give_keys_to "$typed"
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
