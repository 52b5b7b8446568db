# A window or terminal picture insisted on and refused: the program's own "?" line, then one
# line on standard error with the real reason; nothing on standard error when auto goes on.
# A window with no desktop at all is refused before the program starts: the reason alone.
source "$(dirname "$0")/lib/scratch.sh"
source "$(dirname "$0")/lib/lsan.sh"  # SDL's video is started

NOT_AVAILABLE='? 640 x 480 x 16 VGA mode is not available'
# environment | display | status | standard error, a whole line (extended regular expression)
cases=(
  "-u DISPLAY -u WAYLAND_DISPLAY|window|at start|maze: cannot open a window: no desktop \(neither DISPLAY nor WAYLAND_DISPLAY is set\)"
  "-u WAYLAND_DISPLAY DISPLAY=:999|window|1|maze: cannot open a window: the display cannot be opened \(DISPLAY=:999\): .+"
  "-u DISPLAY WAYLAND_DISPLAY=nowhere-0|window|1|maze: cannot open a window: the display cannot be opened \(WAYLAND_DISPLAY=nowhere-0\): .+"
  "-u DISPLAY -u WAYLAND_DISPLAY|terminal|1|maze: cannot show the picture in the terminal: standard output is not a terminal"
  "-u DISPLAY -u WAYLAND_DISPLAY|auto|0|"
  "-u WAYLAND_DISPLAY DISPLAY=:999|auto|0|"
  "-u DISPLAY -u WAYLAND_DISPLAY|none|0|"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r environment display want_status want_err <<<"$entry"
  read -ra env_args <<<"$environment"
  env "${env_args[@]}" XDG_RUNTIME_DIR="$dir" timeout 120 "$MAZE" --display="$display" --seed=abc --keys=x \
    >"$dir/out" 2>"$dir/err" </dev/null
  status=$?
  if [[ $want_status == "at start" ]]; then
    ((status == 1)) || fail "$entry: status $status: $(cat "$dir/err")"
    [[ ! -s $dir/out ]] || fail "$entry: the program ran: $(cat "$dir/out")"
    grep -Eqx -- "$want_err" "$dir/err" || fail "$entry: standard error says '$(cat "$dir/err")'"
    continue
  fi
  ((status == want_status)) || fail "$entry: status $status: $(cat "$dir/err")"
  if ((want_status == 1)); then
    [[ $(tail -1 "$dir/out") == "$NOT_AVAILABLE" ]] || fail "$entry: the program's message is missing"
    (($(wc -l <"$dir/err") == 1)) || fail "$entry: not one line on standard error: $(cat "$dir/err")"
    grep -Eqx -- "$want_err" "$dir/err" || fail "$entry: standard error says '$(cat "$dir/err")'"
  else
    [[ ! -s $dir/err ]] || fail "$entry: standard error says '$(cat "$dir/err")'"
  fi
done
echo PASS
