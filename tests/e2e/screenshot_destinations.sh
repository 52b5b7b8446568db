# Where --screenshot writes: a device, a FIFO or a pipe in place, as a redirection would; a
# link's target replaced in its own folder, keeping its mode and owner; any name the folder
# takes; standard output; the size limit a write error. Each case in a folder of its own.
source "$(dirname "$0")/lib/scratch.sh"
require identify
if (($(id -u) != 0)); then
  echo "SKIP: device nodes and other owners need root"
  exit 77
fi

# Runs the seed line "abc" headless in FOLDER with --screenshot=SCREENSHOT; its texts land in
# FOLDER/texts.out and texts.err.
run() {
  (cd "$1" && printf 'abc\n' | timeout 120 "$MAZE" --display=none --keys=x --screenshot="$2" \
    >texts.out 2>texts.err)
}
listing() { (cd "$1" && find . -mindepth 1 ! -name 'texts.*' -printf '%P %y\n' | sort | tr '\n' ' '); }
node() { stat -c '%F %t,%T' "$1"; }

mkdir "$dir/reference"
run "$dir/reference" shot.png || fail "reference run: status $?"
reference=$(pixels "$dir/reference/shot.png")
[[ -n $reference ]] || fail "no reference picture"

# --- A name that does not exist yet: a new file with the mode the creation mask leaves.
c=$dir/new && mkdir "$c"
(umask 027 && run "$c" shot.png) || fail "new: status $?"
[[ $(pixels "$c/shot.png") == "$reference" ]] || fail "new: wrong picture"
[[ $(stat -c %a "$c/shot.png") == 640 ]] || fail "new: mode $(stat -c %a "$c/shot.png") under umask 027"
[[ $(listing "$c") == "shot.png f " ]] || fail "new: left $(listing "$c")"

# --- An existing picture of another owner, with a hard link: replaced whole, keeping mode
# and owner; the hard link keeps the old file, as after any replacement.
c=$dir/replace && mkdir "$c"
echo old >"$c/shot.png" && chmod 604 "$c/shot.png" && chown 65534:65534 "$c/shot.png"
ln "$c/shot.png" "$c/hard.png"
run "$c" shot.png || fail "replace: status $?"
[[ $(pixels "$c/shot.png") == "$reference" ]] || fail "replace: wrong picture"
[[ $(stat -c '%a %u %g' "$c/shot.png") == "604 65534 65534" ]] ||
  fail "replace: mode and owner $(stat -c '%a %u %g' "$c/shot.png")"
[[ $(cat "$c/hard.png") == old ]] || fail "replace: the hard link changed"
[[ $(listing "$c") == "hard.png f shot.png f " ]] || fail "replace: left $(listing "$c")"

# --- A chain of relative links into another folder: the links stay, the target is replaced
# there, and no temporary is left in either folder.
c=$dir/links && mkdir -p "$c/here" "$c/there"
echo old >"$c/there/target.png" && chmod 640 "$c/there/target.png"
ln -s ../there/target.png "$c/here/chain.png"
ln -s chain.png "$c/here/link.png"
run "$c/here" link.png || fail "links: status $?"
[[ $(readlink "$c/here/link.png") == chain.png && $(readlink "$c/here/chain.png") == ../there/target.png ]] ||
  fail "links: a link was replaced"
[[ $(pixels "$c/there/target.png") == "$reference" ]] || fail "links: wrong picture at the target"
[[ $(stat -c %a "$c/there/target.png") == 640 ]] || fail "links: the target's mode changed"
[[ $(listing "$c/here") == "chain.png l link.png l " ]] || fail "links: left $(listing "$c/here")"
[[ $(listing "$c/there") == "target.png f " ]] || fail "links: left $(listing "$c/there")"

# --- A link to a name that does not exist yet: the file is made where the link points.
c=$dir/dangling && mkdir -p "$c/here" "$c/there"
ln -s ../there/new.png "$c/here/link.png"
run "$c/here" link.png || fail "dangling: status $?"
[[ -L $c/here/link.png && $(pixels "$c/there/new.png") == "$reference" ]] || fail "dangling: not written through the link"

