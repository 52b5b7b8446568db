# --memory at the two thresholds that --help, the manual page and the README give: a byte
# less to start ends with "? not enough memory", a byte less for the graphics mode refuses
# it, and 0 is no limit.
source "$(dirname "$0")/lib/scratch.sh"

read -r start picture < <("$MAZE" --help | tr -s ' \n' ' ' |
  sed -n 's/.*it needs \([0-9]*\) to start and \([0-9]*\) for the picture.*/\1 \2/p')
[[ -n $start && -n $picture ]] || fail "--help gives no thresholds"
grep -q "$start bytes to start" "$SOURCE/README.md" && grep -q "and $picture for the graphics mode" "$SOURCE/README.md" ||
  fail "the README gives other thresholds than --help ($start, $picture)"
grep -q "It needs $start bytes to start" "$SOURCE/package/maze.6" &&
  grep -q "The graphics mode needs $picture" "$SOURCE/package/maze.6" ||
  fail "the manual page gives other thresholds than --help ($start, $picture)"

NO_MEMORY='? not enough memory'
NOT_AVAILABLE='? 640 x 480 x 16 VGA mode is not available'
# memory | status | the last line of the texts ("" for none after the prompt)
cases=(
  "$((start - 1))|1|$NO_MEMORY"
  "$start|1|$NOT_AVAILABLE"
  "$((picture - 1))|1|$NOT_AVAILABLE"
  "$picture|0|"
  "0|0|"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r memory want_status want_last <<<"$entry"
  rm -f "$dir/shot.png"
  timeout 120 "$MAZE" --display=none --seed=abc --keys=x --memory="$memory" --screenshot="$dir/shot.png" \
    >"$dir/out" 2>"$dir/err" </dev/null
  status=$?
  ((status == want_status)) || fail "--memory=$memory: status $status, expected $want_status"
  if [[ $want_last == "$NO_MEMORY" ]]; then
    [[ $(cat "$dir/out") == "$NO_MEMORY" ]] || fail "--memory=$memory: the texts are '$(cat "$dir/out")'"
  elif [[ -n $want_last ]]; then
    [[ $(tail -1 "$dir/out") == "$want_last" ]] || fail "--memory=$memory: ends with '$(tail -1 "$dir/out")'"
    [[ ! -e $dir/shot.png ]] || fail "--memory=$memory: a screenshot without the graphics mode"
  else
    [[ -s $dir/shot.png ]] || fail "--memory=$memory: no picture"
  fi
done
echo PASS
