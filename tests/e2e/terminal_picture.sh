#!/usr/bin/env bash
# End to end in a real terminal (tmux): the picture drawn with block symbols, the solution in
# red, the text screen back afterwards; Ctrl+C in the picture; bytes sent while painting.
set -euo pipefail

MAZE=$(realpath "$1")
source "$(dirname "$0")/lib/terminal.sh"
RUNS=0

# A failure shows the pane with its colours: the checks below are about them.
FAIL_SHOWS_COLOURS=1
pane_flag() { tm display-message -p -t maze "#{$1}"; }
in_picture() { [[ $(pane_flag alternate_on) == 1 ]]; }
exited() { [[ -s $E2E_DIR/status ]]; }

# Starts the program in a fresh 160 x 50 pane, recording every byte it sends to its terminal;
# no display, and the 256 colours tmux declares (no COLORTERM asking for true colour).
start() {
  rm -f "$E2E_DIR/status" "$E2E_DIR/output"
  tm kill-server 2>/dev/null || true
  # Each run has a tmux server of its own: a fresh one never races the last one's exit.
  RUNS=$((RUNS + 1))
  E2E_SOCKET="maze-e2e-$$-picture-$RUNS"
  tm new-session -d -s maze -x 160 -y 50 \
    "script -qfec 'env -u DISPLAY -u WAYLAND_DISPLAY -u COLORTERM $MAZE $*' $E2E_DIR/output; echo \$? > $E2E_DIR/status; sleep 600"
  wait_for 20 "the seed prompt" pane_shows "Random number seed?"
  tm send-keys -t maze "abc" Enter
  wait_for 240 "the picture" in_picture
}

