# Each backdrop picked on the title's BG row (Shift with an arrow steps the
# locked row) is drawn behind the title: the playfield outside the title's
# texts and logo holds the backdrop's cool-coloured pixels (the fire dragon
# is warm and its fireballs violet, and neither counts; the ship is parked
# behind the logo).
# Set ZEPHRANE_SHOT_DIR to keep the screenshots.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/frames.sh"

start "$2"
win=$(window_of "$pid") || { cat "$WORK/$(basename "$2").log"; fail "no window"; }
xdotool mousemove --window "$win" 400 150
# Down to the BG row, which lights up once it is selected.
import -window "$win" "$WORK/before.png"
xdotool key --window "$win" Down Down Down
wait_for 30 row_changed "$BG_VALUE" || fail "the BG row was not selected"

# Non-black pixels, blue at least red, outside the title's logo, texts and menu rows;
# the dragons' violet and magenta fireballs (red with little green) do not count.
cool_pixels() {
  convert "$1" -fill black \
    -draw "rectangle 0,0 270,100" -draw "rectangle 185,50 615,300" -draw "rectangle 165,295 665,335" \
    -draw "rectangle 60,355 580,525" -draw "rectangle 0,573 799,599" \
    -fx "(r+g+b > 0.08 && b >= r && (r <= 0.2 || g >= 0.6*r)) ? 1 : 0" -format "%[fx:round(mean*w*h)]" info:
}
shot=$WORK/backdrop.png
fresh_cool_pixels() { import -window "$win" "$shot" && cool_pixels "$shot"; }

names=("SHOOTING STAR" "SPACE WAR" "SILENT SEA" "ASTEROID BELT" "NONE")
# BG starts at SHOOTING STAR; each step moves one on, wrapping from NONE.
minimum=(150 150 100000 6000 0)
for k in 0 1 2 3 4; do
  if [ "$k" -gt 0 ]; then
    import -window "$win" "$WORK/before.png"
    xdotool key --window "$win" shift+Right
    wait_for 30 row_changed "$BG_VALUE" || fail "the BG row did not move on to ${names[$k]}"
  fi
  wait_count 30 "${minimum[$k]}" fresh_cool_pixels || true
  [ -n "${ZEPHRANE_SHOT_DIR:-}" ] && mkdir -p "$ZEPHRANE_SHOT_DIR" && cp "$shot" "$ZEPHRANE_SHOT_DIR/backdrop$k.png"
  echo "${names[$k]}: $top cool pixels"
  [ "$top" -ge "${minimum[$k]}" ] || fail "${names[$k]} shows $top backdrop pixels, want at least ${minimum[$k]}"
done
# NONE draws nothing; the dragon's white-hot fireball cores may still add a few
# hundred pixels, far below what the fuller backdrops show (the headless tests
# check that NONE leaves the field black). The last backdrop's pixels may take
# a frame or two to go.
few_cool_pixels() { [ "$(fresh_cool_pixels)" -lt 4000 ]; }
wait_for 30 few_cool_pixels || fail "NONE shows $(cool_pixels "$shot") backdrop pixels"

kill -TERM "$pid"
wait_exit "$pid" 20
[ "$status" = 0 ] || fail "the program did not end cleanly"
echo "backdrops: ok"
