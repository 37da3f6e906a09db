# SPINDRAK, MIREDOX and HEXAVOND fight with their weapons in a played round:
# started from the title with Space, the ship at the pointer, the machine's
# weapons are seen in screenshots: SPINDRAK's arms reach out around the body,
# MIREDOX's bombs fly up out of its cover once weapon 2 is on, and HEXAVOND's
# invisible spokes show as the HIT RANGE display's blue boxes.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/frames.sh"
prog=$2  # the silent program: no audio needed

# count PNG EXPR: pixels for which the awk expression over r, g, b holds.
count() {
  convert "$1" -depth 8 txt:- | awk "
    NR > 1 {
      s = \$0; sub(/^[^(]*\\(/, \"\", s); split(s, c, /[,)]/)
      r = c[1] + 0; g = c[2] + 0; b = c[3] + 0
      if ($2) n++
    }
    END { print n + 0 }"
}

# play KIND: the program with that character, a game started, the pointer at
# (300, 300) of the window; sets $pid and $win.
play() {
  printf '[ZEPHRANE]\nPLAYER=%s\nSECRET=1\n' "$1" >"$prog.ini"
  start "$prog"
  win=$(window_of "$pid") || fail "no window for character $1"
  xdotool mousemove --window "$win" 300 300
  xdotool key --window "$win" space
  wait_for 60 in_game "$win" || fail "Space started no game for character $1"
  xdotool mousemove --window "$win" 300 300
}

stop() {
  kill -TERM "$pid"
  wait_exit "$pid" 20
}

shot() { import -window "$win" -crop "$2" +repage "$WORK/$1.png"; }

# SPINDRAK: weapon 2 uncurls the arms; then acid green well outside the body
# (128 x 128 px around the ship), where only the arms reach, and the arms
# turn from one shot to the next.
green='g > 100 && g > r + 40 && g > b + 40'
# arms NAME: a fresh shot's green pixels outside the body.
arms() {
  shot "$1" 300x300+166+150
  convert "$WORK/$1.png" -fill black -draw 'rectangle 80,80 220,220' "$WORK/ring.png"
  count "$WORK/ring.png" "$green"
}
# turned: a second shot with the arms out, apart from the first by enough pixels.
turned() {
  ring2=$(arms spindrak2)
  diff=$(compare -metric AE "$WORK/spindrak1.png" "$WORK/spindrak2.png" null: 2>&1 || true)
  [ "$ring2" -gt 150 ] && [ "${diff%%.*}" -gt 200 ]
}
play 2
xdotool key --window "$win" a
wait_count 60 151 arms spindrak1 || fail "SPINDRAK shows $top green pixels of its arms"
ring2=0 diff=0
wait_for 30 turned || fail "SPINDRAK's arms did not turn ($ring2 green pixels, $diff pixels changed)"
stop

# MIREDOX: the turquoise cover round the body; the bombs' grey heads above it
# only once weapon 2 is switched on.
grey='r > 110 && r < 215 && (r - g) * (r - g) < 100 && (g - b) * (g - b) < 100'
# above NAME: a fresh shot's grey pixels in the band above the body, where the bombs rise.
above() {
  shot "$1" 400x300+150+0
  convert "$WORK/$1.png" -crop 400x150+0+0 +repage "$WORK/above.png"
  count "$WORK/above.png" "$grey"
}
glass() {
  shot miredox_body 260x260+170+170
  count "$WORK/miredox_body.png" 'g > 150 && b > 150 && r < 100'
}
play 4
# The ship at the pointer first, so that the band is measured above it.
wait_count 60 1001 glass || fail "MIREDOX's cover shows $top turquoise pixels"
before=$(above miredox_off)
xdotool key --window "$win" a
# The cover reaches its launch phase within 32 frames, then holds.
wait_count 60 $((before + 41)) above miredox_on ||
  fail "MIREDOX's bombs not seen ($before grey pixels before, $top after)"
stop

# HEXAVOND: little blue (a few stars) until the hit range is shown, then the
# spokes' boxes fill a disc round the body.
blue='b > 240 && r < 20 && g < 20'
boxes() {
  shot "$1" 400x400+100+100
  count "$WORK/$1.png" "$blue"
}
play 8
plain=$(boxes hexavond_plain)
xdotool key --window "$win" h
wait_count 60 5001 boxes hexavond_range || fail "HEXAVOND's spokes show $top blue pixels with the hit range"
stop
[ "$plain" -lt 500 ] || fail "HEXAVOND shows $plain blue pixels without the hit range"
echo "chained weapons: ok"
