# The web page in Debian's Chromium, headless: its pictures equal the native program's
# screenshots index for index, its text screen shows the dialogue, Save gives the same PNG;
# on a phone, in wide windows, from a plain static server and offline. MAZE_CAPTURES=FOLDER
# keeps what the page showed at a phone's size and in a wide window there.
set -uo pipefail
MAZE=$(realpath "$1")
ROOT=$(realpath "$(dirname "$0")/../..")
source "$(dirname "$0")/lib/fail.sh"
require chromium
[[ -d $ROOT/tests/web/node_modules/puppeteer-core ]] || fail "puppeteer-core is not installed (scripts/setup --test)"
dir=$(mktemp -d)
server=""
trap '[[ -n $server ]] && kill "$server"; rm -rf "$dir"' EXIT

"$ROOT/scripts/web" >"$dir/build.log" 2>&1 || fail "the bundle did not build: $(tail -20 "$dir/build.log")"

shoot() {  # seed keys file
  printf '%b\n' "$1" | timeout 120 "$MAZE" --display=none --keys="$2" --screenshot="$3" >/dev/null ||
    fail "native run of '$1' with keys '$2': status $?"
}
shoot abc x "$dir/abc.png"
shoot abc S "$dir/abc-solution.png"
shoot hexagons x "$dir/hexagons.png"
# "été" typed on the page: the PC's characters 130 116 130.
shoot '\x82t\x82' x "$dir/ete.png"
shoot '\x82t\x82' S "$dir/ete-solution.png"

"$ROOT/scripts/serve-web" 0 "$ROOT/build-web/site" >"$dir/server.out" 2>&1 &
server=$!
# The server prints its address once it listens; a busy machine gets 30 s by the clock.
deadline=$((SECONDS + 30))
until [[ -s $dir/server.out ]] || ((SECONDS >= deadline)); do sleep 0.1; done
url=$(head -1 "$dir/server.out")
[[ $url == http://127.0.0.1:* ]] || fail "the server did not start: $(cat "$dir/server.out")"

[[ -z ${MAZE_CAPTURES:-} ]] || mkdir -p "$MAZE_CAPTURES"

cd "$ROOT/tests/web" &&
  CHROMIUM=${CHROMIUM:-$(command -v chromium)} MAZE_PAGE_URL=$url \
    MAZE_SITE=$ROOT/build-web/site MAZE_SHOTS=$dir MAZE_FONT=$ROOT/build-web/web/default8x16.psf \
    timeout 600 node --test page.test.mjs ||
  fail "the page's tests failed"
echo PASS
