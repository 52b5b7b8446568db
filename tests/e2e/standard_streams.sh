# The standard streams: closed ones are taken by nothing else the program opens (the seed read
# never reads the program's own pipes or texts), and a write error on standard output is
# reported on standard error with status 1, as command-line tools do.
source "$(dirname "$0")/lib/scratch.sh"
require identify
if (($(id -u) != 0)); then
  echo "SKIP: a private full device needs root"
  exit 77
fi

# With standard input closed there is no seed line: the picture of the empty line.
printf '' | "$MAZE" --display=none --keys=x --screenshot="$dir/empty.png" >"$dir/out" 2>&1 ||
  fail "empty line: status $?"
empty=$(pixels "$dir/empty.png")

# closed descriptors | how the run is started
cases=(
  "0|<&- >\"\$dir/texts\""
  "0 1|<&- >&-"
  "0 1 2|<&- >&- 2>&-"
  "1 2|>&- 2>&- <<<''"
)
for case in "${cases[@]}"; do
  closed=${case%%|*} redirections=${case#*|}
  rm -f "$dir/shot.png"
  eval "timeout 120 \"\$MAZE\" --display=none --keys=x --screenshot=\"\$dir/shot.png\" $redirections"
  status=$?
  ((status == 0)) || fail "descriptors $closed closed: status $status"
  [[ $(pixels "$dir/shot.png") == "$empty" ]] || fail "descriptors $closed closed: not the empty line's picture"
done

# A device that is always full as standard output.
mknod "$dir/full" c 1 7 || fail "cannot make a device node"
# what is asked | the message on standard error
cases=(
  "--display=none --keys=x|maze: write error: No space left on device"
  "--display=none --keys=x --screenshot=-|maze: cannot write the screenshot to standard output: .*No space left on device"
  "--help|maze: write error: No space left on device"
  "--version|maze: write error: No space left on device"
)
for case in "${cases[@]}"; do
  read -ra options <<<"${case%%|*}"
  message=${case#*|}
  printf 'abc\n' | timeout 120 "$MAZE" "${options[@]}" >"$dir/full" 2>"$dir/err"
  status=${PIPESTATUS[1]}
  ((status == 1)) || fail "${options[*]} onto a full device: status $status"
  grep -q -- "$message" "$dir/err" || fail "${options[*]} onto a full device: $(cat "$dir/err")"
done
echo PASS
