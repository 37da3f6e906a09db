# VANTROX MEDLAY played with MORDAYNE, its ripples on: Shift+B on the title
# picks the mode, Space starts a game; the first boss comes in through the
# hatch and holds at three quarters of the field in its pearl and magenta
# colours and fires its red and yellow bolts to the left; once the ripples
# have beaten it, the second boss fires its blue and cyan ones.
# Set ZEPHRANE_SHOT_DIR to keep the screenshots.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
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
sleep 1.5
xdotool mousemove --window "$win" 120 80
xdotool key --window "$win" shift+b
sleep 0.5
xdotool key --window "$win" space
sleep 0.3
xdotool key --window "$win" z  # the ripples on
sleep 9  # the hatch opens and the boss flies to its place
import -window "$win" "$WORK/boss.png"
if [ -n "${ZEPHRANE_SHOT_DIR:-}" ]; then mkdir -p "$ZEPHRANE_SHOT_DIR"; cp "$WORK/boss.png" "$ZEPHRANE_SHOT_DIR/"; fi
convert "$WORK/boss.png" -crop 340x460+440+60 +repage "$WORK/boss_area.png"
pearl=$(count "$WORK/boss_area.png" pearl)
magenta=$(count "$WORK/boss_area.png" magenta)
echo "boss: $pearl pearl, $magenta magenta pixels"
[ "$pearl" -gt 2000 ] || fail "no pearl hull at the boss's place ($pearl pixels)"
[ "$magenta" -gt 300 ] || fail "no magenta light at the boss's place ($magenta pixels)"
# Nothing of the boss on the left: it stopped at its place (stars and the ship
# count a few hundred there).
convert "$WORK/boss.png" -crop 340x460+0+60 +repage "$WORK/left.png"
left=$(count "$WORK/left.png" pearl)
[ "$pearl" -gt $((4 * left)) ] || fail "as much pearl on the left ($left) as at the boss's place ($pearl)"

bolts=0
for _ in 1 2 3 4 5 6; do
  sleep 0.4
  import -window "$win" "$WORK/bolts.png"
  convert "$WORK/bolts.png" -crop 460x480+0+60 +repage "$WORK/bolt_area.png"
  n=$(count "$WORK/bolt_area.png" bolt)
  [ "$n" -gt "$bolts" ] && bolts=$n
done
echo "bolts: $bolts glow pixels"
[ "$bolts" -gt 40 ] || fail "no bolts flying left of the boss ($bolts pixels)"
if [ -n "${ZEPHRANE_SHOT_DIR:-}" ]; then cp "$WORK/bolts.png" "$ZEPHRANE_SHOT_DIR/"; fi

# The ripples wear the first boss down; the second one's bolts follow.
second=0
for _ in $(seq 1 30); do
  sleep 2
  import -window "$win" "$WORK/second.png"
  n=$(count "$WORK/second.png" cyan)
  if [ "$n" -gt 40 ]; then second=$n; break; fi
done
if [ -n "${ZEPHRANE_SHOT_DIR:-}" ]; then cp "$WORK/second.png" "$ZEPHRANE_SHOT_DIR/"; fi
echo "second boss: $second cyan bolt pixels"
[ "$second" -gt 40 ] || fail "the second boss never fired"

kill -TERM "$pid"
wait_exit "$pid" 20
echo "medley: ok"
