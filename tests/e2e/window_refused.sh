#!/usr/bin/env bash
# Without a desktop, --display=window is refused at the start, before the banner: one line
# with the reason, status 1. With a display named that cannot be reached, it refuses the
# graphics mode: the driver's message, status 1.
set -euo pipefail
maze=$(realpath "$1")
source "$(dirname "$0")/lib/fail.sh"
source "$(dirname "$0")/lib/lsan.sh"  # SDL's video is tried on :999
out=$(mktemp)
trap 'rm -f "$out"' EXIT

status=0
printf 'abc\n' | env -u DISPLAY -u WAYLAND_DISPLAY "$maze" --display=window >"$out" 2>&1 || status=$?
[[ "$status" == "1" ]] || fail "exit status $status, expected 1: $(cat "$out")"
[[ "$(cat "$out")" == "maze: cannot open a window: no desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)" ]] ||
  fail "not refused at the start with its reason alone: $(cat "$out")"

# A display that cannot be reached is no display either.
status=0
printf 'abc\n' | env -u WAYLAND_DISPLAY DISPLAY=:999 "$maze" --display=window >"$out" 2>&1 || status=$?
[[ "$status" == "1" ]] || fail "unreachable display: exit status $status, expected 1: $(cat "$out")"
grep -qF "? 640 x 480 x 16 VGA mode is not available" "$out" ||
  fail "unreachable display: the driver's message is missing: $(cat "$out")"
echo "PASS"
