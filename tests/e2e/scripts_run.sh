# scripts/run from another folder: maze-print built beside the program, the build's messages
# on standard error, the program's texts alone on standard output, and a relative path taken
# in the caller's folder.
source "$(dirname "$0")/lib/scratch.sh"

# A copy of what a build of the program reads, without the builds, so that the build made here
# is its own (other tests write into the tree as this one copies it).
mkdir "$dir/src" "$dir/caller"
cp -r "$SOURCE/CMakeLists.txt" "$SOURCE/cmake" "$SOURCE/host" "$SOURCE/src" "$SOURCE/package" "$SOURCE/print" \
  "$SOURCE/debian" "$SOURCE/scripts" "$dir/src/" || fail "cannot copy the sources"

options=(--display=none --seed=abc --keys=x)
(cd "$dir/caller" && timeout 280 "$dir/src/scripts/run" "${options[@]}" --screenshot=shot.png \
  >"$dir/out" 2>"$dir/err")
status=$?
((status == 0)) || fail "scripts/run: status $status: $(tail -5 "$dir/err")"
grep -q "Built target maze$" "$dir/err" || fail "no build messages on standard error: $(cat "$dir/err")"
grep -q "Built target maze-print$" "$dir/err" || fail "maze-print was not built: $(cat "$dir/err")"
"$MAZE" "${options[@]}" >"$dir/expected" 2>&1 || fail "the program itself failed"
cmp -s "$dir/out" "$dir/expected" || fail "standard output is not the program's alone: $(head -c 300 "$dir/out")"
[[ -s $dir/caller/shot.png ]] || fail "the screenshot is not in the caller's folder"
[[ ! -e $dir/src/shot.png ]] || fail "the screenshot landed in the repository"
echo PASS
