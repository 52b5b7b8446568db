# The spinner's last character after whole runs in a real terminal, against how often it turned.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"

# It turns once per maze attempt, once per mesh row in each of the three mesh stages and once
# per pass of the depth sort, and shows "|/-\" in turn, "/" first: after n turns the
# character at n modulo 4. It stays at the start of the row below the seed line, row 7.
SPIN_CHARS='|/-\'
MESH_AND_SORT_TURNS=$((3 * 320 + 228479))
#     seed        attempts  last character
cases=(
  ""          291  '-'
  "7"         421  '|'
  "12"        519  '-'
  "12345678"  225  '|'
  "seed"      703  '-'
  "hello"     100  '\'
  "xyz"      2708  '\'
  "Maze"      105  '|'
  "xy"        825  '|'
  "abc"        65  '|'
)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
  seed=${cases[i]} attempts=${cases[i + 1]} last=${cases[i + 2]}
  turns=$((attempts + MESH_AND_SORT_TURNS))
  [[ ${SPIN_CHARS:turns % 4:1} == "$last" ]] || fail "seed '$seed': the table's $turns turns do not end on '$last'"
  start_pane 100 30 "$MAZE --display=none --keys=x"
  wait_for_row 6 "Random number seed\\?"
  tm send-keys -l -- "$seed"
  tm send-keys Enter
  wait_until_finished 240
  [[ $(exit_status) == 0 ]] || fail "seed '$seed': exit status $(exit_status)"
  [[ $(row 7) == "$last" ]] || fail "seed '$seed': after $turns turns row 7 is '$(row 7)', not '$last'"
  echo "seed '$seed': $turns turns, '$last'"
  end_pane
done
echo PASS
