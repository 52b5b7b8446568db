# The seed line: the first eight characters count, each by its code modulo 10; --seed is the
# line typed, in the same dialogue on the terminal's screen; the README's picture is the one
# the program draws for the command it quotes.
set -uo pipefail
MAZE=$(realpath "$1")
SOURCE=$(realpath "$(dirname "$0")/../..")
source "$(dirname "$0")/lib/terminal.sh"
require identify

# The pixels' digest of the picture after "S" for a seed line given on standard input.
picture_of() {
  printf '%s\n' "$1" | timeout 120 "$MAZE" --display=none --keys=S --screenshot="$E2E_DIR/p.png" >/dev/null ||
    fail "run of '$1': status $?"
  identify -format '%#' "$E2E_DIR/p.png"
}

# line | another line | same or different maze
pairs=(
  "abc|klm|same"           # 97 98 99 and 107 108 109: the same digits
  "abc|uvw|same"
  "abc|abd|different"
  "abcdefgh|abcdefgh and more|same"  # past the eighth character nothing counts
  "abcdefgh|abcdefgi|different"      # the eighth does
  "abc|0abc|different"               # a shorter line is not padded with "0"s ('0' is 48)
)
for entry in "${pairs[@]}"; do
  IFS='|' read -r one other want <<<"$entry"
  if [[ $(picture_of "$one") == "$(picture_of "$other")" ]]; then got=same; else got=different; fi
  [[ $got == "$want" ]] || fail "'$one' and '$other' give $got mazes, expected $want"
done

# The README opens with the picture it says the program makes.
command=$(grep -o 'build/maze --display=none --seed=abc --keys=S --screenshot=docs/maze.png' "$SOURCE/README.md")
[[ -n $command ]] || fail "the README does not say how its picture is made"
grep -m1 -q '^!\[.*\](docs/maze.png)$' <(grep -v '^#\|^$' "$SOURCE/README.md") ||
  fail "the README does not open with its picture"
"$MAZE" --display=none --seed=abc --keys=S --screenshot="$E2E_DIR/readme.png" >/dev/null || fail "the README's command failed"
[[ $(identify -format '%#' "$E2E_DIR/readme.png") == $(identify -format '%#' "$SOURCE/docs/maze.png") ]] ||
  fail "docs/maze.png is not the picture the README's command makes"

# --seed on a terminal: the dialogue as if the line were typed, and the typed line's picture.
# The terminal and the program's locale are UTF-8, so that "ä" is one character to both.
export LC_ALL=C.UTF-8
line="Käse 1"
start_pane 100 30 "$MAZE --display=none --seed='$line' --keys=S --screenshot=$E2E_DIR/given.png"
wait_until_finished 240
[[ $(exit_status) == 0 ]] || fail "status $(exit_status) with --seed"
[[ $(row 6) == "     Random number seed?  $line" ]] || fail "the seed line is not shown after the prompt: '$(row 6)'"
[[ $(row 7) =~ ^[-/|\\]$ ]] || fail "the spinner's row is '$(row 7)'"
given=$(identify -format '%#' "$E2E_DIR/given.png")
# A tmux server of its own for the second run: a fresh one never races the last one's exit.
tm kill-server
E2E_SOCKET="maze-e2e-$$-typed"
rm -f "$E2E_DIR/status" "$E2E_DIR/output"
start_pane 100 30 "$MAZE --display=none --keys=S --screenshot=$E2E_DIR/typed.png"
wait_for_row 6 "^     Random number seed\\?\$"
tm send-keys -l "$line"
tm send-keys Enter
wait_until_finished 240
[[ $(identify -format '%#' "$E2E_DIR/typed.png") == "$given" ]] || fail "--seed gave another picture than the typed line"
echo PASS
