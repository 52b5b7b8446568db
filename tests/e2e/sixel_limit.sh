# Sixels on a terminal that says how large an image it shows: the picture is kept within its
# answer, in halves with a gap between, and xterm's default 1000 x 1000 is kept when the answer
# comes too late or not at all. The answer is never a key: the S typed after it still draws the
# solution (the screenshot shows it), and the x after that ends the run.
source "$(dirname "$0")/lib/scratch.sh"
require cc identify

terminal=$dir/sixel_terminal
cc -o "$terminal" "$E2E_LIB/sixel_terminal.c" || fail "cannot build the fake terminal"

printf 'abc\n' | "$MAZE" --display=none --keys=S --screenshot=solution.png >/dev/null ||
  fail "no headless solution"

# answer | its halves' gap in ms | the size of every image: 160 x 50 cells of 10 x 20 pixels,
# less a spare row, make a box of 1310 x 980
cases=(
  "400;300|20|400 299"
  "4000;3000|0|1310 980"
  "400;300|1500|1000 748"
  "-|0|1000 748"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r answer gap size <<<"$entry"
  what="answer '$answer' in halves $gap ms apart"
  rm -f shot.png
  "$terminal" "$answer" "$gap" sx -- env -u TMUX -u DISPLAY -u WAYLAND_DISPLAY TERM=xterm \
    LC_ALL=C.UTF-8 "$MAZE" --display=terminal --picture=sixels --seed=abc --screenshot=shot.png \
    >report 2>err || fail "$what: the fake terminal failed: $(cat err)"
  grep -qx 'status 0' report || fail "$what: $(grep status report)"
  grep -qx 'asked 1' report || fail "$what: asked $(grep asked report)"
  grep -q '^image' report || fail "$what: no sixel image"
  others=$(grep '^image' report | grep -vx "image $size")
  [[ -z $others ]] || fail "$what: images of other sizes than $size: $(echo "$others" | sort -u)"
  [[ $(pixels shot.png) == $(pixels solution.png) ]] ||
    fail "$what: the screenshot is not the solution's: the answer was taken as a key"
done
echo PASS
