#!/usr/bin/env bash
# --again in a terminal: each run begins again from the banner and the prompt once the last
# one ends, its picture and screenshot those of a new process; Ctrl+C ends the series with
# 130 and the terminal given back as it was. A second run without keys of a person (--keys,
# or the seed line piped in) is refused before anything is shown, and a run that fails ends
# the series.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"
source "$(dirname "$0")/lib/pictures.sh"
cd "$E2E_DIR" || fail "no scratch folder"

for refused in "--keys=x" "<<<abc"; do
  output=$(eval "\"$MAZE\" --display=none --again $refused" 2>&1 </dev/null)
  status=$?
  [[ $status == 2 ]] || fail "--again $refused: exit status $status, expected 2"
  grep -q "^maze: option '--again' with .*: the next run would have no keys" <<<"$output" ||
    fail "--again $refused: said '$output'"
  grep -q "Random number seed" <<<"$output" && fail "--again $refused: the program ran"
done

# A run that ends on a "?" message would end so again at once: it ends the series.
output=$(timeout 20 "$MAZE" --display=none --again --memory=1000 </dev/null 2>&1)
status=$?
[[ $status == 1 ]] || fail "--again --memory=1000: exit status $status, expected 1"
(($(grep -c "? not enough memory" <<<"$output") == 1)) || fail "--again --memory=1000: said '$output'"

for seed in abc 12345678; do
  printf '%s\n' "$seed" | "$MAZE" --display=none --keys=x --screenshot="fresh-$seed.png" >/dev/null
done
shot_is() { [[ "$(identify -format '%[Seed]' shot.png 2>/dev/null)" == "$1" ]] && same_pixels shot.png "fresh-$1.png"; }

start_pane 100 30 "$MAZE --display=terminal --picture=symbols --again --screenshot=$E2E_DIR/shot.png"
for seed in abc 12345678; do
  wait_for_row 6 "Random number seed\\? *\$" 60
  alternate_screen && fail "the prompt before '$seed' is on the alternate screen"
  tm send-keys -l "$seed"
  tm send-keys Enter
  wait_for 240 "no picture of '$seed'" alternate_screen
  rm -f shot.png
  tm send-keys -l x
  wait_for 60 "the screenshot of '$seed' is not a new process's" shot_is "$seed"
done
wait_for_row 6 "Random number seed\\? *\$" 60
[[ "$(row 0)" == *"Maze Generator"* ]] || fail "the third run shows no banner"
finished && fail "the series ended by itself"
tm send-keys C-c
wait_until_finished 30
[[ $(exit_status) == 130 ]] || fail "Ctrl+C: exit status $(exit_status), expected 130"
modes_restored || fail "the terminal's modes are not given back"
cursor_visible || fail "the cursor is still hidden"
alternate_screen && fail "the terminal is left on its alternate screen"
echo PASS
