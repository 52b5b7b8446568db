# Inside tmux, which passes neither kitty images nor sixels on, a picture form insisted on is
# refused with the reason, and the pane is left exactly as it was: its title, its modes, the
# main screen with the cursor shown. Symbols, which tmux shows, are still drawn.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"

pane_says() { tm capture-pane -p -J | grep -qF -- "$1"; }
title() { tm display -p '#{pane_title}'; }

for form in kitty sixels; do
  what="--picture=$form"
  start_pane 160 50 "env -u DISPLAY -u WAYLAND_DISPLAY $MAZE --display=terminal --picture=$form"
  wait_for_row 6 "Random number seed\\?"
  before=$(title)
  tm send-keys -l abc
  tm send-keys Enter
  wait_until_finished 240
  [[ $(exit_status) == 1 ]] || fail "$what: exit status $(exit_status)"
  pane_says "? 640 x 480 x 16 VGA mode is not available" || fail "$what: no refusal from the program"
  [[ $form == kitty ]] && held_back="kitty images" || held_back=sixels
  pane_says "maze: cannot show the picture in the terminal: tmux does not pass $held_back through" ||
    fail "$what: no reason"
  [[ $(title) == "$before" ]] || fail "$what: the pane's title became '$(title)'"
  modes_restored || fail "$what: terminal modes changed"
  cursor_visible || fail "$what: cursor hidden"
  ! alternate_screen || fail "$what: left on the alternate screen"
  end_pane
done

start_pane 160 50 "env -u DISPLAY -u WAYLAND_DISPLAY $MAZE --display=terminal --picture=symbols"
reach_stage picture
tm send-keys -l x
wait_until_finished 20
[[ $(exit_status) == 0 ]] || fail "symbols: exit status $(exit_status)"
echo PASS
