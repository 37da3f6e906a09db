# VANTROX fights in a played round: once transformed it fires its yellow
# laser bolts. On the title, its stone heads (raised with the level key X and
# set firing with A) walk in and spit their cyan and blue rings. (BRUMMOK's
# round is played in the frame harness: its tip shots leave as the eye opens
# and are soon spent on the dragon that chases it.)
# Set ZEPHRANE_SHOT_DIR to keep the screenshots.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/frames.sh"
prog=$2  # the silent program: no audio needed

# count PNG CONDITION: pixels below the HUD line that meet the condition.
count() {
  convert "$1" -fill black -draw "rectangle 0,0 799,100" -fx "$2 ? 1 : 0" -format "%[fx:round(mean*w*h)]" info:
}
yellow='(r > 0.94 && g > 0.94 && b < 0.2)'
cyan='(r < 0.2 && g > 0.9 && b > 0.9)'
stone='(r > 0.3 && r < 0.95 && r >= g && g >= b && r - b > 0.04 && r - b < 0.22)'

snap() {
  import -window "$win" "$WORK/$1.png"
  if [ -n "${ZEPHRANE_SHOT_DIR:-}" ]; then mkdir -p "$ZEPHRANE_SHOT_DIR"; cp "$WORK/$1.png" "$ZEPHRANE_SHOT_DIR/"; fi
}

# shot_count NAME CONDITION: a fresh screenshot's count of the condition.
shot_count() {
  snap "$1"
  count "$WORK/$1.png" "$2"
}

play() {
  printf '[ZEPHRANE]\nPLAYER=%s\n' "$1" >"$prog.ini"
  start "$prog"
  win=$(window_of "$pid") || { cat "$WORK/$(basename "$prog").log"; fail "no window for character $1"; }
  sleep 1
}

stop() {
  kill -TERM "$pid"
  wait_exit "$pid" 20
}

# VANTROX: weapon 1 on; the bolts leave once the transformation is done
# (about 80 frames, so a screenshot as soon as the game shows is taken
# during it).
play 7
xdotool key --window "$win" space
wait_for 60 in_game "$win" || fail "Space started no game"
xdotool mousemove --window "$win" 150 450
xdotool key --window "$win" z
before=$(shot_count vantrox0 "$yellow")
wait_count 90 150 shot_count vantrox "$yellow" || true
after=$top
echo "VANTROX lasers: $before yellow pixels while transforming, $after after"
[ "$after" -ge 150 ] || fail "no laser bolts seen ($after yellow pixels)"
[ "$after" -gt $((before * 3)) ] || fail "laser bolts do not stand out ($before before, $after after)"
stop

# The stone heads on the title, level 2, firing.
play 7
xdotool mousemove --window "$win" 150 300
before_rings=$(shot_count heads0 "$cyan")
before_stone=$(count "$WORK/heads0.png" "$stone")
xdotool key --window "$win" x
xdotool key --window "$win" x
xdotool key --window "$win" a
wait_count 90 150 shot_count heads "$cyan" || true
rings=$top
wait_count 90 $((before_stone + 2000)) shot_count stone "$stone" || true
stone_now=$top
echo "stone heads: rings $before_rings -> $rings cyan pixels, stone $before_stone -> $stone_now"
[ "$rings" -ge 150 ] || fail "no rings seen ($rings cyan pixels)"
[ "$stone_now" -ge $((before_stone + 2000)) ] || fail "no stone heads seen ($before_stone -> $stone_now)"
stop
echo "vantrox: ok"
