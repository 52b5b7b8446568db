# The keys after the picture, typed in a real terminal: which of them show the solution, when the
# program waits for one, and where they come from when the seed line is piped in.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"
SHOTS=$(mktemp -d)
trap 'cleanup_terminal; rm -rf "$SHOTS"' EXIT

# The two pictures a run can end on, from headless runs with scripted keys.
printf 'abc\n' | "$MAZE" --display=none --keys=x --screenshot="$SHOTS/relief.png" >/dev/null
printf 'abc\n' | "$MAZE" --display=none --keys=S --screenshot="$SHOTS/solution.png" >/dev/null
cmp -s "$SHOTS/relief.png" "$SHOTS/solution.png" && fail "the references are the same picture"

# Waits until the terminal has had nothing more from the program for a second: painting is done.
wait_until_settled() {
  local deadline=$((SECONDS + 240))
  until output_settled 1; do ((SECONDS < deadline)) || fail "$1: the output never settled"; done
}

# run_case NAME SEED OPTIONS AHEAD AFTER ENDING
#   SEED: "typed" at the prompt, "piped" into standard input, or piped into a run in the
#     background, which must leave the terminal's keys to the shell.
#   AHEAD: tmux keys typed together with the seed's Enter, before anything is computed.
#   AFTER: tmux keys typed one by one once the picture is shown and painted; "..." stands
#     for a pause in which the program must still be waiting.
#   ENDING: the picture of the screenshot ("relief" or "solution"), or "interrupted" (Ctrl+C:
#     status 130, no screenshot).
run_case() {
  local name=$1 seed=$2 options=$3 ahead=$4 after=$5 ending=$6 key
  local run="$MAZE $options --screenshot=$E2E_DIR/shot.png"
  echo "case: $name"
  if [[ $seed == piped ]]; then
    start_pane 100 30 "printf 'abc\\n' | $run"
  elif [[ $seed == background ]]; then
    start_pane 100 30 "set -m; printf 'abc\\n' | $run & wait \$!"
  else
    start_pane 100 30 "$run"
    wait_for_row 6 "Random number seed\\?"
    # shellcheck disable=SC2086  # the keys are separate words
    tm send-keys abc Enter $ahead
  fi
  if [[ -n $after ]]; then
    local deadline=$((SECONDS + 240))
    until alternate_screen; do
      ((SECONDS < deadline)) || fail "$name: the picture was never shown"
      finished && fail "$name: ended before the picture was shown (status $(exit_status))"
      sleep 0.1
    done
    wait_until_settled "$name"
  fi
  for key in $after; do
    if [[ $key == ... ]]; then
      wait_until_program_waits "$name: did not wait for a key" pane_program
    else
      tm send-keys "$key"
    fi
  done
  local ending_by=$((SECONDS + 120))
  until finished; do
    ((SECONDS < ending_by)) || fail "$name: did not end"
    sleep 0.1
  done
  local expected_status=0
  [[ $ending == interrupted ]] && expected_status=130
  [[ $(exit_status) == "$expected_status" ]] || fail "$name: exit status $(exit_status)"
  modes_restored || fail "$name: terminal modes changed"
  cursor_visible || fail "$name: cursor hidden"
  alternate_screen && fail "$name: left on the alternate screen"
  if [[ $ending == interrupted ]]; then
    [[ ! -e $E2E_DIR/shot.png ]] || fail "$name: a screenshot after Ctrl+C"
  else
    cmp -s "$E2E_DIR/shot.png" "$SHOTS/$ending.png" || fail "$name: did not end on the $ending"
  fi
  end_pane
  rm -f "$E2E_DIR/shot.png"
}

PICTURE=--display=terminal
#        name                                  seed   options         ahead  after        ending
run_case "x ends it"                           typed  "$PICTURE"      ""     "... x"      relief
run_case "S shows the solution, waits"         typed  "$PICTURE"      ""     "S ... x"    solution
run_case "s too, and S then ends it"           typed  "$PICTURE"      ""     "s ... S"    solution
run_case "after S even Delete ends it"         typed  "$PICTURE"      ""     "S ... DC"   solution
run_case "S x typed ahead"                     typed  "$PICTURE"      "S x"  ""           solution
run_case "x S typed ahead"                     typed  "$PICTURE"      "x S"  ""           relief
run_case "an arrow (224) ends it"              typed  "$PICTURE"      ""     "Up"         relief
run_case "F1 (0) ends it"                      typed  "$PICTURE"      ""     "F1"         relief
run_case "Delete (224, scan code 83) ends it"  typed  "$PICTURE"      ""     "DC"         relief
run_case "piped seed: waits for the terminal"  piped  "$PICTURE"      ""     "... x"      relief
run_case "piped seed: s, waits, then a key"    piped  "$PICTURE"      ""     "s ... Down" solution
run_case "piped seed: Ctrl+C"                  piped  "$PICTURE"      ""     "... C-c"    interrupted
run_case "piped seed, scripted keys"           piped  "$PICTURE --keys=S" "" ""           solution
run_case "piped seed, headless: no keyboard"   piped  "--display=none" ""    ""           relief
run_case "piped seed, in the background"       background "$PICTURE"  ""    ""           relief
echo PASS
