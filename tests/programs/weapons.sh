# A new player's first game: with a fresh settings file the ship is ARVELIN
# and the mode NOVICE; with both weapons switched on (Z, A) and a game started
# (Space), screenshots show its string laser running right along the ship's
# row and its missiles' grey bodies climbing and falling beside it.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/frames.sh"

ship_x=150 ship_y=300
rm -f "$(dirname "$1")/Zephrane.ini"
start "$1"
win=$(window_of "$pid") || fail "no window"
xdotool mousemove --window "$win" "$ship_x" "$ship_y"
xdotool key --window "$win" space
wait_for 60 in_game "$win" || fail "Space started no game"
xdotool key --window "$win" z
xdotool key --window "$win" a

# pixels SHOT: prints "x y r g b" for every pixel that is not black.
pixels() {
  convert "$1" -depth 8 txt:- | awk -F'[ ,:()]+' 'NR > 1 && ($3 + $4 + $5) > 0 {print $1, $2, $3, $4, $5}'
}

# both_seen: a fresh screenshot is looked at for each weapon; true once the
# laser has shown in three screenshots and the missiles in two.
beam=0 missile=0 shots=0
both_seen() {
  shots=$((shots + 1))
  local shot="$WORK/frame$shots.png" run grey
  import -window "$win" "$shot"
  pixels "$shot" >"$WORK/frame.txt"
  # The beam: the longest run of bluish pixels on a row of the ship's, ahead of it.
  run=$(awk -v sx="$ship_x" -v sy="$ship_y" '
    $2 >= sy - 4 && $2 <= sy + 6 && $1 > sx + 30 && $5 >= 180 && $3 <= 160 {
      if ($1 == last[$2] + 1) len[$2]++; else len[$2] = 1
      last[$2] = $1; if (len[$2] > best) best = len[$2]
    }
    END {print best + 0}' "$WORK/frame.txt")
  [ "$run" -ge 80 ] && beam=$((beam + 1))
  # The missiles: their grey bodies, away from the ship and the texts at the top.
  grey=$(awk -v sx="$ship_x" -v sy="$ship_y" '
    $2 > 100 && ($2 < sy - 30 || $2 > sy + 30) && $1 > sx - 20 && $1 < sx + 200 &&
    $3 == $4 && $4 == $5 && ($3 == 200 || $3 == 128) {n++}
    END {print n + 0}' "$WORK/frame.txt")
  [ "$grey" -ge 4 ] && missile=$((missile + 1))
  [ "$beam" -ge 3 ] && [ "$missile" -ge 2 ]
}
wait_for 60 both_seen || true
kill -TERM "$pid"
wait_exit "$pid" 20
[ "$status" = 0 ] || fail "Zephrane ended with '$status'"
[ "$beam" -ge 3 ] || fail "the string laser showed in $beam of $shots screenshots"
[ "$missile" -ge 2 ] || fail "the missiles showed in $missile of $shots screenshots"
echo "weapons: ok (laser in $beam, missiles in $missile of $shots screenshots)"
