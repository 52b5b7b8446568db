# maze-print from pipes and files: the seed as maze takes it, each format readable by the
# tools that read it, the plan's 538 walls, the answer page, the errors, the output's rules,
# the README's pictures.
source "$(dirname "$0")/lib/scratch.sh"
PRINT=$(dirname "$MAZE")/maze-print
require xmllint rsvg-convert pdfinfo pdftoppm identify script

grid() { "$PRINT" --format=text "$@" || fail "maze-print $*: status $?"; }

# The seed: --seed is the line typed, UTF-8 becoming the PC's characters; standard input's
# first line is bytes, ended by LF or CR LF; no line is the empty line.
[[ $(grid --seed=abc) == "$(printf 'abc\nmore\n' | grid)" ]] || fail "--seed and a piped line differ"
[[ $(grid --seed=abc) == "$(printf 'abc\r\n' | grid)" ]] || fail "a CR LF line differs"
[[ $(grid --seed=abc) == "$(printf 'abc' | grid)" ]] || fail "a line without its end differs"
[[ $(grid --seed=) == "$(grid </dev/null)" ]] || fail "no input is not the empty line"
[[ $(grid --seed=abc) != "$(grid --seed=abd)" ]] || fail "two seeds give one maze"
# "é" is 0x82 on the PC: 130, digit 0, as "2" (50) is; 0xC3 0xA9 piped are two characters.
[[ $(LC_ALL=C.UTF-8 grid --seed=é) == "$(printf '\x82\n' | grid)" ]] || fail "--seed=é is not the PC's é"
[[ $(LC_ALL=C.UTF-8 grid --seed=é) == "$(grid --seed=2)" ]] || fail "é does not count as code 130"
[[ $(printf '\xc3\xa9\n' | grid) != "$(LC_ALL=C.UTF-8 grid --seed=é)" ]] || fail "piped bytes were taken as UTF-8"

# The grid: 53 lines of 79 bytes, nothing on standard error, no dialogue or spinner anywhere.
grid --seed=abc --solution >"$dir/grid.txt" 2>"$dir/err"
[[ ! -s $dir/err ]] || fail "standard error: $(cat "$dir/err")"
[[ $(wc -l <"$dir/grid.txt") == 53 && $(awk 'length != 79' "$dir/grid.txt" | wc -l) == 0 ]] ||
  fail "the grid is not 53 lines of 79"
grep -q S "$dir/grid.txt" || fail "--solution left no S"
grep -q S <(grid --seed=abc) && fail "S without --solution"
[[ $(tr -d 'WS \n' <"$dir/grid.txt" | wc -c) == 0 ]] || fail "the grid holds other bytes"

# On a terminal too: nothing but what was asked for, no dialogue, spinner or escape sequence.
TERM=xterm script -qec "$PRINT --seed=abc -o $dir/quiet.pdf" /dev/null >"$dir/typescript" || fail "on a terminal: status $?"
[[ ! -s $dir/typescript ]] || fail "the terminal got: $(od -c "$dir/typescript" | head -3)"
TERM=xterm script -qec "$PRINT --seed=abc" /dev/null | tr -d '\r' >"$dir/typescript"
cmp -s "$dir/typescript" <(grid --seed=abc) || fail "the terminal got more than the grid"

# SVG: parses, renders, and its black stroke has one segment per closed wall: of the 777
# sides of the honeycomb's 238 cells, a perfect maze opens 237 and the entrance and exit 2.
for seed in abc 00010765; do
  "$PRINT" --seed=$seed -o "$dir/plan.svg" >"$dir/out" 2>&1 || fail "svg: status $?"
  [[ ! -s $dir/out ]] || fail "a run into a file said: $(cat "$dir/out")"
  xmllint --noout "$dir/plan.svg" || fail "the svg does not parse"
  walls=$(xmllint --xpath 'string(//*[local-name()="path"][contains(@style,"stroke:rgb(0%,0%,0%)")]/@d)' "$dir/plan.svg" | grep -o M | wc -l)
  [[ $walls == 538 ]] || fail "seed $seed: $walls walls in the svg"
done
# The default paper, A4, under a locale that names none, whatever the caller's own.
LC_ALL=C.UTF-8 "$PRINT" --seed=abc --solution -o "$dir/answer.svg" || fail "svg with the solution: status $?"
grep -q 'stroke:rgb(85%,0%,0%)' "$dir/answer.svg" || fail "the svg's solution is not red"
rsvg-convert -o "$dir/answer.png" "$dir/answer.svg" || fail "rsvg-convert cannot render the svg"
# A4 at rsvg-convert's 96 dpi, the title escaped as the screenshot's Seed text.
[[ $(identify -format '%w %h' "$dir/answer.png") == "794 1123" ]] || fail "the page is $(identify -format '%w %h' "$dir/answer.png")"
printf 'a\\b\x82\n' | "$PRINT" --format=svg >"$dir/escaped.svg"
xmllint --noout "$dir/escaped.svg" || fail "an escaped title breaks the svg"

