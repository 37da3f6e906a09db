# SPINDRAK, MIREDOX and HEXAVOND fight with their weapons in a played round:
# started from the title with Space, the ship at the pointer, the machine's
# weapons are seen in screenshots: SPINDRAK's arms reach out around the body,
# MIREDOX's bombs fly up out of its cover once weapon 2 is on, and HEXAVOND's
# invisible spokes show as the HIT RANGE display's blue boxes.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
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
  sleep 1
  xdotool key --window "$win" space
  sleep 1
  xdotool mousemove --window "$win" 300 300
  sleep 1
}

stop() {
  kill -TERM "$pid"
  wait_exit "$pid" 20
}

shot() { import -window "$win" -crop "$2" +repage "$WORK/$1.png"; }

# SPINDRAK: weapon 2 uncurls the arms; then acid green well outside the body
# (128 x 128 px around the ship), where only the arms reach, and the arms
# turn from one shot to the next.
play 2
xdotool key --window "$win" a
sleep 2.5
shot spindrak1 300x300+166+150
sleep 0.5
shot spindrak2 300x300+166+150
stop
green='g > 100 && g > r + 40 && g > b + 40'
ring1=$(convert "$WORK/spindrak1.png" -fill black -draw 'rectangle 80,80 220,220' "$WORK/ring1.png" && count "$WORK/ring1.png" "$green")
ring2=$(convert "$WORK/spindrak2.png" -fill black -draw 'rectangle 80,80 220,220' "$WORK/ring2.png" && count "$WORK/ring2.png" "$green")
[ "$ring1" -gt 150 ] || fail "SPINDRAK shows $ring1 green pixels of its arms"
[ "$ring2" -gt 150 ] || fail "SPINDRAK shows $ring2 green pixels of its arms later"
diff=$(compare -metric AE "$WORK/spindrak1.png" "$WORK/spindrak2.png" null: 2>&1 || true)
[ "${diff%%.*}" -gt 200 ] || fail "SPINDRAK's arms did not turn ($diff pixels changed)"

# MIREDOX: the turquoise cover round the body; the bombs' grey heads above it
# only once weapon 2 is switched on.
play 4
shot miredox_off 400x300+150+0
xdotool key --window "$win" a
sleep 3  # the cover reaches its launch phase within 32 frames, then holds
shot miredox_on 400x300+150+0
shot miredox_body 260x260+170+170
stop
grey='r > 110 && r < 215 && (r - g) * (r - g) < 100 && (g - b) * (g - b) < 100'
# Only the band above the body, where the bombs rise.
convert "$WORK/miredox_off.png" -crop 400x150+0+0 +repage "$WORK/above_off.png"
convert "$WORK/miredox_on.png" -crop 400x150+0+0 +repage "$WORK/above_on.png"
before=$(count "$WORK/above_off.png" "$grey")
after=$(count "$WORK/above_on.png" "$grey")
[ "$after" -gt $((before + 40)) ] || fail "MIREDOX's bombs not seen ($before grey pixels before, $after after)"
glass=$(count "$WORK/miredox_body.png" 'g > 150 && b > 150 && r < 100')
[ "$glass" -gt 1000 ] || fail "MIREDOX's cover shows $glass turquoise pixels"

# HEXAVOND: little blue (a few stars) until the hit range is shown, then the
# spokes' boxes fill a disc round the body.
play 8
shot hexavond_plain 400x400+100+100
xdotool key --window "$win" h
sleep 0.6
shot hexavond_range 400x400+100+100
stop
blue='b > 240 && r < 20 && g < 20'
plain=$(count "$WORK/hexavond_plain.png" "$blue")
range=$(count "$WORK/hexavond_range.png" "$blue")
[ "$plain" -lt 500 ] || fail "HEXAVOND shows $plain blue pixels without the hit range"
[ "$range" -gt 5000 ] || fail "HEXAVOND's spokes show $range blue pixels with the hit range"
echo "chained weapons: ok"
