# The host's manners on a terminal (tmux): the shell's prompt on a fresh line after the run,
# plain text for a terminal without escape sequences, ASCII for a locale without UTF-8, and
# the terminal picture's form as --picture asks.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"
source "$(dirname "$0")/lib/lsan.sh"  # SDL's video is tried on :999
export LC_ALL=C.UTF-8  # the terminal's own characters; runs below set the program's

# Runs COMMAND alone in a fresh 100 x 30 pane, with no desktop, once everything the pane
# shows is recorded. Each run has a tmux server of its own: a fresh one never races the
# last one's exit.
runs=0
run_in_pane() {
  tm kill-server 2>/dev/null
  runs=$((runs + 1))
  E2E_SOCKET="maze-e2e-$$-$runs"
  rm -f "$E2E_DIR/status" "$E2E_DIR/output" "$E2E_DIR/err" "$E2E_DIR/recording"
  start_pane 100 30 "until [ -e $E2E_DIR/recording ]; do sleep 0.05; done; unset DISPLAY WAYLAND_DISPLAY; $1"
  touch "$E2E_DIR/recording"
}
# Waits until the picture sent holds the Perl pattern, then until nothing more is sent for
# a second and a half.
wait_for_picture_holding() {
  local deadline=$((SECONDS + 240))
  until picture_holds "$1"; do ((SECONDS < deadline)) || fail "no /$1/ in the picture"; sleep 0.2; done
  until output_settled; do ((SECONDS < deadline)) || fail "the picture never settled"; done
}
# Whether what was sent from the alternate screen on matches the Perl pattern.
picture_holds() {
  perl -0777 -ne 'BEGIN { $pattern = shift } exit(/\e\[\?1049h(.*)/s && $1 =~ /$pattern/ ? 0 : 1)' \
    "$1" "$E2E_DIR/output"
}
high_bytes() { LC_ALL=C tr -d '\000-\177' <"$E2E_DIR/output" | wc -c; }
escapes() { LC_ALL=C tr -cd '\033' <"$E2E_DIR/output" | wc -c; }

# --- After the run the cursor starts a line that shows nothing; the screen stays as it was,
# and a reason on standard error comes after it.
SPINNER='^[-/|\\]'
# how it runs, what is typed ("" for nothing; C-d for Ctrl+D), the cursor after (x,y), row 7, row 8
fresh_line() {
  local command=$1 typed=$2 want_cursor=$3 want_row7=$4 want_row8=$5
  run_in_pane "$command"
  if [[ -n $typed ]]; then
    wait_for_row 6 "^     Random number seed\\?\$"
    if [[ $typed == C-d ]]; then tm send-keys C-d; else tm send-keys -l "$typed" && tm send-keys Enter; fi
  fi
  wait_until_finished 240
  [[ $(cursor) == "$want_cursor" ]] || fail "$command: the cursor is at $(cursor), expected $want_cursor"
  [[ $(row 7) =~ $want_row7 ]] || fail "$command: row 7 is '$(row 7)'"
  [[ $(row 8) =~ $want_row8 ]] || fail "$command: row 8 is '$(row 8)'"
}
fresh_line "$MAZE --display=none --seed=abc --keys=x" "" 0,8 "$SPINNER\$" '^$'
fresh_line "DISPLAY=:999 $MAZE --display=window --seed=abc" "" 0,9 "$SPINNER\\? 640 x 480 x 16 VGA mode is not available\$" \
  '^maze: cannot open a window: the display cannot be opened'
fresh_line "printf 'abc\\n' | TERM=dumb $MAZE --display=none --keys=x" "" 0,7 '^$' '^$'
fresh_line "TERM=dumb $MAZE --display=none --keys=x" abc 0,7 '^$' '^$'
fresh_line "TERM=dumb $MAZE --display=none --keys=x" C-d 0,7 '^$' '^$'
[[ $(row 6) == "     Random number seed?" ]] || fail "Ctrl+D: row 6 is '$(row 6)'"

# --- TERM unset or dumb: plain text only, no picture; auto goes on, insisting is refused.
for term in "-u TERM" "TERM=dumb"; do
  run_in_pane "env $term $MAZE --seed=abc --keys=x 2>$E2E_DIR/err"
  wait_until_finished 240
  [[ $(exit_status) == 0 ]] || fail "$term, auto: status $(exit_status)"
  (($(escapes) == 0)) || fail "$term: escape sequences sent"
  [[ $(row 6) == "     Random number seed?  abc" ]] || fail "$term: row 6 is '$(row 6)'"
  [[ ! -s $E2E_DIR/err ]] || fail "$term, auto: $(cat "$E2E_DIR/err")"

  run_in_pane "env $term $MAZE --display=terminal --seed=abc 2>$E2E_DIR/err"
  wait_until_finished 240
  [[ $(exit_status) == 1 ]] || fail "$term, terminal: status $(exit_status)"
  (($(escapes) == 0)) || fail "$term, terminal: escape sequences sent"
  [[ $(row 7) == "? 640 x 480 x 16 VGA mode is not available" ]] || fail "$term, terminal: row 7 is '$(row 7)'"
  reason="TERM is dumb"
  [[ $term == "-u TERM" ]] && reason="TERM is not set"
  [[ $(cat "$E2E_DIR/err") == "maze: cannot show the picture in the terminal: the terminal shows plain text only ($reason)" ]] ||
    fail "$term, terminal: standard error says '$(cat "$E2E_DIR/err")'"
done

# --- The picture's form, and its characters by the locale.
# --picture | locale | what its output must hold (a Perl pattern) | bytes above ASCII: none or some
forms=(
  "kitty|C.UTF-8|\\e_G|"
  "sixels|C.UTF-8|\\eP[0-9;]*q|"
  "symbols|C.UTF-8|\\e\\[[0-9;]*m|some"
  "auto|C.UTF-8|\\e\\[[0-9;]*m|some"
  "symbols|C|\\e\\[[0-9;]*m|none"
  "auto|POSIX|\\e\\[[0-9;]*m|none"
)
for entry in "${forms[@]}"; do
  IFS='|' read -r form locale pattern high <<<"$entry"
  # The pixel forms are sent as to a terminal that takes them: tmux itself passes them on to
  # none, and the program refuses them there (picture_inside_tmux.sh).
  outside_tmux=""
  [[ $form == kitty || $form == sixels ]] && outside_tmux="-u TMUX"
  run_in_pane "env $outside_tmux LC_ALL=$locale $MAZE --display=terminal --picture=$form --seed=abc"
  wait_for_picture_holding "$pattern"
  for other in '\e_G' '\eP[0-9;]*q'; do
    [[ $other == "$pattern" ]] && continue
    ! picture_holds "$other" || fail "--picture=$form: /$other/ in the picture"
  done
  case $high in
    none) (($(high_bytes) == 0)) || fail "--picture=$form, LC_ALL=$locale: $(high_bytes) bytes beyond ASCII" ;;
    some) (($(high_bytes) > 100)) || fail "--picture=$form, LC_ALL=$locale: no block symbols" ;;
  esac
  tm send-keys x
  wait_until_finished 60
  [[ $(exit_status) == 0 ]] || fail "--picture=$form: status $(exit_status)"
done
echo PASS