# PDF: one page, or the maze and its answer page; letter where the locale is American.
"$PRINT" --seed=abc -o "$dir/plan.pdf" || fail "pdf: status $?"
[[ $(pdfinfo "$dir/plan.pdf" | awk '/^Pages:/ {print $2}') == 1 ]] || fail "the plan has not one page"
LC_ALL= LC_PAPER= LANG=en_US.UTF-8 "$PRINT" --seed=abc --solution -o "$dir/answer.pdf" || fail "pdf with the solution: status $?"
[[ $(pdfinfo "$dir/answer.pdf" | awk '/^Pages:/ {print $2}') == 2 ]] || fail "the answer is not on a second page"
pdfinfo "$dir/answer.pdf" | grep -q 'Page size: *612 x 792' || fail "the locale's letter paper was not used"
"$PRINT" --seed=abc --paper=a4 -o "$dir/a4.pdf" && pdfinfo "$dir/a4.pdf" | grep -q '(A4)' || fail "--paper=a4"
pdftoppm -r 20 -png "$dir/answer.pdf" "$dir/page" || fail "pdftoppm cannot render the pdf"
# Page 1 has no red, page 2 has.
red() { convert "$1" -fx '(r > 0.6 && g < 0.3) ? 1 : 0' -format '%[fx:mean > 0]' info:; }
[[ $(red "$dir/page-1.png") == 0 && $(red "$dir/page-2.png") == 1 ]] || fail "the red path is not on page 2 alone"
"$PRINT" --seed=abc --relief --format=pdf >"$dir/relief.pdf" || fail "relief pdf: status $?"
[[ $(pdfinfo "$dir/relief.pdf" | awk '/^Pages:/ {print $2}') == 1 ]] || fail "the relief has not one page"

# PNG: the plan at A4 300 dpi unless --size says; the relief at four times the screen.
"$PRINT" --seed=abc -o "$dir/plan.png" || fail "png: status $?"
[[ $(identify -format '%m %w %h' "$dir/plan.png") == "PNG 2480 3508" ]] || fail "the plan png is $(identify -format '%w %h' "$dir/plan.png")"
"$PRINT" --seed=abc --relief --size=320x200 --format=png >"$dir/relief.png" || fail "relief png: status $?"
[[ $(identify -format '%w %h' "$dir/relief.png") == "320 200" ]] || fail "--size was not kept"

# Wrong command lines: one line on standard error, status 2, no file.
bad=(
  "--format=gif"
  "--size=0x100 -o $dir/bad.png"
  "--size=16385x100 -o $dir/bad.png"
  "--size=100 -o $dir/bad.png"
  "--size=100x100 -o $dir/bad.svg"
  "-o $dir/bad.bmp"
  "--relief --format=text"
  "--paper=a3 -o $dir/bad.pdf"
  "--paper=a4 -o $dir/bad.png"
  "--seed=a --seed=b"
  "--solution=1"
  "--colour"
  "stray"
)
for args in "${bad[@]}"; do
  # shellcheck disable=SC2086
  "$PRINT" $args >"$dir/out" 2>"$dir/err" </dev/null
  status=$?
  [[ $status == 2 ]] || fail "'$args': status $status"
  [[ $(wc -l <"$dir/err") == 1 && $(cat "$dir/err") == "maze-print: "* ]] || fail "'$args' says: $(cat "$dir/err")"
  [[ ! -s $dir/out ]] || fail "'$args' wrote to standard output"
  ls "$dir"/bad.* >/dev/null 2>&1 && fail "'$args' left a file"
done

# An output that cannot be written: one line, status 1.
"$PRINT" --seed=abc -o "$dir/no/such/folder/plan.svg" 2>"$dir/err"
[[ $? == 1 && $(wc -l <"$dir/err") == 1 ]] || fail "an unwritable output: $(cat "$dir/err")"
# Written in place into a FIFO, as a redirection would.
mkfifo "$dir/fifo"
cat "$dir/fifo" >"$dir/from_fifo.txt" &
"$PRINT" --seed=abc --format=text -o "$dir/fifo" || fail "a FIFO: status $?"
wait
[[ $(cat "$dir/from_fifo.txt") == "$(grid --seed=abc)" ]] || fail "the FIFO got something else"

# The README's pictures are the ones its commands make; the title's font is the machine's, so
# a few pixels may differ.
for page in plan answer; do
  grep -q "(docs/$page.png)" "$SOURCE/README.md" || fail "the README does not show docs/$page.png"
done
grep -qF 'build/maze-print --seed=abc --size=620x877 -o docs/plan.png' "$SOURCE/README.md" &&
  grep -qF -- '--solution -o docs/answer.png' "$SOURCE/README.md" || fail "the README does not say how its pictures are made"
"$PRINT" --seed=abc --size=620x877 -o "$dir/readme_plan.png" &&
  "$PRINT" --seed=abc --size=620x877 --solution -o "$dir/readme_answer.png" || fail "the README's commands failed"
for page in plan answer; do
  differing=$(compare -metric AE -fuzz 20% "$SOURCE/docs/$page.png" "$dir/readme_$page.png" null: 2>&1)
  ((differing < 2000)) || fail "docs/$page.png is not what the README's command makes: $differing pixels differ"
done

[[ $("$PRINT" --version) == "maze-print "* ]] || fail "--version"
"$PRINT" --help | grep -q '^Usage: maze-print' || fail "--help"
echo PASS
