# A private desktop for end-to-end tests of the window: Xvfb with a window manager, a tmux
# terminal, and helpers to find, capture and compare the program's window. Sourced.

source "$(dirname "${BASH_SOURCE[0]}")/pictures.sh"
# The terminal the program may run in, on the desktop: its server started from here has the
# desktop's DISPLAY.
source "$(dirname "${BASH_SOURCE[0]}")/terminal.sh"

source "$(dirname "${BASH_SOURCE[0]}")/lsan.sh"

# The start of a test of the window: the binary ($1, set as MAZE) and the drawer of text
# screens ($2, DRAW_TEXT_SCREEN) from the test's command line, the tools every such test
# needs and any more that follow, and the desktop.
start_window_test() {
  MAZE=$(realpath "$1")
  DRAW_TEXT_SCREEN=$(realpath "$2")
  shift 2
  require Xvfb openbox wmctrl xmessage xdotool xwd xwininfo convert compare setsid "$@"
  start_desktop
}

# The text screen model after the program's texts in $WORK/texts and then `$3` typed, drawn
# as the window shows it, the cursor `$2` (lit or dark), at twice its size: $WORK/$1.png.
text_screen() {
  local name=$1 cursor=$2 typed=$3
  { cat "$WORK/texts"; printf '%s' "$typed"; } | "$DRAW_TEXT_SCREEN" "$cursor" "$WORK/$name-1.png"
  convert "$WORK/$name-1.png" -scale 200% "$WORK/$name.png"
}

# The waits below end as soon as what they wait for is there; they are long because a loaded
# machine (the sanitizer builds run many tests at once) can take that long to start a desktop.
# Starts Xvfb on a display number of its own choosing, 1600 x 1200, and openbox on it.
# Sets DISPLAY, WORK (a scratch folder), HOME inside it and the clean-up on exit.
start_desktop() {
  WORK=$(mktemp -d)
  # What the window manager keeps in a home folder stays in the desktop's own.
  mkdir "$WORK/home"
  export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_CACHE_HOME="$WORK/home/.cache"
  trap 'stop_desktop; cleanup_terminal' EXIT
  # No reset when the last client goes: a first look by wmctrl before openbox has connected
  # would reset the server under openbox's own connection, which then fails.
  Xvfb -displayfd 3 -noreset -screen 0 1600x1200x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  wait_for 90 "timed out waiting for Xvfb to start" test -s "$WORK/display"
  export DISPLAY=":$(head -1 "$WORK/display")"
  unset WAYLAND_DISPLAY
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  wait_for 90 "timed out waiting for the window manager" bash -c "wmctrl -m >/dev/null 2>&1"
  wait_for 90 "timed out waiting for the window manager to manage a window" probe_window_managed
}

# Openbox names itself (wmctrl -m) before its event loop runs, and a window mapped in between
# may stay unmapped for good. A window of the test's own that it manages shows the loop runs;
# one lost so (made, but not managed 3 s later) is closed, and the next try maps another.
probe_window_managed() {
  local probe managed=1 look
  xmessage -title maze-e2e-probe ready >/dev/null 2>&1 &
  probe=$!
  for look in $(seq 600); do
    xdotool search --name '^maze-e2e-probe$' >/dev/null 2>&1 && break
    kill -0 "$probe" 2>/dev/null || return 1
    sleep 0.1
  done
  for look in $(seq 30); do
    wmctrl -l 2>/dev/null | grep -q ' maze-e2e-probe$' && { managed=0; break; }
    sleep 0.1
  done
  kill "$probe" 2>/dev/null || true
  wait "$probe" 2>/dev/null || true
  return $managed
}

stop_desktop() {
  # A program still running ends before its display does, even one the test has stopped.
  if [[ -n "${PROGRAM_PID:-}" ]] && kill "$PROGRAM_PID" 2>/dev/null; then
    kill -CONT "$PROGRAM_PID" 2>/dev/null
    # One that does not end when asked (its message box waits for a person) is killed.
    local look
    for look in $(seq 50); do
      program_ended && break
      sleep 0.1
    done
    kill -KILL "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
  fi
  end_pane
  # Either may have ended already (a test that takes the server away).
  [[ -n "${WM_PID:-}" ]] && { kill "$WM_PID" 2>/dev/null || true; }
  [[ -n "${XVFB_PID:-}" ]] && { kill "$XVFB_PID" 2>/dev/null || true; }
  wait 2>/dev/null
  # The terminal's script may still write its last files as its server goes: the folder is
  # removed once nothing lands in it any more (a failed removal would fail a passed test).
  local attempt
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    rm -rf "$WORK" 2>/dev/null && return 0
    sleep 0.2
  done
}