# --- Devices, written in place and left as they are: one that takes everything, one that
# is always full (a write error, status 1).
c=$dir/devices && mkdir "$c"
mknod "$c/sink" c 1 3 && mknod "$c/full" c 1 7 || fail "cannot make device nodes"
ln -s sink "$c/sink-link"
for name in sink sink-link; do
  run "$c" "$name" || fail "$name: status $?"
  [[ $(node "$c/sink") == "character special file 1,3" ]] || fail "$name: the device became $(node "$c/sink")"
done
run "$c" full
status=$?
((status == 1)) || fail "full device: status $status"
grep -q "cannot write the screenshot full: .*No space left on device" "$c/texts.err" ||
  fail "full device: $(cat "$c/texts.err")"
[[ $(node "$c/full") == "character special file 1,7" ]] || fail "full device became $(node "$c/full")"
[[ $(listing "$c") == "full c sink c sink-link l " ]] || fail "devices: left $(listing "$c")"

# --- A FIFO, read by another process: it gets the picture and stays a FIFO.
c=$dir/fifo && mkdir "$c"
mkfifo "$c/pipe"
timeout 20 cat "$c/pipe" >"$c/../fifo.png" &
reader=$!
run "$c" pipe || fail "fifo: status $?"
wait "$reader"
[[ $(pixels "$c/../fifo.png") == "$reference" ]] || fail "fifo: the reader got no picture"
[[ -p $c/pipe && $(listing "$c") == "pipe p " ]] || fail "fifo: left $(listing "$c")"

# --- An open descriptor named through /proc, a pipe: written in place.
c=$dir/descriptor && mkdir "$c"
(cd "$c" && printf 'abc\n' | timeout 120 "$MAZE" --display=none --keys=x --screenshot=/proc/self/fd/3 \
  3>&1 >texts.out 2>texts.err | cat >piped.png)
[[ $(pixels "$c/piped.png") == "$reference" ]] || fail "descriptor: no picture through the pipe: $(cat "$c/texts.err")"

# --- "-": the picture on standard output, the texts on standard error.
c=$dir/stdout && mkdir "$c"
(cd "$c" && printf 'abc\n' | timeout 120 "$MAZE" --display=none --keys=x --screenshot=- >shot.png 2>texts.err) ||
  fail "standard output: status $?"
[[ $(pixels "$c/shot.png") == "$reference" ]] || fail "standard output: not the picture"
grep -q "Random number seed?" "$c/texts.err" || fail "standard output: the texts are not on standard error"

# --- The longest name the folder takes: the temporary beside it fits as well.
c=$dir/longest && mkdir "$c"
longest=$(getconf NAME_MAX "$c")
name=$(printf 'n%.0s' $(seq $((longest - 4)))).png
run "$c" "$name" || fail "longest name: status $? $(cat "$c/texts.err")"
[[ $(listing "$c") == "$name f " ]] || fail "longest name: left $(listing "$c")"

# --- A file size limit below the picture's size: a write error, status 1, no file left.
c=$dir/limit && mkdir "$c"
(ulimit -f 4 && run "$c" shot.png)
status=$?
((status == 1)) || fail "size limit: status $status"
grep -q "File too large" "$c/texts.err" || fail "size limit: $(cat "$c/texts.err")"
[[ -z $(listing "$c") ]] || fail "size limit: left $(listing "$c")"

# --- The picture says where it came from: the seed line, any byte shown safely, and the
# program's name and version.
c=$dir/texts && mkdir "$c"
(cd "$c" && printf 'a\\b\001\303\274z\n' | timeout 120 "$MAZE" --display=none --keys=x --screenshot=shot.png \
  >texts.out 2>texts.err) || fail "texts: status $?"
[[ $(identify -format '%[Seed]' "$c/shot.png") == 'a\\b\x01\xc3\xbcz' ]] ||
  fail "texts: Seed is '$(identify -format '%[Seed]' "$c/shot.png")'"
[[ $(identify -format '%[Software]' "$c/shot.png") == "maze $("$MAZE" --version | cut -d' ' -f2)" ]] ||
  fail "texts: Software is '$(identify -format '%[Software]' "$c/shot.png")'"
echo PASS
