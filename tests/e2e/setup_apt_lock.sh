# scripts/setup while another package manager holds apt's lock: it waits and tries again,
# and past its wait it gives up saying why. apt-get, dpkg-query and sudo are stand-ins on
# PATH that hold their lock for a given number of tries; the machine's packages are never asked.
source "$(dirname "$0")/lib/scratch.sh"
SETUP=$SOURCE/scripts/setup

mkdir "$dir/bin"
cat >"$dir/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
# Refuses with apt's lock message while tries are left, else succeeds (or fails otherwise).
echo "$*" >>"$FAKE_DIR/calls"
left=$(cat "$FAKE_DIR/locked_tries")
if ((left > 0)); then
  echo $((left - 1)) >"$FAKE_DIR/locked_tries"
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
  echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
  exit 100
fi
if [[ -n ${FAKE_ERROR:-} ]]; then
  echo "E: $FAKE_ERROR" >&2
  exit 100
fi
FAKE
printf '#!/bin/sh\nexit 1\n' >"$dir/bin/dpkg-query"  # nothing is installed
printf '#!/bin/sh\nexec "$@"\n' >"$dir/bin/sudo"
chmod +x "$dir/bin/"*

# locked tries | wait (s) | other error | status | standard error says | apt-get's calls, in order
cases=(
  "2|30||0|waiting up to 30 s|update update update install"
  "1000|3||1|gave up after waiting 3 s.*|update( update)*"
  "1000|3||1|held by process 4242 \\(unattended-upgr\\)|update( update)*"
  "0|30|Unable to locate package g++|1|Unable to locate package g\\+\\+|update"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r tries wait error want_status want_said want_calls <<<"$entry"
  echo "$tries" >"$dir/locked_tries"
  : >"$dir/calls"
  FAKE_DIR=$dir FAKE_ERROR=$error MAZE_APT_LOCK_WAIT=$wait PATH="$dir/bin:$PATH" \
    timeout 60 bash "$SETUP" >"$dir/out" 2>"$dir/err"
  status=$?
  ((status == want_status)) || fail "$entry: status $status: $(cat "$dir/err")"
  grep -Eq -- "$want_said" "$dir/err" || fail "$entry: standard error does not say /$want_said/: $(cat "$dir/err")"
  calls=$(cut -d' ' -f1 "$dir/calls" | paste -sd' ')
  [[ $calls =~ ^($want_calls)$ ]] || fail "$entry: apt-get was called as: $calls"
done
echo PASS
