# Headless runs with scripted keys: the screen written as an indexed PNG when the program
# leaves the graphics mode, the same file for the same seed, red only after "S".
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/fail.sh"
require identify
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

run() {  # seed keys file [more options]: the run's exit status
  local seed=$1 keys=$2 file=$3
  shift 3
  printf '%s\n' "$seed" | timeout 120 "$MAZE" --display=none --keys="$keys" --screenshot="$file" "$@" \
    >"$dir/out" 2>"$dir/err"
}

run abc S "$dir/solution.png" || fail "solution run: status $? $(cat "$dir/err")"
run abc x "$dir/relief.png" || fail "relief run: status $?"
run abc x "$dir/again.png" || fail "second relief run: status $?"
[[ ! -s $dir/err ]] || fail "messages on standard error: $(cat "$dir/err")"

for png in solution relief; do
  shape=$(identify -format '%w %h %[png:IHDR.color-type-orig] %[png:IHDR.bit-depth-orig]' "$dir/$png.png")
  [[ $shape == "640 480 3 8" ]] || fail "$png.png is '$shape', not 640 x 480 indexed at 8 bits"
done
cmp -s "$dir/relief.png" "$dir/again.png" || fail "the same seed gave two different pictures"
! cmp -s "$dir/relief.png" "$dir/solution.png" || fail "S painted nothing"

# Red (243, 0, 0 from 60, 0, 0) appears after S only; the relief is in greys.
red_pixels() { convert "$1" -fill black +opaque 'rgb(243,0,0)' -fill white -opaque 'rgb(243,0,0)' \
  -format '%[fx:mean*w*h]' info:; }
[[ $(red_pixels "$dir/relief.png") == 0 ]] || fail "red in the relief"
(($(red_pixels "$dir/solution.png") > 1000)) || fail "hardly any red after S"
colours=$(identify -format '%k' "$dir/relief.png")
((colours > 5)) || fail "the relief has only $colours colours"

# A file that cannot be written: why, on standard error, status 1, and no file left behind.
mkdir "$dir/sub"
run abc x "$dir/missing/shot.png"
status=$?
((status == 1)) || fail "unwritable screenshot: status $status"
grep -q "screenshot" "$dir/err" || fail "no reason given: '$(cat "$dir/err")'"
run abc x "$dir/sub"
(($? == 1)) || fail "screenshot onto a directory: status not 1"
[[ -z $(ls -A "$dir/sub") ]] || fail "a partial file was left: $(ls -A "$dir/sub")"

# The graphics mode never entered (the terminal picture refuses a pipe): no file at all.
printf 'abc\n' | timeout 120 "$MAZE" --display=terminal --screenshot="$dir/never.png" >"$dir/out" 2>&1
(($? == 1)) || fail "refused mode: status not 1"
grep -q '? 640 x 480 x 16 VGA mode is not available' "$dir/out" || fail "no message: $(cat "$dir/out")"
[[ ! -e $dir/never.png ]] || fail "a screenshot without the graphics mode"
echo PASS
