# VANTROX MEDLAY played with MORDAYNE, its ripples on: Shift+B on the title
# picks the mode, Space starts a game; the first boss comes in through the
# hatch and holds at three quarters of the field in its pearl and magenta
# colours and fires its red and yellow bolts to the left; once the ripples
# have beaten it, the second boss fires its blue and cyan ones.
# Set ZEPHRANE_SHOT_DIR to keep the screenshots.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/frames.sh"
prog=$2  # the silent program: no audio needed

# count PNG KIND: pixels of a colour family in the picture.
count() {
  convert "$1" -depth 8 txt:- | awk -v kind="$2" '
    NR > 1 {
      s = $0; sub(/^[^(]*\(/, "", s); split(s, c, /[,)]/)
      r = c[1] + 0; g = c[2] + 0; b = c[3] + 0; hit = 0
      if (kind == "pearl") hit = r > 190 && b > 200 && g > 170 && b >= g   # the hull
      if (kind == "magenta") hit = r > 200 && b > 140 && g < 130          # its light
      if (kind == "bolt") hit = r > 220 && g > 200 && b < 90              # yellow glow
      if (kind == "cyan") hit = r < 90 && g > 200 && b > 200              # second boss bolts
      n += hit
    }
    END { print n + 0 }'
}

printf '[ZEPHRANE]\nPLAYER=5\n' >"$prog.ini"
start "$prog"
win=$(window_of "$pid") || { cat "$WORK/$(basename "$prog").log"; fail "no window"; }
xdotool mousemove --window "$win" 120 80
grab "$win" "$WORK/before.png"
xdotool key --window "$win" shift+b
wait_for 30 row_changed "$MODE_VALUE" || fail "Shift+B did not pick the mode"
xdotool key --window "$win" space
wait_for 60 in_game "$win" || fail "Space started no game"
xdotool key --window "$win" z  # the ripples on

keep() { if [ -n "${ZEPHRANE_SHOT_DIR:-}" ]; then mkdir -p "$ZEPHRANE_SHOT_DIR"; cp "$WORK/$1.png" "$ZEPHRANE_SHOT_DIR/"; fi; }

# at_place: in a fresh screenshot the boss's hull and light fill its place,
# and nothing of it is on the left: it has stopped there (stars and the ship
# count a few hundred pearl pixels on the left).
at_place() {
  import -window "$win" "$WORK/boss.png"
  convert "$WORK/boss.png" -crop 340x460+440+60 +repage "$WORK/boss_area.png"
  convert "$WORK/boss.png" -crop 340x460+0+60 +repage "$WORK/left.png"
  pearl=$(count "$WORK/boss_area.png" pearl)
  magenta=$(count "$WORK/boss_area.png" magenta)
  left=$(count "$WORK/left.png" pearl)
  [ "$pearl" -gt 2000 ] && [ "$magenta" -gt 300 ] && [ "$pearl" -gt $((4 * left)) ]
}
# The hatch opens and the boss flies to its place.
pearl=0 magenta=0 left=0
wait_for 90 at_place ||
  fail "no boss at its place: $pearl pearl and $magenta magenta pixels there, $left pearl on the left"
keep boss
echo "boss: $pearl pearl, $magenta magenta pixels"

# fresh NAME KIND GEOMETRY: a fresh screenshot's pixels of a colour family in a part of it.
fresh() {
  import -window "$win" "$WORK/$1.png"
  convert "$WORK/$1.png" -crop "$3" +repage "$WORK/$1_area.png"
  count "$WORK/$1_area.png" "$2"
}
wait_count 60 41 fresh bolts bolt 460x480+0+60 || fail "no bolts flying left of the boss ($top pixels)"
keep bolts
echo "bolts: $top glow pixels"

# The ripples wear the first boss down; the second one's bolts follow.
wait_count 150 41 fresh second cyan 800x600+0+0 || fail "the second boss never fired ($top cyan bolt pixels)"
keep second
echo "second boss: $top cyan bolt pixels"

kill -TERM "$pid"
wait_exit "$pid" 20
echo "medley: ok"
