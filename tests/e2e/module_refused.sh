# A presenter's module that is not this build's own (another version or interface, no mark,
# truncated, without its entry) is refused with the reason before anything of it is called,
# and the choice falls back as for a missing one: with --display=auto the run goes on
# headless. Each case is a copy of the program with the module beside it.
source "$(dirname "$0")/lib/scratch.sh"
# The leaks of the libraries behind the window (which tries the display) are not ours.
source "$E2E_LIB/lsan.sh"
require identify cc
version=$("$MAZE" --version | cut -d' ' -f2)
interface=$(sed -n 's/^constexpr int MODULE_INTERFACE = \([0-9]*\);$/\1/p' "$SOURCE/host/present/presenter_module.h")
[[ -n $version && -n $interface ]] || fail "no version or interface"
real_module=$(dirname "$MAZE")/maze_window.so

mkdir "$dir/reference"
printf 'abc\n' | timeout 120 "$MAZE" --display=none --keys=x --screenshot="$dir/reference/shot.png" >/dev/null ||
  fail "reference run: status $?"
reference=$(pixels "$dir/reference/shot.png")

stranger() {  # FOLDER, then the compiler's definitions: the fixture as FOLDER/maze_window.so
  local folder=$1
  shift
  cc -shared -fPIC "$@" -o "$folder/maze_window.so" "$E2E_LIB/stranger_module.c" || fail "cannot build the fixture"
}

while IFS='|' read -r name reason; do
  c=$dir/$name && mkdir "$c"
  cp "$MAZE" "$c/maze"
  case $name in
    ours) cp "$real_module" "$c/" ;;
    other-version) stranger "$c" -DSTAMP_VERSION='"0.9.0"' -DSTAMP_INTERFACE="$interface" -DWITH_ENTRY ;;
    other-interface) stranger "$c" -DSTAMP_VERSION="\"$version\"" -DSTAMP_INTERFACE=$((interface + 1)) -DWITH_ENTRY ;;
    unmarked) stranger "$c" -DWITH_ENTRY ;;
    no-entry) stranger "$c" -DSTAMP_VERSION="\"$version\"" -DSTAMP_INTERFACE="$interface" ;;
    truncated-half) head -c $(($(stat -c %s "$real_module") / 2)) "$real_module" >"$c/maze_window.so" ;;
    truncated-early) head -c 8192 "$real_module" >"$c/maze_window.so" ;;
  esac
  reason=${reason//CASE/$c}
  reason=${reason//@VERSION@/$version}
  reason=${reason//@INTERFACE@/$interface}
  reason=${reason//@NEXT@/$((interface + 1))}
  (cd "$c" && printf 'abc\n' | env -u WAYLAND_DISPLAY DISPLAY=:999 MODULE_MARK="$c/mark" timeout 120 \
    ./maze --display=auto --keys=x --screenshot=shot.png >texts.out 2>texts.err)
  status=$?
  ((status == 0)) || fail "$name: status $status: $(cat "$c/texts.err")"
  [[ ! -e $c/mark.called ]] || fail "$name: the module's entry was called"
  [[ $(pixels "$c/shot.png") == "$reference" ]] || fail "$name: the run did not go on headless"
  if [[ -z $reason ]]; then
    grep -q "maze_window.so" "$c/texts.err" && fail "$name: refused: $(cat "$c/texts.err")"
  else
    grep -qxF -- "maze: $reason" "$c/texts.err" || fail "$name: said $(cat "$c/texts.err")"
  fi
done <<'CASES'
ours|
other-version|cannot use CASE/maze_window.so: it is from maze 0.9.0 (interface @INTERFACE@), not @VERSION@ (interface @INTERFACE@)
other-interface|cannot use CASE/maze_window.so: it is from maze @VERSION@ (interface @NEXT@), not @VERSION@ (interface @INTERFACE@)
unmarked|cannot use CASE/maze_window.so: it carries no version of this program
no-entry|CASE/maze_window.so: undefined symbol: maze_open_window
truncated-half|cannot use CASE/maze_window.so: it is truncated
truncated-early|cannot use CASE/maze_window.so: it is truncated
CASES
echo PASS
