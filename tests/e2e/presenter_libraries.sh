# The window's and the terminal picture's libraries (SDL2, chafa) are loaded only by a run
# that shows the screen there: never for --version, a headless run or a refused picture.
set -uo pipefail
MAZE=$(realpath "$1")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
source "$(dirname "$0")/lib/fail.sh"

# Runs the rest of the arguments with the dynamic loader's list of the libraries it loads
# going to $WORK/libs, and prints which of SDL2 and chafa were among them.
presenter_libraries() {
  rm -f "$WORK"/libs.*
  LD_DEBUG=libs LD_DEBUG_OUTPUT="$WORK/libs" "$@" >/dev/null 2>&1
  cat "$WORK"/libs.* | grep -oE 'calling init: [^ ]*lib(SDL2|chafa)[^ ]*' | grep -oE 'SDL2|chafa' |
    sort -u | tr '\n' ' '
}

printf 'abc\n' >"$WORK/seed"
loaded=$(presenter_libraries "$MAZE" --version)
[[ -z $loaded ]] || fail "--version loads $loaded"
loaded=$(presenter_libraries "$MAZE" --display=none --keys=x <"$WORK/seed")
[[ -z $loaded ]] || fail "a headless run loads $loaded"
# Neither a desktop nor a terminal: the window and the picture are refused, headless is left.
loaded=$(presenter_libraries env -u DISPLAY -u WAYLAND_DISPLAY "$MAZE" --keys=x <"$WORK/seed")
[[ -z $loaded ]] || fail "a run with neither a desktop nor a terminal loads $loaded"
loaded=$(presenter_libraries env -u DISPLAY -u WAYLAND_DISPLAY "$MAZE" --display=terminal <"$WORK/seed")
[[ -z $loaded ]] || fail "a refused terminal picture loads $loaded"

# On a terminal (a pseudo-terminal of script's), the picture loads chafa, and only chafa.
loaded=$(presenter_libraries script -qec "env -u DISPLAY -u WAYLAND_DISPLAY TERM=xterm-256color \
  $MAZE --display=terminal --keys=x" /dev/null <"$WORK/seed")
[[ $loaded == "chafa " ]] || fail "the terminal picture loads '$loaded', not chafa alone"
echo "PASS"
