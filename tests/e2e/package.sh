# The Debian package, built once by scripts/package: lintian finds nothing, it holds what
# cmake --install lays out in Debian's layout of games (and its documentation), its metadata and
# desktop entry are valid, the program unpacked from it finds its modules and draws the build's
# picture, and its bash, zsh and fish completions complete the options and their values.
source "$(dirname "$0")/lib/terminal.sh"
source "$(dirname "$0")/lib/pictures.sh"
source "$(dirname "$0")/lib/options.sh"
MAZE=$(realpath "$1")
BUILD=$(dirname "$MAZE")
SOURCE=$(realpath "$(dirname "$0")/../..")
require dpkg-deb lintian appstreamcli desktop-file-validate compare zsh fish
dir=$E2E_DIR
cd "$dir" || fail "no scratch folder"

# Two jobs: the package's build leaves the machine to the other tests running beside it.
DEB_BUILD_OPTIONS=parallel=2 "$SOURCE/scripts/package" "$dir/dist" >"$dir/package.log" 2>&1 || fail "scripts/package: $(tail -20 "$dir/package.log")"
version=$("$MAZE" --version | cut -d' ' -f2)
deb=$dir/dist/hexmaze_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no package $deb: $(ls "$dir/dist")"

# Neither an error nor a warning, nor an override that hides one.
lintian --fail-on error,warning --show-overrides "$deb" >"$dir/lintian" 2>/dev/null || fail "lintian: $(cat "$dir/lintian")"
[[ ! -s $dir/lintian ]] || fail "lintian: $(cat "$dir/lintian")"

# The headless program's libraries are needed; the window's, the terminal picture's and the
# window's font only recommended.
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
for library in libc6 libpng16-16; do
  grep -q "\b$library\b" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
for package in libsdl2-2.0-0 libx11-6 libchafa0 console-data; do
  grep -q "\b$package\b" <<<"$depends" && fail "the package depends on $package: $depends"
  grep -q "\b$package\b" <<<"$recommends" || fail "the package does not recommend $package: $recommends"
done

# Every file of an install under /usr, as Debian lays out games (the programs in games/, the
# modules in lib/games/maze/, manual pages compressed), and the package's documentation.
cmake --install "$BUILD" --prefix "$dir/prefix" >"$dir/install.log" 2>&1 || fail "install: $(cat "$dir/install.log")"
expected=$( (cd "$dir/prefix" && find . ! -type d) |
  sed -E 's|^\./bin/|./usr/games/|; s|^\./lib/maze/|./usr/lib/games/maze/|; s|^\./share/|./usr/share/|;
          s|^(\./usr/share/man/.*)$|\1.gz|'
  printf '%s\n' ./usr/share/doc/hexmaze/changelog.gz ./usr/share/doc/hexmaze/copyright)
packaged=$(dpkg-deb -c "$deb" | grep -v '^d' | awk '{print $6}')
[[ $(LC_ALL=C sort <<<"$packaged") == $(LC_ALL=C sort <<<"$expected") ]] || fail "the package's files differ from an install's:
$(diff <(LC_ALL=C sort <<<"$expected") <(LC_ALL=C sort <<<"$packaged"))"
metainfo=$(grep '^\./usr/share/metainfo/.*\.metainfo\.xml$' <<<"$packaged")
for file in ./usr/games/maze ./usr/lib/games/maze/maze_window.so ./usr/lib/games/maze/maze_termpic.so \
  ./usr/share/man/man6/maze.6.gz ./usr/share/applications/maze.desktop "$metainfo" \
  ./usr/share/icons/hicolor/scalable/apps/maze.svg ./usr/share/bash-completion/completions/maze \
  ./usr/share/fish/vendor_completions.d/maze.fish ./usr/share/zsh/vendor-completions/_maze; do
  grep -qxF -- "$file" <<<"$packaged" || fail "the package has no $file"
done
for size in 16 24 32 48 64 128 256; do
  grep -qxF "./usr/share/icons/hicolor/${size}x${size}/apps/maze.png" <<<"$packaged" || fail "no ${size}x${size} icon"
done

dpkg-deb -x "$deb" "$dir/root" || fail "cannot unpack the package"
root=$dir/root
appstreamcli validate --no-net "$root/$metainfo" >"$dir/appstream" 2>&1 || fail "AppStream: $(cat "$dir/appstream")"
grep -q '<launchable type="desktop-id">maze.desktop</launchable>' "$root/$metainfo" ||
  fail "the metadata does not name the desktop entry"
grep -q "<release version=\"$version\"" "$root/$metainfo" || fail "the metadata has no release $version"
desktop-file-validate "$root/usr/share/applications/maze.desktop" >"$dir/validate" 2>&1 || fail "desktop entry: $(cat "$dir/validate")"
[[ ! -s $dir/validate ]] || fail "desktop entry: $(cat "$dir/validate")"

