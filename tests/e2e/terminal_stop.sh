# Ctrl+Z, or SIGTSTP from outside, in an interactive shell: stopped, the program gives the
# terminal back (main screen, cursor shown, modes as found); after fg the keys are single keys
# again and the screen is back as it was: the text, the picture, and the picture the
# screenshot takes after the switch away and back. The same when the program is not the
# shell's own child but runs under a wrapper (sh -c, GNU time), which the shell sees stop
# first.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"
source "$(dirname "$0")/lib/pictures.sh"

shell_line() { tm send-keys -l "$1"; tm send-keys Enter; }
program_pid() { pgrep -s "$(tm display -p '#{pane_pid}')" -x maze; }
program_gone() { [[ -z $(program_pid) ]]; }
# Whether the pane received the text since its first OFFSET bytes of output.
received_since() { tail -c +"$(($1 + 1))" "$E2E_DIR/output" 2>/dev/null | grep -qaF -- "$2"; }
# Rows of the pane with symbols on them: the lower half of the picture.
rows_in_use() { tm capture-pane -p | grep -c '[^ ]'; }
picture_back() { alternate_screen && (($(rows_in_use) >= 20)); }
main_screen() { ! alternate_screen; }

# The pictures each case ends with: "123" typed across the stop at the prompt, "abc" else.
printf '123\n' | "$MAZE" --display=none --keys=x --screenshot="$E2E_DIR/prompt.png" >/dev/null
printf 'abc\n' | "$MAZE" --display=none --keys=x --screenshot="$E2E_DIR/picture.png" >/dev/null
printf 'abc\n' | "$MAZE" --display=none --keys=S --screenshot="$E2E_DIR/solution.png" >/dev/null

[[ -x /usr/bin/time ]] || fail "GNU time is not installed (scripts/setup --test installs time)"
declare -A WRAPPER=([none]='' [sh]="sh -c '\"\$0\" \"\$@\"; exit \$?'" [time]="/usr/bin/time -o $E2E_DIR/time.out")

# stage     how  wrapper
cases=(
  "prompt   key  none"
  "picture  key  none"
  "picture  kill none"
  "solution kill none"
  "prompt   key  sh"
  "picture  key  sh"
  "solution key  time"
)
for case in "${cases[@]}"; do
  read -r stage how wrapper <<<"$case"
  what="stopped by $how at the $stage, wrapper $wrapper"
  rm -f "$E2E_DIR"/{status,shot.png,modes_stopped}
  tm new-session -d -x 160 -y 50 "env -u DISPLAY -u WAYLAND_DISPLAY PS1='$ ' bash --norc --noprofile -i"
  tm pipe-pane -o "cat >>$E2E_DIR/output"
  shell_line "stty -g >$E2E_DIR/modes_before; clear"
  shell_line "${WRAPPER[$wrapper]} $MAZE --display=terminal --screenshot=$E2E_DIR/shot.png"
  reach_stage "$stage"

  received=$(stat -c %s "$E2E_DIR/output" 2>/dev/null || echo 0)
  if [[ $how == key ]]; then tm send-keys C-z; else kill -TSTP "$(program_pid)"; fi
  # Under a wrapper the shell says so as the wrapper stops, while the program gives the
  # terminal back: its words may land on the alternate screen just before the program leaves
  # it, so they are looked for in what the pane received since the stop.
  wait_for 10 "$what: the shell never saw it stop" received_since "$received" "Stopped"
  wait_for 10 "$what: left on the alternate screen" main_screen
  wait_for 10 "$what: cursor hidden" cursor_visible
  shell_line "stty -g >$E2E_DIR/modes_stopped"
  wait_for 5 "$what: no modes" test -s "$E2E_DIR/modes_stopped"
  cmp -s "$E2E_DIR/modes_before" "$E2E_DIR/modes_stopped" || fail "$what: modes changed while stopped"

  shell_line "clear; fg"
  if [[ $stage == prompt ]]; then
    # The whole text screen again, and a key is taken at once, unechoed by the terminal.
    wait_for_row 6 "seed\\?  12\$" 10
    tm send-keys -l "3"
    wait_for_row 6 "seed\\?  123\$" 5
    tm send-keys Enter
    wait_for 240 "$what: no picture after fg" alternate_screen
    wait_for 240 "$what: the picture never settled" output_settled
  else
    wait_for 20 "$what: the picture is not back after fg" picture_back
  fi
  tm send-keys -l "x"
  wait_for 20 "$what: a key after fg did not end the program" program_gone
  shell_line "echo \$? >$E2E_DIR/status; stty -g >$E2E_DIR/modes_after"
  wait_for 5 "$what: no status" test -s "$E2E_DIR/modes_after"
  [[ $(cat "$E2E_DIR/status") == 0 ]] || fail "$what: exit status $(cat "$E2E_DIR/status")"
  modes_restored || fail "$what: terminal modes changed"
  same_pixels "$E2E_DIR/shot.png" "$E2E_DIR/$stage.png" || fail "$what: the screenshot is not the picture"
  end_pane
done
echo PASS
