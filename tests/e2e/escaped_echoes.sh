# What the user gave (an option's value, a font's or a screenshot's path) is echoed on
# standard error with its control characters escaped, as the picture's Seed text shows them:
# no escape sequence reaches the terminal.
source "$(dirname "$0")/lib/scratch.sh"
esc=$'\e]0;owned\a\e[31m'
shown='\x1b]0;owned\x07\x1b[31m'

while IFS='|' read -r name expected_status expected arguments; do
  arguments=${arguments//ESC/$esc}
  printf 'abc\n' | env -u WAYLAND_DISPLAY DISPLAY=:999 timeout 120 "$MAZE" --keys=x "$arguments" \
    >"$dir/texts.out" 2>"$dir/texts.err"
  status=$?
  ((status == expected_status)) || fail "$name: status $status: $(cat -v "$dir/texts.err")"
  ! grep -q $'[\e\a]' "$dir/texts.err" || fail "$name: a control character reached standard error: $(cat -v "$dir/texts.err")"
  grep -qF -- "${expected//SHOWN/$shown}" "$dir/texts.err" || fail "$name: said $(cat -v "$dir/texts.err")"
done <<'CASES'
option value|2|maze: bad value 'SHOWN' for '--display'|--display=ESC
unknown option|2|maze: unknown option '--SHOWN'|--ESC
unexpected argument|2|maze: unexpected argument 'SHOWN'|ESC
font|0|its text font /nowhere/SHOWN.psf cannot be read|--font=/nowhere/ESC.psf
screenshot|1|maze: cannot write the screenshot /nowhere/SHOWN.png: |--screenshot=/nowhere/ESC.png
CASES
echo PASS
