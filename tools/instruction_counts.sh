#!/usr/bin/env bash
# Instructions of a headless run, counted by callgrind: the whole run and the program's stages.
# Usage: tools/instruction_counts.sh [BUILD_DIR [LINE...]]
#   BUILD_DIR defaults to build; the lines default to the empty line and "00010765", the
#   slowest line known (5,925 attempts). Each run is `printf 'LINE\n' | maze --display=none
#   --keys=x`; callgrind (valgrind, from scripts/setup --test) counts every thread's
#   instructions, so the counts are the same from run to run on one machine. A stage's count
#   is every instruction run while its function is on the stack (callgrind's
#   --toggle-collect), so that code inlined into it from another file counts with it.
# Goals: 240 M for the empty line, 420 M for "00010765", printed beside their totals. Where
# the goals of 350 M and 800 M were set: 807 M and 1,971 M; with the inline bus, the flat
# attempt loop and the one-operation spinner step: 414 M and 802 M; with the cheaper scan
# fill, pixel path, shading and height field after that: 345.0 M and 731.6 M, where the
# present goals were set.
set -euo pipefail
build=${1:-build}
shift || true
lines=("$@")
((${#lines[@]})) || lines=("" "00010765")
maze="$build/maze"
[[ -x $maze ]] || { echo "no $maze: build first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is missing: scripts/setup --test" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The goal for a line, in millions, where it has one.
goal_of() {
  case $1 in
    "") echo 240 ;;
    00010765) echo 420 ;;
  esac
}

# The stages as run_program calls them, with the spinner's share across all of them.
stages=(generate_maze build_mesh shade_mesh project_mesh sort_quads spin paint_quads)

millions() { awk -v n="${1//,/}" 'BEGIN { printf "%.1f M", n / 1e6 }'; }

# The instructions of one run of the line; with a function given, only those run while it is
# on the stack: its own, its callees' and whatever the compiler inlined into it, from
# whichever file that came.
count_of() {
  local line=$1 function=${2:-}
  local out="$work/callgrind.out"
  printf '%s\n' "$line" |
    valgrind --tool=callgrind --callgrind-out-file="$out" ${function:+"--toggle-collect=$function(*"} \
      "$maze" --display=none --keys=x >/dev/null 2>"$work/valgrind.err" ||
    { cat "$work/valgrind.err" >&2; exit 1; }
  callgrind_annotate "$out" | awk '/PROGRAM TOTALS/ && !seen++ { gsub(",", "", $1); print $1 }'
}

for line in "${lines[@]}"; do
  total=$(count_of "$line")
  goal=$(goal_of "$line")
  printf 'line "%s": %s instructions%s\n' "$line" "$(millions "$total")" "${goal:+ (goal $goal M)}"
  for stage in "${stages[@]}"; do
    printf '  %-14s %s\n' "$stage" "$(millions "$(count_of "$line" "$stage")")"
  done
done
