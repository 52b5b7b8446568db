# A run through pipes: plain text with plain line ends, no escape sequences, no waiting.
set -uo pipefail
MAZE=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT

printf 'abc\n' | timeout 240 "$MAZE" | cat >"$out"
statuses=("${PIPESTATUS[@]}")
status=${statuses[1]}
((status != 124)) || fail "the run waited"

printf -v expected_texts '%33sMaze Generator\n\n\n\n%s\n\n%s' '' \
  '     After the maze is displayed, press "S" to see the solution.' '     Random number seed?  '
texts=$(head -c "${#expected_texts}" "$out")
[[ $texts == "$expected_texts" ]] || fail "texts differ: $(od -c "$out" | head -20)"
rest=$(tail -c +"$((${#expected_texts} + 1))" "$out")
case $status in
  1)
    [[ $rest == "? 640 x 480 x 16 VGA mode is not available" ]] || fail "after the prompt: '$rest'"
    [[ $(tail -c 1 "$out" | od -An -c | tr -d ' ') == '\n' ]] || fail "output does not end with a line end"
    ;;
  # The picture was shown headless: nothing follows the prompt.
  0) [[ -z $rest ]] || fail "after the prompt: '$rest'" ;;
  *) fail "exit status $status" ;;
esac
! grep -q $'[\e\r\b]' "$out" || fail "control characters in the plain output"

# More input than the line: the rest waits in the input buffer and is discarded, not read as keys.
printf 'seed\nsSxyz\n' | timeout 240 "$MAZE" >/dev/null
((${PIPESTATUS[1]} != 124)) || fail "the run with more input waited"
echo PASS
