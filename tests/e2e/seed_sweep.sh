# A thousand seed lines, each run headless twice (the relief, then with "S" the solution), in
# parallel: every run ends with status 0, the relief uses colours 0 to 14 only, and the
# solution adds colour 15 and nothing else.
source "$(dirname "$0")/lib/scratch.sh"
require c++ pkg-config
SEED_LINES=1000
c++ -std=c++20 -O1 -o "$dir/solution_colours" "$E2E_LIB/solution_colours.cpp" -I"$E2E_LIB/../.." \
  $(pkg-config --cflags --libs libpng) || fail "cannot build the checker"

# The lines: 0 to 12 characters from letters, digits, punctuation, space and bytes above 127,
# the same every time.
RANDOM=14
characters=('a' 'Z' 'q' '0' '7' ' ' '~' '.' '\' '%' $'\t' $'\xc3' $'\xbc' $'\xff' $'\x80' 'S')
for ((i = 0; i < SEED_LINES; i++)); do
  line=""
  for ((c = 0; c < i % 13; c++)); do line+=${characters[RANDOM % ${#characters[@]}]}; done
  printf '%s\n' "$line" >"$dir/$i.seed"
done

# One line's two runs; a failed run is named in the line's .failed file.
sweep_one() {
  local i=$1 keys picture
  for keys in x S; do
    picture=$dir/$i.$keys.png
    timeout 300 "$MAZE" --display=none --keys="$keys" --screenshot="$picture" <"$dir/$i.seed" \
      >"$dir/$i.$keys.out" 2>&1 || echo "line $i ($(od -An -c "$dir/$i.seed" | tr -s ' ')): keys $keys, status $?" >"$dir/$i.failed"
  done
}
export -f sweep_one
export MAZE dir
seq 0 $((SEED_LINES - 1)) | xargs -P "$(nproc)" -I{} bash -c 'sweep_one {}'
failed=$(find "$dir" -name '*.failed' -exec cat {} + | head -5)
[[ -z $failed ]] || fail "runs failed: $failed"

pairs=()
for ((i = 0; i < SEED_LINES; i++)); do pairs+=("$dir/$i.x.png" "$dir/$i.S.png"); done
wrong=$("$dir/solution_colours" "${pairs[@]}") || fail "pictures: $(head -5 <<<"$wrong")"
echo PASS
