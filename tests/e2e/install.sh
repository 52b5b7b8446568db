# An install into a temporary prefix: exactly the two programs, maze's modules, the manual pages,
# desktop entry, AppStream metadata, icons and shell completions; the installed programs run,
# their pages render without a warning, the entry is valid.
# The build folder is the one the binary was built in (every executable lands at its top).
source "$(dirname "$0")/lib/scratch.sh"
BUILD=$(dirname "$MAZE")
require man desktop-file-validate identify
prefix=$dir/prefix

cmake --install "$BUILD" --prefix "$prefix" >"$dir/log" 2>&1 || fail "install: $(cat "$dir/log")"
expected="bin/maze
bin/maze-print
lib/maze/maze_termpic.so
lib/maze/maze_window.so
share/applications/maze.desktop
share/bash-completion/completions/maze
share/fish/vendor_completions.d/maze.fish
share/icons/hicolor/128x128/apps/maze.png
share/icons/hicolor/16x16/apps/maze.png
share/icons/hicolor/24x24/apps/maze.png
share/icons/hicolor/256x256/apps/maze.png
share/icons/hicolor/32x32/apps/maze.png
share/icons/hicolor/48x48/apps/maze.png
share/icons/hicolor/64x64/apps/maze.png
share/icons/hicolor/scalable/apps/maze.svg
share/man/man6/maze-print.6
share/man/man6/maze.6
share/metainfo/org.example.hexmaze.maze.metainfo.xml
share/zsh/vendor-completions/_maze"
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
[[ $installed == "$expected" ]] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed"))"

[[ -x $prefix/bin/maze ]] || fail "the program is not executable"
[[ $("$prefix/bin/maze" --version) == "maze "* ]] || fail "the installed program does not run"
"$prefix/bin/maze" --display=none --seed=abc --keys=x >/dev/null || fail "the installed program's run failed"
# Its modules are found where they are installed: the window's says why it has no display,
# the terminal picture's draws in a terminal (script's).
env -u WAYLAND_DISPLAY DISPLAY=:999 "$prefix/bin/maze" --display=window --seed=abc >/dev/null 2>"$dir/err"
grep -q '^maze: cannot open a window: the display cannot be opened (DISPLAY=:999)' "$dir/err" ||
  fail "the installed window module: $(cat "$dir/err")"
TERM=xterm script -qec "$prefix/bin/maze --display=terminal --seed=abc --keys=x 2>$dir/err" /dev/null >"$dir/typescript" ||
  fail "the installed terminal picture: status $?: $(cat "$dir/err")"
[[ ! -s $dir/err ]] || fail "the installed terminal picture: $(cat "$dir/err")"
grep -q $'\e\[?1049h' "$dir/typescript" || fail "the installed terminal picture showed nothing"

# maze-print, installed beside it, finds nothing missing either.
"$prefix/bin/maze-print" --seed=abc --format=text | grep -q W || fail "the installed maze-print's grid"
"$prefix/bin/maze-print" --seed=abc -o "$dir/plan.pdf" || fail "the installed maze-print's plan"

# The pages, found by their section as a reader looks them up, render without a warning.
page_sections() {
  local name=$1 title=$2 page
  shift 2
  page=$(MANWIDTH=80 man --warnings -E UTF-8 -M "$prefix/share/man" 6 "$name" 2>"$dir/warnings")
  [[ ! -s $dir/warnings ]] || fail "man $name warns: $(cat "$dir/warnings")"
  grep -q "^$title(6)" <<<"$page" || fail "the page of $name is not section 6: $(head -1 <<<"$page")"
  for section in "$@"; do
    grep -qx "$section" <<<"$page" || fail "the page of $name has no $section"
  done
  MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/$name.6" >/dev/null 2>"$dir/warnings"
  [[ ! -s $dir/warnings ]] || fail "man -l $name warns: $(cat "$dir/warnings")"
}
page_sections maze MAZE NAME SYNOPSIS DESCRIPTION KEYS OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES
page_sections maze-print MAZE-PRINT NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT EXAMPLES

entry=$prefix/share/applications/maze.desktop
desktop-file-validate "$entry" >"$dir/validate" 2>&1 || fail "desktop entry: $(cat "$dir/validate")"
[[ ! -s $dir/validate ]] || fail "desktop entry: $(cat "$dir/validate")"
grep -qx 'Exec=maze --display=window' "$entry" || fail "the entry does not start the window"
grep -qx 'Terminal=false' "$entry" || fail "the entry asks for a terminal"
grep -qx 'Icon=maze' "$entry" || fail "the entry's icon is not the installed one"
for size in 16 24 32 48 64 128 256; do
  shape=$(identify -format '%m %w %h' "$prefix/share/icons/hicolor/${size}x${size}/apps/maze.png")
  [[ $shape == "PNG $size $size" ]] || fail "the ${size}x${size} icon is $shape"
done
echo PASS
