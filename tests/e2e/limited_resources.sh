# Too little address space at every stage of a run: a refusal the program or the host says in
# words, status 1, never an abort; and a seed line of 200 MB read in constant memory.
source "$(dirname "$0")/lib/scratch.sh"
require identify

printf 'aaaaaaaa\n' | "$MAZE" --display=none --keys=x --screenshot="$dir/reference.png" >"$dir/out" ||
  fail "reference run: status $?"
reference=$(pixels "$dir/reference.png")

# run KILOBYTES: the run of "aaaaaaaa" in that much address space; its status.
run() {
  rm -f "$dir/shot.png"
  (ulimit -v "$1" && printf 'aaaaaaaa\n' | DISPLAY=:999 timeout 120 "$MAZE" --display="$2" --keys=x \
    --screenshot="$dir/shot.png" >"$dir/out" 2>"$dir/err")
}

# The reason a failed run gave, on its last line or on standard error; fails without one.
reason() {
  if tail -n 1 "$dir/out" | grep -Eo '\? (not enough memory|640 x 480 x 16 VGA mode is not available)$'; then
    return
  fi
  grep -Eo '^maze: cannot (start the program|write the screenshot)' "$dir/err" ||
    fail "$limit kB, $display: status 1 without a reason: $(tail -c 200 "$dir/out") $(cat "$dir/err")"
  [[ ! -e $dir/shot.png ]] || fail "$limit kB, $display: a screenshot although it failed"
}

# Upwards from the least in which the binary starts at all, 1 MB at a time, until three
# headless runs in a row succeed: each limit ends a different stage, and each ending is in
# words. The window, its display named but not there, is refused at every limit, but is made
# first.
start=8000
until (ulimit -v "$start" && "$MAZE" --version >"$dir/version" 2>&1); do
  ((start += 1000))
  ((start < 1000000)) || fail "the binary never started"
done
succeeded=0 limit=$start seen=""
while ((succeeded < 3)); do
  display=window
  run "$limit" "$display"
  status=$?
  ((status == 1)) || fail "$limit kB, $display: status $status: $(cat "$dir/err")"
  said=$(reason) || exit 1
  display=none
  run "$limit" "$display"
  status=$?
  if ((status == 0)); then
    [[ $(pixels "$dir/shot.png") == "$reference" ]] || fail "$limit kB: a different picture"
    ((succeeded == 0)) && enough=$limit
    ((succeeded += 1))
  else
    ((status == 1)) || fail "$limit kB, $display: status $status: $(cat "$dir/err")"
    succeeded=0
    said=$(reason) || exit 1
    [[ $seen == *"$said"* ]] || seen+="[$said]"
  fi
  ((limit += 1000))
  ((limit < start + 1000000)) || fail "no run succeeded up to $limit kB"
done
echo "endings seen below $enough kB: $seen"
for ending in "maze: cannot start the program" "? not enough memory" "? 640 x 480 x 16 VGA mode is not available"; do
  [[ $seen == *"[$ending]"* ]] || fail "no limit ended the run with '$ending'"
done

# A seed line of 200 MB, in hardly more address space than the 9-byte line needed: the first
# characters count, the rest is read and forgotten.
(ulimit -v $((enough + 4000)) && yes aaaaaaaaaaaaaaa | tr -d '\n' | head -c 200000000 |
  timeout 120 "$MAZE" --display=none --keys=x --screenshot="$dir/long.png" >"$dir/out" 2>"$dir/err"
  exit "${PIPESTATUS[3]}")
status=$?
((status == 0)) || fail "a 200 MB line in $((enough + 4000)) kB: status $status: $(cat "$dir/err")"
[[ $(pixels "$dir/long.png") == "$reference" ]] || fail "a 200 MB line: not the picture of its first characters"
echo PASS
