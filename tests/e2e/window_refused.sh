#!/usr/bin/env bash
# Without a display, --display=window refuses the graphics mode: the driver's message, status 1.
set -euo pipefail
maze=$(realpath "$1")
source "$(dirname "$0")/lib/desktop.sh"
out=$(mktemp)
trap 'rm -f "$out"' EXIT

status=0
printf 'abc\n' | env -u DISPLAY -u WAYLAND_DISPLAY "$maze" --display=window >"$out" 2>&1 || status=$?
[[ "$status" == "1" ]] || { echo "FAIL: exit status $status, expected 1"; cat "$out"; exit 1; }
grep -qF "? 640 x 480 x 16 VGA mode is not available" "$out" || {
  echo "FAIL: the driver's message is missing:"; cat "$out"; exit 1; }

# A display that cannot be reached is no display either.
status=0
printf 'abc\n' | env -u WAYLAND_DISPLAY DISPLAY=:999 "$maze" --display=window >"$out" 2>&1 || status=$?
[[ "$status" == "1" ]] || { echo "FAIL: unreachable display: exit status $status, expected 1"; cat "$out"; exit 1; }
grep -qF "? 640 x 480 x 16 VGA mode is not available" "$out" || {
  echo "FAIL: unreachable display: the driver's message is missing:"; cat "$out"; exit 1; }
echo "PASS"
