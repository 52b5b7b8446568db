# Ended while the screenshot is being written, by a signal or by its terminal closing: no file
# is left behind, neither the picture nor a temporary beside it. Changed under it meanwhile:
# the picture lands in the folder first reached, and what is no longer a regular file is not
# replaced. A preloaded fixture holds the write half done until the test is ready.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"
require cc
stall=$E2E_DIR/stalled_write.so
cc -shared -fPIC -o "$stall" "$(dirname "$0")/lib/stalled_write.c" -ldl || fail "cannot build the fixture"
# A sanitizer's runtime would otherwise insist on coming first among the libraries.
export ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

# Waits up to 30 s for the fixture's MARK: the write is then half done and held.
wait_for_mark() { wait_for 30 "the screenshot was never begun ($1)" test -e "$1"; }

printf 'abc\n' >"$E2E_DIR/seed"
for signal in TERM INT HUP; do
  out=$E2E_DIR/$signal && mkdir "$out"
  STALL_MARK=$E2E_DIR/$signal.mark LD_PRELOAD=$stall \
    "$MAZE" --display=none --keys=x --screenshot="$out/shot.png" <"$E2E_DIR/seed" >"$E2E_DIR/$signal.texts" 2>&1 &
  pid=$!
  wait_for_mark "$E2E_DIR/$signal.mark"
  kill -s "$signal" "$pid"
  wait "$pid"
  status=$?
  ((status == 128 + $(kill -l "$signal"))) || fail "SIG$signal during the write: status $status"
  [[ -z $(ls -A "$out") ]] || fail "SIG$signal during the write left: $(ls -A "$out")"
done

# The linked folder swapped for another during the write: the picture lands in the folder
# that the link led to when it was opened, and no temporary stays in either; ended by a
# signal meanwhile, both folders are left empty.
for ending in none TERM; do
  c=$E2E_DIR/swapped-$ending && mkdir -p "$c/first" "$c/second"
  ln -s first "$c/link"
  STALL_MARK=$c/mark STALL_RELEASE=$c/release LD_PRELOAD=$stall \
    "$MAZE" --display=none --keys=x --screenshot="$c/link/shot.png" <"$E2E_DIR/seed" >"$c/texts" 2>&1 &
  pid=$!
  wait_for_mark "$c/mark"
  ln -sfn second "$c/link"
  if [[ $ending == none ]]; then touch "$c/release"; else kill -s "$ending" "$pid"; fi
  wait "$pid"
  status=$?
  if [[ $ending == none ]]; then
    ((status == 0)) || fail "swapped folder: status $status: $(cat "$c/texts")"
    [[ $(ls -A "$c/first") == shot.png ]] || fail "swapped folder: the first holds: $(ls -A "$c/first")"
  else
    ((status == 128 + $(kill -l "$ending"))) || fail "swapped folder, SIG$ending: status $status"
    [[ -z $(ls -A "$c/first") ]] || fail "swapped folder, SIG$ending: left $(ls -A "$c/first")"
  fi
  [[ -z $(ls -A "$c/second") ]] || fail "swapped folder: the second holds: $(ls -A "$c/second")"
done

# A FIFO put in the target's place during the write: it stays a FIFO, and the run says why
# it did not replace it.
c=$E2E_DIR/fifo && mkdir -p "$c/folder"
echo old >"$c/folder/shot.png"
STALL_MARK=$c/mark STALL_RELEASE=$c/release LD_PRELOAD=$stall \
  "$MAZE" --display=none --keys=x --screenshot="$c/folder/shot.png" <"$E2E_DIR/seed" >"$c/texts" 2>&1 &
pid=$!
wait_for_mark "$c/mark"
rm "$c/folder/shot.png" && mkfifo "$c/folder/shot.png"
touch "$c/release"
wait "$pid"
status=$?
((status == 1)) || fail "FIFO in the target's place: status $status"
grep -q "cannot write the screenshot $c/folder/shot.png: .*no longer a regular file" "$c/texts" ||
  fail "FIFO in the target's place: $(cat "$c/texts")"
[[ -p $c/folder/shot.png && $(ls -A "$c/folder") == shot.png ]] ||
  fail "FIFO in the target's place: left $(ls -lA "$c/folder")"

# The terminal goes away while the picture is written after the last key.
out=$E2E_DIR/closed && mkdir "$out"
start_pane 100 30 "cd $out && bash -c 'echo \$\$ >$E2E_DIR/pid; STALL_MARK=$E2E_DIR/closed.mark LD_PRELOAD=$stall exec $MAZE --display=none --keys=x --screenshot=shot.png'"
wait_for_row 6 "Random number seed\\?"
tm send-keys -l abc
tm send-keys Enter
wait_for_mark "$E2E_DIR/closed.mark"
pid=$(cat "$E2E_DIR/pid")
tm kill-server
deadline=$((SECONDS + 30))
while [[ -e /proc/$pid ]]; do
  ((SECONDS < deadline)) || fail "the program outlived its terminal"
  sleep 0.05
done
[[ -z $(ls -A "$out") ]] || fail "the terminal closed during the write left: $(ls -A "$out")"
echo PASS
