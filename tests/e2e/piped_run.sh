# A run through pipes: plain text with plain line ends, no escape sequences, no waiting; the
# seed line as the pipe delivers it.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/pictures.sh"
source "$(dirname "$0")/lib/fail.sh"
dir=$(mktemp -d)
out=$dir/out
trap 'rm -rf "$dir"' EXIT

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

# The seed line each input gives, known by its picture: the same as that of a plain line.
# A CR right before the LF belongs to the line end; any other CR is a character (code 13,
# digit 3, as "+" is 43). Only the first eight characters count, however long the line.
picture() {  # input (printf format), picture file
  printf "$1" | timeout 120 "$MAZE" --display=none --keys=x --screenshot="$2" >/dev/null ||
    fail "input '$1': status $?"
}
long_tail=$(printf 'x%.0s' {1..300})
piped=('abc\r\n' 'abc' 'a\rbc\n' 'abc\r\r\n' '\r\n' "12345678${long_tail}\r\n")
same_as=('abc' 'abc' 'a+bc' 'abc+' '' '12345678')
for i in "${!piped[@]}"; do
  reference=$dir/line-$(printf '%s' "${same_as[i]}" | od -An -tx1 | tr -d ' \n').png
  [[ -f $reference ]] || picture "$(printf '%s' "${same_as[i]}" | sed 's/%/%%/g')\n" "$reference"
  picture "${piped[i]}" "$dir/piped.png"
  same_pixels "$dir/piped.png" "$reference" ||
    fail "input '${piped[i]:0:40}' did not give the picture of the line '${same_as[i]}'"
done
! same_pixels "$dir/line-616263.png" "$dir/line-6162632b.png" || fail "abc and abc+ gave the same picture"
echo PASS
