# --help, the manual page and the README's Options section name the same options, maze-print's
# too, and the licence the README names is there.
source "$(dirname "$0")/lib/scratch.sh"
source "$(dirname "$0")/lib/options.sh"
require man

help=$("$MAZE" --help | options_in)
page=$(MANWIDTH=200 man -E ascii -l "$SOURCE/package/maze.6" 2>/dev/null | options_in)
readme=$(sed -n '/^## Options/,/^## /p' "$SOURCE/README.md" | options_in)
for option in -h -V --help --version --display --seed; do
  grep -qx -- "$option" <<<"$help" || fail "--help does not name $option"
done
[[ $page == "$help" ]] || fail "the manual page and --help differ: $(diff <(echo "$help") <(echo "$page"))"
[[ $readme == "$help" ]] || fail "the README and --help differ: $(diff <(echo "$help") <(echo "$readme"))"

# maze-print's likewise: its --help, its page and its README section.
PRINT=$(dirname "$MAZE")/maze-print
help=$("$PRINT" --help | options_in)
page=$(MANWIDTH=200 man -E ascii -l "$SOURCE/package/maze-print.6" 2>/dev/null | options_in)
readme=$(sed -n '/^## Printing the maze/,/^## /p' "$SOURCE/README.md" | options_in)
[[ $page == "$help" ]] || fail "maze-print's page and --help differ: $(diff <(echo "$help") <(echo "$page"))"
[[ $readme == "$help" ]] || fail "the README and maze-print --help differ: $(diff <(echo "$help") <(echo "$readme"))"

grep -q '^MIT License$' "$SOURCE/LICENSE" || fail "LICENSE is not the MIT licence"
copyright=$(grep -o 'Copyright (c) [0-9]* [^.]*' "$SOURCE/LICENSE")
grep -qF "$copyright" "$SOURCE/README.md" || fail "the README has no copyright line like LICENSE's ($copyright)"
echo PASS
