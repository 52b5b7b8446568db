# Where the system cannot name the running program (no /proc, as in a chroot or a sandbox; a
# mount namespace of the test's own hides it here), the presenters' modules are never taken
# from the working folder: started by an absolute name the program finds its own folder,
# started by a relative one it looks where it is installed, and a module planted in the
# working folder is never loaded.
source "$(dirname "$0")/lib/scratch.sh"
require identify cc unshare
if (($(id -u) != 0)); then
  echo "SKIP: hiding /proc needs root"
  exit 77
fi

mkdir "$dir/reference" "$dir/here" "$dir/bin"
printf 'abc\n' | timeout 120 "$MAZE" --display=none --keys=x --screenshot="$dir/reference/shot.png" >/dev/null ||
  fail "reference run: status $?"
reference=$(pixels "$dir/reference/shot.png")
for module in window termpic; do
  cc -shared -fPIC -o "$dir/here/maze_$module.so" "$E2E_LIB/stranger_module.c" || fail "cannot build the fixture"
done
cp "$MAZE" "$dir/bin/maze"

while IFS='|' read -r name program said; do
  rm -f "$dir/here/shot.png" "$dir"/mark.*
  (cd "$dir/here" && printf 'abc\n' | env -u WAYLAND_DISPLAY DISPLAY=:999 MODULE_MARK="$dir/mark" timeout 120 \
    unshare -m sh -c 'mount -t tmpfs none /proc && exec "$0" --display=auto --keys=x --screenshot=shot.png' \
    "${program/BUILT/$MAZE}" >"$dir/texts.out" 2>"$dir/texts.err")
  status=$?
  ((status == 0)) || fail "$name: status $status: $(cat "$dir/texts.err")"
  [[ ! -e $dir/mark.loaded ]] || fail "$name: the module in the working folder was loaded"
  [[ $(pixels "$dir/here/shot.png") == "$reference" ]] || fail "$name: no picture"
  if [[ -z $said ]]; then
    [[ ! -s $dir/texts.err ]] || fail "$name: said $(cat "$dir/texts.err")"
  else
    grep -qE -- "$said" "$dir/texts.err" || fail "$name: said $(cat "$dir/texts.err")"
  fi
done <<'CASES'
absolute|BUILT|
relative|../bin/maze|^maze: /.*/maze_window\.so: cannot open shared object file
CASES
echo PASS
