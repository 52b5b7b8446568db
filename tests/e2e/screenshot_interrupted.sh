# Ended while the screenshot is being written, by a signal or by its terminal closing: no file
# is left behind, neither the picture nor a temporary beside it. A preloaded fixture holds the
# write half done until the test has ended the program.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"
[[ -n $(command -v cc) ]] || fail "cc is not installed (scripts/setup installs g++ and with it cc)"
stall=$E2E_DIR/stalled_write.so
cc -shared -fPIC -o "$stall" "$(dirname "$0")/lib/stalled_write.c" -ldl || fail "cannot build the fixture"
# A sanitizer's runtime would otherwise insist on coming first among the libraries.
export ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

wait_for() {  # FILE: waits up to 30 s for it to exist
  local deadline=$((SECONDS + 30))
  until [[ -e $1 ]]; do
    ((SECONDS < deadline)) || fail "the screenshot was never begun ($1)"
    sleep 0.05
  done
}

printf 'abc\n' >"$E2E_DIR/seed"
for signal in TERM INT HUP; do
  out=$E2E_DIR/$signal && mkdir "$out"
  STALL_MARK=$E2E_DIR/$signal.mark LD_PRELOAD=$stall \
    "$MAZE" --display=none --keys=x --screenshot="$out/shot.png" <"$E2E_DIR/seed" >"$E2E_DIR/$signal.texts" 2>&1 &
  pid=$!
  wait_for "$E2E_DIR/$signal.mark"
  kill -s "$signal" "$pid"
  wait "$pid"
  status=$?
  ((status == 128 + $(kill -l "$signal"))) || fail "SIG$signal during the write: status $status"
  [[ -z $(ls -A "$out") ]] || fail "SIG$signal during the write left: $(ls -A "$out")"
done

# The terminal goes away while the picture is written after the last key.
out=$E2E_DIR/closed && mkdir "$out"
start_pane 100 30 "cd $out && bash -c 'echo \$\$ >$E2E_DIR/pid; STALL_MARK=$E2E_DIR/closed.mark LD_PRELOAD=$stall exec $MAZE --display=none --keys=x --screenshot=shot.png'"
wait_for_row 6 "Random number seed\\?"
tm send-keys -l abc
tm send-keys Enter
wait_for "$E2E_DIR/closed.mark"
pid=$(cat "$E2E_DIR/pid")
tm kill-server
deadline=$((SECONDS + 30))
while [[ -e /proc/$pid ]]; do
  ((SECONDS < deadline)) || fail "the program outlived its terminal"
  sleep 0.05
done
[[ -z $(ls -A "$out") ]] || fail "the terminal closed during the write left: $(ls -A "$out")"
echo PASS
