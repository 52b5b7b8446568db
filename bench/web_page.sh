#!/usr/bin/env bash
# Enter to the complete picture in the web page (headless Chromium, the page's own timestamps)
# against the native program's headless run of the same seed (the whole process, start to end,
# an upper bound of its stages), measured in the same run, each the median of RUNS.
# Usage: bench/web_page.sh [BUILD_DIR [SEED [RUNS]]]   (build, abc, 7). Goal: the page within
# 2 x the native run. Builds the bundle (scripts/web); needs scripts/setup --test's browser.
# The first page of a fresh browser runs the stages as first compiled (the browser's baseline
# tier: a stage called once, however long its loops, never gets its optimised code), the later
# ones from the browser's cache of optimised code: both are given. MAZE_JS_FLAGS passes flags to
# the browser's JavaScript engine, e.g. --no-wasm-dynamic-tiering (optimised code from the start).
set -euo pipefail
build=${1:-build}
seed=${2:-abc}
runs=${3:-7}
root=$(realpath "$(dirname "$0")/..")
maze=$(realpath "$build/maze")
work=$(mktemp -d)
server=""
trap '[[ -n $server ]] && kill "$server"; rm -rf "$work"' EXIT

"$root/scripts/web" >"$work/build.log" 2>&1 || { tail -20 "$work/build.log"; exit 1; }
"$root/scripts/serve-web" 0 "$root/build-web/site" >"$work/server.out" &
server=$!
deadline=$((SECONDS + 30))
until [[ -s $work/server.out ]] || ((SECONDS >= deadline)); do sleep 0.1; done
url=$(head -1 "$work/server.out")

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for ((run = 0; run < runs; run++)); do
  start=$(date +%s%N)
  printf '%s\n' "$seed" | "$maze" --display=none --keys=x >/dev/null
  echo "$((($(date +%s%N) - start) / 1000))" | awk '{ printf "%.1f\n", $1 / 1000 }'
done >"$work/native.txt"
# What the browser keeps in a home folder stays in the run's own.
mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
  node "$root/bench/web_page.mjs" "$url" "$seed" "$runs" >"$work/page.txt"

native=$(median <"$work/native.txt")
first=$(head -1 "$work/page.txt")
page=$(tail -n +2 "$work/page.txt" | median)
gzipped=$(cat "$root"/build-web/site/maze.{js,wasm,worker.js} | gzip -9 | wc -c)
ratio() { awk -v p="$1" -v n="$native" 'BEGIN { printf "%.2f", p / n }'; }
echo "seed \"$seed\": the native headless run $native ms (median of $runs); the page's Enter to picture:" \
  "first page $first ms (ratio $(ratio "$first")), later pages $page ms (median, ratio $(ratio "$page"); goal 2.00)"
echo "the page's runs: $(tr '\n' ' ' <"$work/page.txt")ms; native: $(tr '\n' ' ' <"$work/native.txt")ms"
echo "the bundle (maze.js, maze.wasm, maze.worker.js) gzipped: $gzipped bytes (goal under 1 MB)"
