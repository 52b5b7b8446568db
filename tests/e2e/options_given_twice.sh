# An option with a value given twice is a usage error: status 2, the reason on standard error,
# nothing run and no picture written.
set -uo pipefail
MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/fail.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || fail "no scratch folder"

twice=("--screenshot=a.png --screenshot=b.png" "--keys=x --keys=S" "--display=none --memory=5000000 --display=none")
for args in "${twice[@]}"; do
  # shellcheck disable=SC2086 # the options are split on purpose
  printf 'abc\n' | timeout 60 "$MAZE" $args >out 2>err
  status=$?
  ((status == 2)) || fail "$args: status $status, expected 2"
  grep -q "given twice" err || fail "$args: no reason on standard error: $(cat err)"
  [[ ! -s out ]] || fail "$args: the program ran: $(head -c 200 out)"
  [[ ! -e a.png && ! -e b.png ]] || fail "$args: a picture was written"
done
echo PASS