# The unpacked program, headless, draws the build's picture; its window's module is found in
# its own install, and says why it has no display.
"$root/usr/games/maze" --display=none --seed=abc --keys=S --screenshot="$dir/packaged.png" >/dev/null ||
  fail "the packaged program's run failed"
"$MAZE" --display=none --seed=abc --keys=S --screenshot="$dir/built.png" >/dev/null || fail "the build's run failed"
same_pixels "$dir/packaged.png" "$dir/built.png" ||
  fail "the packaged program's picture differs in $(pixels_differing "$dir/packaged.png" "$dir/built.png") pixels"
env -u WAYLAND_DISPLAY DISPLAY=:999 "$root/usr/games/maze" --display=window --seed=abc >/dev/null 2>"$dir/err"
grep -q '^maze: cannot open a window: the display cannot be opened (DISPLAY=:999)' "$dir/err" ||
  fail "the packaged window module: $(cat "$dir/err")"

options=$("$MAZE" --help | options_in)

# Bash and zsh as a user has them, with the package's completions (and bash-completion's).
cat >"$dir/bashrc" <<RC
PS1='$ '
source /usr/share/bash-completion/bash_completion
source "$root/usr/share/bash-completion/completions/maze"
bind 'set show-all-if-ambiguous on'
bind 'set bell-style none'
RC
mkdir "$dir/zsh"
cat >"$dir/zsh/.zshrc" <<RC
PS1='$ '
fpath=("$root/usr/share/zsh/vendor-completions" \$fpath)
autoload -U compinit && compinit -u -d "$dir/zsh/compdump"
LISTMAX=0
RC
# The words the shell lists below its line, one a line, and the options among them.
listed_words() { tm capture-pane -p | grep -v '^\$' | tr -s ' ' '\n' | grep . | LC_ALL=C sort; }
listed_options() { tm capture-pane -p | grep -v '^\$' | options_in; }
# Waits for the last prompt's line to read LINE (the screen keeps no spaces at a line's end).
line_reads() {
  [[ $(tm capture-pane -p | grep -E '^\$( |$)' | tail -1 | sed 's/ *$//') == "$(sed 's/ *$//' <<<"\$ $1")" ]]
}
# Types TEXT and Tab, and waits for LISTER to show EXPECTED; then empties the line and the screen.
expect_listed() {
  local text=$1 lister=$2 expected=$3 deadline=$((SECONDS + 10))
  tm send-keys -l "$text"
  tm send-keys Tab
  until [[ $($lister) == "$expected" ]]; do
    ((SECONDS < deadline)) || fail "$shell: Tab after '$text' lists: $($lister)"
    sleep 0.05
  done
  tm send-keys C-u C-l
  wait_for 10 "$shell: the screen was not cleared" line_reads ""
}
# Types TEXT and Tab, and waits for the line to read LINE.
expect_completed() {
  tm send-keys -l "$1"
  tm send-keys Tab
  wait_for 10 "$shell: Tab after '$1' did not make '$2'" line_reads "$2"
  tm send-keys C-u C-l
  wait_for 10 "$shell: the screen was not cleared" line_reads ""
}
mkdir "$dir/fonts" && touch "$dir/fonts/a.psf.gz" "$dir/fonts/b.txt"
displays=$(printf '%s\n' auto none terminal window)
pictures=$(printf '%s\n' auto kitty sixels symbols)
for shell in bash zsh; do
  case $shell in
    bash) start_pane 100 40 "bash --noprofile --rcfile $dir/bashrc -i" ;;
    zsh) start_pane 100 40 "ZDOTDIR=$dir/zsh zsh -i" ;;
  esac
  wait_for 10 "$shell: no prompt" line_reads ""
  expect_listed "maze --display=" listed_words "$displays"
  expect_listed "maze --display " listed_words "$displays"
  expect_listed "maze --picture=" listed_words "$pictures"
  expect_listed "maze -" listed_options "$options"
  expect_completed "maze --disp" "maze --display="
  # The font's value is a file of a console font's name.
  expect_completed "maze --font $dir/fonts/" "maze --font $dir/fonts/a.psf.gz"
  end_pane
done

# Fish, with the package's completions.
fish_values=$(fish --no-config -c "source $root/usr/share/fish/vendor_completions.d/maze.fish
  complete -C 'maze --display='" | cut -f1 | sed 's/.*=//' | LC_ALL=C sort)
[[ $fish_values == "$(printf '%s\n' auto none terminal window)" ]] || fail "fish completes --display= to: $fish_values"
fish_options=$(fish --no-config -c "source $root/usr/share/fish/vendor_completions.d/maze.fish
  complete -C 'maze -'" | cut -f1 | LC_ALL=C sort)
[[ $fish_options == "$options" ]] || fail "fish's options differ from --help's: $(diff <(echo "$options") <(echo "$fish_options"))"
echo PASS
