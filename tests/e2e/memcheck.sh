# One whole headless run, seed line to the solution's screenshot, under Valgrind's memcheck:
# no invalid access, no use of an undefined value, no block lost, and the same picture.
source "$(dirname "$0")/lib/scratch.sh"
require valgrind

printf 'abc\n' | "$MAZE" --display=none --keys=S --screenshot="$dir/native.png" >"$dir/native.out" ||
  fail "native run: status $?"
printf 'abc\n' | valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
  --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
  "$MAZE" --display=none --keys=S --screenshot="$dir/checked.png" >"$dir/checked.out" 2>"$dir/memcheck.log"
status=$?
((status == 0)) || fail "memcheck: status $status: $(grep -A12 -m3 -E '(Invalid|uninitialised|lost in)' "$dir/memcheck.log")"
grep -q "ERROR SUMMARY: 0 errors" "$dir/memcheck.log" || fail "memcheck: $(tail -5 "$dir/memcheck.log")"
cmp -s "$dir/native.out" "$dir/checked.out" || fail "memcheck: other texts"
cmp -s "$dir/native.png" "$dir/checked.png" || fail "memcheck: another picture"
echo PASS
