# The same keys typed at a terminal give the same seed line whether standard output is that
# terminal or a file: the keyboard's translation (UTF-8 to the PC's characters; Tab, Ctrl
# combinations and cursor keys no part of the line) depends on the keyboard alone. Each
# picture is compared with the one of the line's PC characters piped in.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"
source "$(dirname "$0")/lib/pictures.sh"

# Types KEYS (tmux key names, a literal string where it starts with "="), then Enter, into
# the program with its output on the terminal or in a file; the picture goes to
# $E2E_DIR/OUTPUT.png. Each has a tmux server of its own: the two run side by side.
typed_picture() {
  local output=$1 keys=$2 server="$E2E_DIR/tmux-$1" picture="$E2E_DIR/$1.png"
  local redirect=""
  [[ $output == file ]] && redirect=">$E2E_DIR/output.txt"
  tmux -S "$server" -f /dev/null new-session -d -x 100 -y 30 \
    "$MAZE --display=none --keys=x --screenshot=$picture $redirect; echo \$? >$picture.status; sleep 600"
  local deadline=$((SECONDS + 20)) shown
  # Keys are typed once the prompt is out: by then the keyboard reads single keys.
  until { [[ $output == file ]] && shown=$(cat "$E2E_DIR/output.txt" 2>/dev/null) ||
    shown=$(tmux -S "$server" capture-pane -p 2>/dev/null); } && grep -q "Random number seed?" <<<"$shown"; do
    ((SECONDS < deadline)) || fail "no prompt"
    sleep 0.05
  done
  local key
  for key in $keys; do
    if [[ $key == =* ]]; then tmux -S "$server" send-keys -l -- "${key#=}"; else tmux -S "$server" send-keys "$key"; fi
  done
  tmux -S "$server" send-keys Enter
  (
    deadline=$((SECONDS + 240))
    until [[ -f $picture.status ]]; do ((SECONDS < deadline)) || exit 1; sleep 0.1; done
    tmux -S "$server" kill-server
  )
}

# keys typed                          the line's PC characters
cases=(
  "=üab                               \x81ab"
  "=été                               \x82t\x82"
  "=café Space =ü Space =½            caf\x82 \x81 \xab"
  "=a Tab =b BTab =c                  abc"
  "=a C-a =b C-u =c C-w =d C-v =e     abcde"
  "=a Left =b Home =c F5 =d           abcd"
)
for case in "${cases[@]}"; do
  keys=$(sed -E 's/ {2,}.*//' <<<"$case")
  line=$(sed -E 's/.* {2,}//' <<<"$case")
  printf "$line\n" | "$MAZE" --display=none --keys=x --screenshot="$E2E_DIR/piped.png" >/dev/null ||
    fail "'$keys': the piped run failed"
  typed_picture terminal "$keys" &
  on_terminal=$!
  typed_picture file "$keys" &
  in_file=$!
  wait "$on_terminal" || fail "'$keys' with the output on the terminal: no end"
  wait "$in_file" || fail "'$keys' with the output in a file: no end"
  for output in terminal file; do
    [[ $(cat "$E2E_DIR/$output.png.status") == 0 ]] || fail "'$keys' ($output): exit status"
    same_pixels "$E2E_DIR/$output.png" "$E2E_DIR/piped.png" ||
      fail "'$keys' with the output on the $output: not the picture of '$line' but of '$(identify -format '%[Seed]' "$E2E_DIR/$output.png")'"
  done
  rm -f "$E2E_DIR"/*.png "$E2E_DIR"/*.status
done
echo PASS