# Cells of the captured pane by colour, in the 240-colour form chafa uses inside tmux:
# "top_black", "top_lit": cells of the top three rows that are black (colour 16) or not;
# "grey", "red": cells whose foreground or background is grey (the 232..255 ramp or a grey
# of the cube) or red; then the first and last rows holding picture cells (any colour
# chosen) and the most picture cells in one row.
pane_stats() {
  tm capture-pane -p -e -N -t maze | perl -CS -ne '
    BEGIN { %n = (top_black => 0, top_lit => 0, grey => 0, red => 0, widest => 0);
            ($fg, $bg, $inv, $first, $last) = (-1, -1, 0, -1, -1) }
    sub grey { my $c = shift; ($c >= 232 && $c <= 255) || $c == 59 || $c == 102 || $c == 145 || $c == 188 }
    sub red { my $c = shift; $c == 52 || $c == 88 || $c == 124 || $c == 160 || $c == 196 }
    my $row = $. - 1; my $cells = 0;
    for my $tok (/\e\[[0-9;]*m|./g) {
      if ($tok =~ /^\e\[([0-9;]*)m$/) {
        my @p = split /;/, $1; @p = (0) unless @p;
        while (@p) {
          my $q = shift @p;
          if ($q == 0) { ($fg, $bg, $inv) = (-1, -1, 0) }
          elsif ($q == 7) { $inv = 1 } elsif ($q == 27) { $inv = 0 }
          elsif ($q == 38 && $p[0] == 5) { shift @p; $fg = shift @p }
          elsif ($q == 48 && $p[0] == 5) { shift @p; $bg = shift @p }
          elsif ($q == 39) { $fg = -1 } elsif ($q == 49) { $bg = -1 }
        }
        next;
      }
      next if $tok eq "\n";
      my ($ink, $paper) = $inv ? ($bg, $fg) : ($fg, $bg);
      my @seen = ($paper, $tok ne " " ? $ink : -1);
      $cells++ if $paper >= 16;
      $n{top_black}++ if $row < 3 && $paper == 16 && !grep { $_ > 16 } @seen;
      $n{top_lit}++ if $row < 3 && grep { $_ > 16 } @seen;
      $n{grey}++ if grep { grey($_) } @seen;
      $n{red}++ if grep { red($_) } @seen;
    }
    if ($cells) { $first = $row if $first < 0; $last = $row; $n{widest} = $cells if $cells > $n{widest} }
    END { print "$n{top_black} $n{top_lit} $n{grey} $n{red} $first $last $n{widest}\n" }'
}

# --- The picture, the solution, the text screen back.
start --display=terminal
shown_at=$(date +%s.%N)
wait_for 240 "painting to end" output_settled
painted_for=$(perl -e 'printf "%.2f", $ARGV[0] - $ARGV[1] - 1.5' "$(date +%s.%N)" "$shown_at")
painting_bytes=$(stat -c %s "$E2E_DIR/output")
read -r top_black top_lit grey red first last widest <<<"$(pane_stats)"
echo "picture: rows $first to $last, $widest cells wide; $top_black black and $top_lit lit cells in the top rows, $grey grey cells, $red red cells"
((first == 0 && last == 49 && widest == 133)) || fail "the picture is not 133 x 50 cells"
((top_black >= 3 * 120 && top_lit == 0)) || fail "the top rows are not black"
((grey >= 1000)) || fail "too few grey cells ($grey)"
((red == 0)) || fail "red before the solution was asked for"

tm send-keys -t maze "s"
wait_for 120 "the solution to be drawn" output_settled
read -r top_black top_lit grey red first last widest <<<"$(pane_stats)"
echo "solution: $grey grey cells, $red red cells"
((red >= 50)) || fail "too few red cells ($red) after s"
((grey >= 1000)) || fail "the grey picture is gone after s"

# Bytes sent while painting, against one full frame (the last drawing of every row): a
# redraw at most four times a second and once at the end, each at most a frame, never one
# update per pixel. Painting takes a second or two, many more under a sanitizer.
head -c "$painting_bytes" "$E2E_DIR/output" | perl -0777 -ne '
  BEGIN { $seconds = shift @ARGV }
  my ($pic) = /\e\[\?1049h(.*)/s or die "no alternate screen\n";
  my %row; $row{$1} = length($2) while $pic =~ /\e\[(\d+);\d+H((?:(?!\e\[\d+;\d+H).)*)/gs;
  my $frame = 0; $frame += $_ for values %row;
  my $allowed = 2 + 4 * $seconds;
  printf "bytes while painting (%.1f s): %d, one full frame: %d, %.1f frames (at most %.1f)\n",
    $seconds, length($pic), $frame, length($pic) / $frame, $allowed;
  exit(length($pic) <= $allowed * $frame ? 0 : 1)' "$painted_for" || fail "too many bytes sent while painting"

tm send-keys -t maze "x"
wait_for 20 "the program to end" exited
[[ $(cat "$E2E_DIR/status") == 0 ]] || fail "exit status $(cat "$E2E_DIR/status"), not 0"
[[ $(pane_flag alternate_on) == 0 ]] || fail "still on the alternate screen"
[[ $(pane_flag cursor_flag) == 1 ]] || fail "the cursor is hidden"
[[ $(row 0) == "                                 Maze Generator" ]] || fail "banner: '$(row 0)'"
[[ $(row 4) == *'press "S" to see the solution.'* ]] || fail "hint: '$(row 4)'"
[[ $(row 6) == "     Random number seed?  abc"* ]] || fail "prompt and seed: '$(row 6)'"
grep -qE '^     Random number seed\?  abc[|/\\-]$|^[|/\\-]$' <<<"$(row 6)"$'\n'"$(row 7)" ||
  fail "no spinner character after the seed"

# --- auto picks the terminal picture without a display; resized while painting, the picture
# is drawn again at the new size (100 x 40 cells: 100 x 38, rows 1 to 38); Ctrl+C there gives
# the terminal back.
start --display=auto
tm resize-window -t maze -x 100 -y 40
wait_for 240 "painting to end" output_settled
read -r top_black top_lit grey red first last widest <<<"$(pane_stats)"
echo "resized: rows $first to $last, $widest cells wide"
((first == 1 && last == 38 && widest == 100)) || fail "the resized picture is not 100 x 38 cells from row 1"
tm send-keys -t maze C-c
wait_for 20 "the program to end" exited
[[ $(cat "$E2E_DIR/status") == 130 ]] || fail "exit status $(cat "$E2E_DIR/status") after Ctrl+C, not 130"
[[ $(pane_flag alternate_on) == 0 ]] || fail "still on the alternate screen after Ctrl+C"
[[ $(pane_flag cursor_flag) == 1 ]] || fail "the cursor is hidden after Ctrl+C"
pane_shows "Random number seed?  abc" || fail "the text screen is not back after Ctrl+C"

# --- Standard output not a terminal: the graphics mode is refused with the driver's message.
status=0
printf 'abc\n' | "$MAZE" --display=terminal >"$E2E_DIR/piped" || status=$?
grep -qF "? 640 x 480 x 16 VGA mode is not available" "$E2E_DIR/piped" || fail "no refusal message when piped"
((status == 1)) || fail "exit status $status when piped, not 1"
echo "PASS"
