# A BLUE BALL round played from the title: the fortress stands at the right
# edge with its cores and fires blue balls; the ship waiting in front of
# the wall in one-miss mode is hit (by a ball, or caught by a dragon), which
# ends the round as a game over (no record, no no-miss unlock) and brings
# back the title.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/frames.sh"

ini="$(dirname "$1")/Zephrane.ini"
rm -f "$ini"
start "$1"
win=$(window_of "$pid") || { cat "$WORK/Zephrane.log"; fail "no window"; }

# Mode row, three steps to BLUE BALL (Shift passes the mode lock), one-miss
# mode on, the shortest frame wait; the ship in front of the second core.
xdotool key --window "$win" Down shift+Right shift+Right shift+Right 1 Next Next Next Next Next
xdotool mousemove --window "$win" 640 223

seen_fortress=0 seen_ball=0
look() {
  if [ "$seen_fortress" = 0 ] && [ "$(count_colour "$WORK/frame.png" "$FORTRESS" steel)" -gt 15000 ] &&
     [ "$(count_colour "$WORK/frame.png" "$TOP_BEAM" magenta)" -gt 500 ]; then
    seen_fortress=1
  fi
  if [ "$seen_ball" = 0 ] && [ "$(count_colour "$WORK/frame.png" "$BAND" ballblue)" -gt 50 ]; then
    seen_ball=1
  fi
}
play_round look
[ "$seen_fortress" = 1 ] || fail "the fortress was not seen during the round"
[ "$seen_ball" = 1 ] || fail "no blue ball was seen during the round"

expect_game_over 3 "BLUE BALL"
echo "blue_ball_round: ok"