# Runs the program (its arguments as given) in a 100 x 30 terminal on the desktop (start_pane).
start_in_terminal() { start_pane 100 30 "$(printf '%q ' "$@")"; }

# Starts the program as a desktop's menu does: a session of its own with no terminal,
# standard input from /dev/null, its output in $WORK/out and $WORK/err. Sets PROGRAM_PID.
start_from_desktop() {
  setsid "$@" </dev/null >"$WORK/out" 2>"$WORK/err" &
  PROGRAM_PID=$!
}

# The program started from the desktop, for wait_until_program_waits.
desktop_program() { echo "$PROGRAM_PID"; }

# The program's message box, titled with its name, if one is on the desktop.
message_box() { wmctrl -l 2>/dev/null | awk '$4 == "maze" && NF == 4 {print $1}' | head -1; }
message_box_shown() { local box; box=$(message_box) && [[ -n "$box" ]] && window_viewable "$box"; }

# Waits for the program's message box, captures it as $WORK/$1.png and dismisses it as a
# person would, with Enter.
dismiss_message_box() {
  wait_for 60 "timed out waiting for the message box" message_box_shown
  local box
  box=$(message_box)
  # The box draws its text once mapped: the capture waits until it shows more than one colour.
  wait_for 20 "timed out waiting for the message box's text" bash -c \
    "xwd -silent -id $box | convert xwd:- -format '%k' info: | awk '{exit !(\$1 > 2)}'"
  capture_window "$box" "$WORK/$1.png"
  activate_window "$box"
  xdotool key Return
}

# The program (PROGRAM_PID) has ended: it is gone, or waits to be waited for.
program_ended() {
  local state
  state=$(ps -o stat= -p "$PROGRAM_PID" 2>/dev/null) || return 0
  [[ $state == Z* ]]
}

# Waits for the program started from the desktop to end, and checks its exit status.
expect_status_from_desktop() {
  local expected=$1 status=0
  wait_for 120 "timed out waiting for the program started from the desktop to end" program_ended
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=""
  [[ "$status" == "$expected" ]] || fail "exit status $status, expected $expected: $(cat "$WORK/err")"
}

# The program's window, if it has one.
program_window() { xdotool search --name '^Maze Generator( - seed .*)?$' 2>/dev/null | head -1; }
window_open() { [[ -n "$(program_window)" ]]; }
window_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
window_minimised() { xwininfo -id "$1" 2>/dev/null | grep -q IsUnMapped; }
window_width() { xwininfo -id "$1" | awk '/Width:/ {print $2}'; }
window_width_is() { [[ "$(window_width "$1")" == "$2" ]]; }

# Brings a window to the front with the keyboard's focus, as a click on it does; one that
# never gets the focus fails the test rather than holding it up.
activate_window() {
  timeout 60 xdotool windowactivate --sync "$1" 2>/dev/null || fail "the window $1 never got the focus"
}

# Waits for the program's window to be on the screen; sets WID.
wait_for_window() {
  wait_for "$1" "timed out waiting for the window" window_open
  WID=$(program_window)
  wait_for 60 "timed out waiting for the window to be shown" window_viewable "$WID"
}
window_gone() { [[ -z "$(program_window)" ]]; }

# Captures the window's contents (not its frame) as a PNG.
capture_window() {
  xwd -silent -id "$1" >"$WORK/capture.xwd" 2>/dev/null && convert xwd:"$WORK/capture.xwd" "$2"
}


# Waits until the window shows exactly the picture `$2`; says how far it was on failure.
wait_for_picture() {
  local wid=$1 expected=$2 timeout=$3 what=$4
  local deadline=$((SECONDS + timeout)) differing="all (no capture)"
  while :; do
    capture_window "$wid" "$WORK/shown.png" && differing=$(pixels_differing "$WORK/shown.png" "$expected")
    [[ "$differing" == "0" ]] && return 0
    if ((SECONDS >= deadline)); then
      cp "$WORK/shown.png" "${TMPDIR:-/tmp}/window-e2e-shown-$$.png" 2>/dev/null || true
      fail "the window did not show $what: $differing pixels differ (kept in ${TMPDIR:-/tmp}/window-e2e-shown-$$.png)"
    fi
    sleep 0.5
  done
}

# The program has ended with status 0, its window gone, the terminal given back as it was:
# the same modes, the cursor shown, the normal screen.
expect_ended_in_order() {
  wait_for 60 "timed out waiting for the program to end" finished
  window_gone || fail "the window is still there"
  [[ "$(exit_status)" == "0" ]] || fail "exit status $(exit_status), expected 0"
  modes_restored || fail "terminal modes not restored"
  cursor_visible || fail "the cursor is still hidden"
  ! alternate_screen || fail "the terminal is left on its alternate screen"
}
