# --screenshot writes only where the shell's `>` could: a link planted by a stranger in a
# sticky folder everyone may write is not followed, a file `>` may not write is refused and
# left as it was, a writable file in a folder we may not write is written in place, and
# standard output found closed is refused. The other user is nobody (65534).
source "$(dirname "$0")/lib/scratch.sh"
require identify setpriv
if (($(id -u) != 0)); then
  echo "SKIP: links and files of another user need root"
  exit 77
fi
chmod 755 "$dir"
as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }

# Runs the seed line "abc" headless as USER (root or nobody) with --screenshot=SCREENSHOT;
# its texts land in $dir/texts.out and texts.err.
run() {
  local user=$1 shot=$2
  local -a as=()
  [[ $user == nobody ]] && as=(as_nobody)
  printf 'abc\n' | "${as[@]}" timeout 120 "$MAZE" --display=none --keys=x --screenshot="$shot" \
    >"$dir/texts.out" 2>"$dir/texts.err"
}
listing() { (cd "$1" && find . -mindepth 1 -printf '%P %y\n' | sort | tr '\n' ' '); }

mkdir "$dir/reference"
run root "$dir/reference/shot.png" || fail "reference run: status $?"
reference=$(pixels "$dir/reference/shot.png")
[[ -n $reference ]] || fail "no reference picture"

# --- Links in a folder of FOLDER_MODE owned by FOLDER_OWNER, made by LINK_OWNER, to a file
# of root's that only root may read: followed, or refused as the system refuses them, the
# file untouched. Through a link as the last name and as a folder on the way.
while read -r name folder_mode folder_owner link_owner outcome; do
  c=$dir/links-$name && mkdir -p "$c/private" "$c/shared"
  echo secret >"$c/private/secret.png" && chmod 600 "$c/private/secret.png"
  chmod "$folder_mode" "$c/shared" && chown "$folder_owner" "$c/shared"
  maker=() && [[ $link_owner == nobody ]] && maker=(as_nobody)
  "${maker[@]}" ln -s ../private/secret.png "$c/shared/file.png" || fail "$name: cannot make the link"
  "${maker[@]}" ln -s ../private "$c/shared/folder" || fail "$name: cannot make the link"
  for through in file.png folder/secret.png; do
    echo secret >"$c/private/secret.png"
    run root "$c/shared/$through"
    status=$?
    if [[ $outcome == followed ]]; then
      ((status == 0)) || fail "$name, $through: status $status: $(cat "$dir/texts.err")"
      [[ $(pixels "$c/private/secret.png") == "$reference" ]] || fail "$name, $through: not written through the link"
    else
      ((status == 1)) || fail "$name, $through: status $status"
      grep -q "cannot write the screenshot $c/shared/$through: .*Permission denied" "$dir/texts.err" ||
        fail "$name, $through: $(cat "$dir/texts.err")"
      [[ $(cat "$c/private/secret.png") == secret ]] || fail "$name, $through: the private file was replaced"
    fi
    [[ $(listing "$c/private") == "secret.png f " && $(listing "$c/shared") == "file.png l folder l " ]] ||
      fail "$name, $through: left $(listing "$c")"
  done
done <<'CASES'
planted       1777 root   nobody refused
ours          1777 root   root   followed
folder-owners 1777 nobody nobody followed
not-sticky    0777 root   nobody followed
CASES

# --- Nobody's runs at files of FILE_MODE owned by FILE_OWNER, in a folder of FOLDER_MODE owned
# by FOLDER_OWNER: refused as `>` refuses them, the file as it was; written in place (the
# same file, the new picture); or replaced (a new file, the old one's mode kept).
while read -r name folder_mode folder_owner file_mode file_owner outcome; do
  c=$dir/files-$name && mkdir "$c"
  chmod "$folder_mode" "$c" && chown "$folder_owner:" "$c"
  echo old >"$c/shot.png" && chmod "$file_mode" "$c/shot.png" && chown "$file_owner:" "$c/shot.png"
  before=$(stat -c %i "$c/shot.png")
  run nobody "$c/shot.png"
  status=$?
  case $outcome in
    refused)
      ((status == 1)) || fail "$name: status $status"
      grep -q "cannot write the screenshot $c/shot.png: .*Permission denied" "$dir/texts.err" ||
        fail "$name: $(cat "$dir/texts.err")"
      [[ $(cat "$c/shot.png") == old ]] || fail "$name: the file was written" ;;
    in-place | replaced)
      ((status == 0)) || fail "$name: status $status: $(cat "$dir/texts.err")"
      [[ $(pixels "$c/shot.png") == "$reference" ]] || fail "$name: not the picture"
      if [[ $outcome == in-place ]]; then
        [[ $(stat -c %i "$c/shot.png") == "$before" ]] || fail "$name: replaced, not written in place"
      else
        [[ $(stat -c %i "$c/shot.png") != "$before" ]] || fail "$name: written in place, not replaced"
      fi ;;
  esac
  [[ $(stat -c '%a %U' "$c/shot.png") == "$file_mode $file_owner" ]] ||
    fail "$name: mode and owner $(stat -c '%a %U' "$c/shot.png")"
  [[ $(listing "$c") == "shot.png f " ]] || fail "$name: left $(listing "$c")"
done <<'CASES'
read-only        755  nobody 444 nobody refused
another-users    755  nobody 644 root   refused
folder-read-only 755  root   646 root   in-place
own-in-read-only 755  root   600 nobody in-place
sticky           1777 root   666 root   in-place
own              755  nobody 640 nobody replaced
CASES

# --- "-" with standard output closed: nowhere to put the picture.
printf 'abc\n' | timeout 120 "$MAZE" --display=none --keys=x --screenshot=- >&- 2>"$dir/texts.err"
status=$?
((status == 1)) || fail "standard output closed: status $status"
grep -q "standard output is closed" "$dir/texts.err" || fail "standard output closed: $(cat "$dir/texts.err")"
echo PASS
