# VANTROX fights in a played round: once transformed it fires its yellow
# laser bolts. On the title, its stone heads (raised with the level key X and
# set firing with A) walk in and spit their cyan and blue rings. (BRUMMOK's
# round is played in the frame harness: its tip shots leave as the eye opens
# and are soon spent on the dragon that chases it.)
# Set ZEPHRANE_SHOT_DIR to keep the screenshots.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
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

# best NAME CONDITION TIMES ENOUGH: the largest count over up to TIMES
# screenshots, stopping once one reaches ENOUGH (a loaded machine plays slower).
best() {
  local top=0 n
  for i in $(seq 1 "$3"); do
    snap "$1$i"
    n=$(count "$WORK/$1$i.png" "$2")
    [ "$n" -gt "$top" ] && top=$n
    [ "$top" -ge "$4" ] && break
    sleep 0.5
  done
  echo "$top"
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

# VANTROX: weapon 1 on; the bolts leave once the transformation is done.
play 7
xdotool key --window "$win" space
sleep 0.5
xdotool mousemove --window "$win" 150 450
xdotool key --window "$win" z
sleep 0.8
before=$(count "$(snap vantrox0 && echo "$WORK/vantrox0.png")" "$yellow")
sleep 4.5
after=$(best vantrox "$yellow" 12 150)
echo "VANTROX lasers: $before yellow pixels while transforming, $after after"
[ "$after" -ge 150 ] || fail "no laser bolts seen ($after yellow pixels)"
[ "$after" -gt $((before * 3)) ] || fail "laser bolts do not stand out ($before before, $after after)"
stop

# The stone heads on the title, level 2, firing.
play 7
xdotool mousemove --window "$win" 150 300
before_rings=$(count "$(snap heads0 && echo "$WORK/heads0.png")" "$cyan")
before_stone=$(count "$WORK/heads0.png" "$stone")
xdotool key --window "$win" x
xdotool key --window "$win" x
xdotool key --window "$win" a
sleep 3
rings=$(best heads "$cyan" 12 150)
stone_now=$(best stone "$stone" 12 $((before_stone + 2000)))
echo "stone heads: rings $before_rings -> $rings cyan pixels, stone $before_stone -> $stone_now"
[ "$rings" -ge 150 ] || fail "no rings seen ($rings cyan pixels)"
[ "$stone_now" -ge $((before_stone + 2000)) ] || fail "no stone heads seen ($before_stone -> $stone_now)"
stop
echo "vantrox: ok"
