# CRAB RUSH started from the title: the corridor's walls stand at the top and
# the bottom of the field at once, and the first crab walks in from the left
# toward the ship, its legs stepping as it comes.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
prog=$2  # the silent program: no audio needed

# orange PNG X Y W H: hazard-orange pixels (walls, claws, hinges) in a part of the picture.
orange() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- | awk '
    NR > 1 {
      s = $0; sub(/^[^(]*\(/, "", s); split(s, c, /[,)]/)
      r = c[1] + 0; g = c[2] + 0; b = c[3] + 0
      n += r > 190 && g > 70 && g < 190 && b < 90
    }
    END { print n + 0 }'
}
# orange_x PNG: the mean x of the orange pixels in the corridor between the walls.
orange_x() {
  convert "$1" -crop 800x330+0+120 +repage -depth 8 txt:- | awk '
    NR > 1 {
      s = $0; split(s, p, /[,:]/); x = p[1] + 0
      sub(/^[^(]*\(/, "", s); split(s, c, /[,)]/)
      r = c[1] + 0; g = c[2] + 0; b = c[3] + 0
      if (r > 190 && g > 70 && g < 190 && b < 90) { n++; sx += x }
    }
    END { if (n) printf "%d %d\n", n, sx / n; else print "0 -1" }'
}

printf '[ZEPHRANE]\nPLAYMODE=6\n' >"$prog.ini"
start "$prog"
win=$(window_of "$pid") || fail "no window"
sleep 1
xdotool mousemove --window "$win" 760 300
xdotool key --window "$win" space
sleep 1.5
import -window "$win" "$WORK/corridor.png"
top=$(orange "$WORK/corridor.png" 0 0 800 100)
bottom=$(orange "$WORK/corridor.png" 0 490 800 100)
[ "$top" -gt 2000 ] || fail "no ceiling wall ($top orange pixels)"
[ "$bottom" -gt 2000 ] || fail "no floor wall ($bottom orange pixels)"

# The crab enters from the left edge and keeps walking toward the ship.
sleep 8
import -window "$win" "$WORK/crab1.png"
sleep 3
import -window "$win" "$WORK/crab2.png"
read -r n1 x1 < <(orange_x "$WORK/crab1.png")
read -r n2 x2 < <(orange_x "$WORK/crab2.png")
[ "$n1" -gt 200 ] || fail "no crab in the corridor ($n1 orange pixels)"
[ "$n2" -gt 200 ] || fail "the crab has gone ($n2 orange pixels)"
[ "$x2" -gt $((x1 + 20)) ] || fail "the crab does not walk toward the ship (x $x1 then $x2)"
kill -0 "$pid" || fail "the program ended during the round"
kill -TERM "$pid"
wait_exit "$pid" 20
[ "$status" = 0 ] || fail "exit status $status"
echo "crabs: ok"
