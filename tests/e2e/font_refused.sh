# A --font that is no 8 x 16 PSF font, or more than any such font could be, or not a regular
# file, is refused at once with what was found, in little memory, and the window's choice
# falls back as for a missing font: with --display=auto the run goes on headless and its
# screenshot is the picture. The display named (DISPLAY=:999) is never reached: the font is
# read first.
source "$(dirname "$0")/lib/scratch.sh"
# The leaks of the libraries behind the window (which tries the display) are not ours.
source "$E2E_LIB/lsan.sh"
require identify gzip mkfifo
[[ -x /usr/bin/time ]] || fail "GNU time is not installed (scripts/setup --test installs time)"
# Peak memory allowed for one run, in kilobytes: the program's own needs and the sanitizers'.
MOST_KILOBYTES=300000

# A PSF2 header: its size, the glyph count, the bytes per glyph, the height and the width;
# then 256 glyphs of 16 bytes.
psf2() {
  local field
  printf '\x72\xb5\x4a\x86'
  for field in 0 "$1" 0 "$2" "$3" "$4" "$5"; do
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((field & 255)) $((field >> 8 & 255)) 0 0)"
  done
  head -c $((256 * 16)) /dev/zero
}
psf2 32 256 20 16 8 >"$dir/wide-glyphs.psf"
psf2 16 256 16 16 8 >"$dir/short-header.psf"
psf2 32 256 16 16 8 >"$dir/good.psf"
# More than a gigabyte once inflated, a few hundred kilobytes as it is: one member repeated.
head -c $((1 << 20)) /dev/zero | gzip -9 >"$dir/member.gz"
for ((i = 0; i < 1100; i++)); do cat "$dir/member.gz"; done >"$dir/bomb.psf.gz"
mkfifo "$dir/fifo.psf"
# A device node needs root: without it that case alone is left out, and the test says so.
if (($(id -u) == 0)); then
  mknod "$dir/zero.psf" c 1 5 || fail "cannot make a device node"
fi

# A good font is taken (the window then cannot reach its display); the reference picture.
run() {  # FONT: runs with it; texts in $dir/texts.out and texts.err, peak memory in memory
  rm -f "$dir/shot.png"
  printf 'abc\n' | env -u WAYLAND_DISPLAY DISPLAY=:999 timeout 60 /usr/bin/time -f %M -o "$dir/memory" \
    "$MAZE" --display=auto --font="$1" --keys=x --screenshot="$dir/shot.png" >"$dir/texts.out" 2>"$dir/texts.err"
}
run "$dir/good.psf" || fail "good font: status $?: $(cat "$dir/texts.err")"
grep -q "its text font" "$dir/texts.err" && fail "good font refused: $(cat "$dir/texts.err")"
reference=$(pixels "$dir/shot.png")

while IFS='|' read -r font reason; do
  [[ $font == zero.psf && ! -e $dir/zero.psf ]] && continue
  run "$dir/$font"
  status=$?
  ((status == 0)) || fail "$font: status $status: $(cat "$dir/texts.err")"
  expected="maze: no window: its text font $dir/$font cannot be read ($reason): choose an 8 x 16 PC console font in PSF"
  grep -qxF -- "$expected" "$dir/texts.err" || fail "$font: said $(cat "$dir/texts.err")"
  [[ $(pixels "$dir/shot.png") == "$reference" ]] || fail "$font: the run did not go on headless"
  (($(tail -1 "$dir/memory") < MOST_KILOBYTES)) || fail "$font: $(tail -1 "$dir/memory") kB at the peak"
done <<'CASES'
wide-glyphs.psf|its glyphs take 20 bytes each, not 16
short-header.psf|its header is 16 bytes, shorter than PSF's 32
bomb.psf.gz|it holds more than 1048576 bytes, more than any 8 x 16 PSF font
fifo.psf|not a regular file
zero.psf|not a regular file
CASES
if [[ ! -e $dir/zero.psf ]]; then
  echo "SKIP: the device node's case needs root; the others passed"
  exit 77
fi
echo PASS
