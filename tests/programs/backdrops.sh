# Each backdrop picked on the title's BG row (Shift with an arrow steps the
# locked row) is drawn behind the title: the playfield outside the title's
# texts and logo holds the backdrop's cool-coloured pixels (the fire dragon
# is warm and its fireballs violet, and neither counts; the ship is parked
# behind the logo).
# Set ZEPHRANE_SHOT_DIR to keep the screenshots.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"

start "$2"
win=$(window_of "$pid") || { cat "$WORK/$(basename "$2").log"; fail "no window"; }
sleep 1.5
xdotool mousemove --window "$win" 400 150
for _ in 1 2 3; do xdotool key --window "$win" Down; sleep 0.2; done

# Non-black pixels, blue at least red, outside the title's logo, texts and menu rows;
# the dragons' violet and magenta fireballs (red with little green) do not count.
cool_pixels() {
  convert "$1" -fill black \
    -draw "rectangle 0,0 270,100" -draw "rectangle 185,50 615,300" -draw "rectangle 165,295 665,335" \
    -draw "rectangle 60,355 580,525" -draw "rectangle 0,573 799,599" \
    -fx "(r+g+b > 0.08 && b >= r && (r <= 0.2 || g >= 0.6*r)) ? 1 : 0" -format "%[fx:round(mean*w*h)]" info:
}

names=("SHOOTING STAR" "SPACE WAR" "SILENT SEA" "ASTEROID BELT" "NONE")
# BG starts at SHOOTING STAR; each step moves one on, wrapping from NONE.
minimum=(150 150 100000 1500 0)
for k in 0 1 2 3 4; do
  if [ "$k" -gt 0 ]; then xdotool key --window "$win" shift+Right; fi
  sleep 1.5
  shot="$WORK/backdrop$k.png"
  import -window "$win" "$shot"
  [ -n "${ZEPHRANE_SHOT_DIR:-}" ] && mkdir -p "$ZEPHRANE_SHOT_DIR" && cp "$shot" "$ZEPHRANE_SHOT_DIR/"
  n=$(cool_pixels "$shot")
  echo "${names[$k]}: $n cool pixels"
  [ "$n" -ge "${minimum[$k]}" ] || fail "${names[$k]} shows $n backdrop pixels, want at least ${minimum[$k]}"
done
# NONE draws nothing; the dragon's white-hot fireball cores may still add a few
# hundred pixels, far below what the fuller backdrops show (the headless tests
# check that NONE leaves the field black).
[ "$n" -lt 1500 ] || fail "NONE shows $n backdrop pixels"

kill -TERM "$pid"
wait_exit "$pid" 20
[ "$status" = 0 ] || fail "the program did not end cleanly"
echo "backdrops: ok"
