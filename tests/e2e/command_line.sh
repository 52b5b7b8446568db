# The command line as users type it: short flags, values as the next argument, options with a
# value that may not be repeated, and the usage errors, each with its status and message.
source "$(dirname "$0")/lib/scratch.sh"
require identify

# -h and -V are --help and --version, to the byte.
for pair in "-h --help" "-V --version"; do
  read -r short long <<<"$pair"
  "$MAZE" "$short" >"$dir/short" 2>&1 || fail "$short: status $?"
  "$MAZE" "$long" >"$dir/long" 2>&1 || fail "$long: status $?"
  cmp -s "$dir/short" "$dir/long" || fail "$short is not $long"
done
[[ $("$MAZE" -V) =~ ^maze\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "-V says '$("$MAZE" -V)'"
"$MAZE" -h | grep -q '^Usage: maze' || fail "-h gives no usage"

# Every option with a value, once joined by "=" and once as the next argument: the same
# texts and the same picture.
run() {  # name, then the options
  local name=$1
  shift
  timeout 120 "$MAZE" "$@" >"$dir/$name.out" 2>"$dir/$name.err" </dev/null
}
run joined --display=none --picture=symbols --seed=abc --keys=S --memory=0 --screenshot="$dir/joined.png" ||
  fail "joined: status $?: $(cat "$dir/joined.err")"
run spaced --display none --picture symbols --seed abc --keys S --memory 0 --screenshot "$dir/spaced.png" ||
  fail "spaced: status $?: $(cat "$dir/spaced.err")"
cmp -s "$dir/joined.out" "$dir/spaced.out" || fail "the texts differ"
[[ $(pixels "$dir/joined.png") == $(pixels "$dir/spaced.png") ]] ||
  fail "the pictures differ"

# args | the message after "maze: "
wrong=(
  "--screenshot=a.png --screenshot=b.png|option '--screenshot' given twice"
  "--keys=s --keys x|option '--keys' given twice"
  "--seed a --seed=b|option '--seed' given twice"
  "--display=none --memory=0 --display none|option '--display' given twice"
  "--display|option '--display' needs a value"
  "--picture=ascii|bad value 'ascii' for '--picture'"
  "--memory lots|bad value 'lots' for '--memory'"
  "--help=me|option '--help' takes no value"
  "-x|unknown option '-x'"
  "abc|unexpected argument 'abc'"
)
for entry in "${wrong[@]}"; do
  IFS='|' read -r args message <<<"$entry"
  read -ra argv <<<"$args"
  run wrong "${argv[@]}"
  status=$?
  ((status == 2)) || fail "$args: status $status, expected 2"
  [[ ! -s $dir/wrong.out ]] || fail "$args: standard output is not empty"
  [[ $(head -1 "$dir/wrong.err") == "maze: $message" ]] || fail "$args: says '$(head -1 "$dir/wrong.err")'"
  grep -q "^Usage: maze" "$dir/wrong.err" || fail "$args: no usage after the message"
done
[[ ! -e a.png && ! -e b.png ]] || fail "a refused command line wrote a screenshot"
echo PASS
