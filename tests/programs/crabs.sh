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

# walls: a fresh screenshot with the ceiling's and the floor's walls.
walls() {
  import -window "$win" "$WORK/corridor.png"
  top=$(orange "$WORK/corridor.png" 0 0 800 100)
  bottom=$(orange "$WORK/corridor.png" 0 490 800 100)
  [ "$top" -gt 2000 ] && [ "$bottom" -gt 2000 ]
}
# crab NAME: a fresh screenshot with a crab in the corridor; sets $n and $x.
crab() {
  import -window "$win" "$WORK/$1.png"
  read -r n x < <(orange_x "$WORK/$1.png")
  [ "$n" -gt 200 ]
}
# walked: the crab in a fresh screenshot, well right of where it was first seen.
walked() { crab crab2 && [ "$x" -gt $((x1 + 20)) ]; }

printf '[ZEPHRANE]\nPLAYMODE=6\n' >"$prog.ini"
start "$prog"
win=$(window_of "$pid") || fail "no window"
xdotool mousemove --window "$win" 760 300
xdotool key --window "$win" space
top=0 bottom=0
wait_for 60 walls || fail "no walls at the ceiling and the floor ($top and $bottom orange pixels)"

# The crab enters from the left edge and keeps walking toward the ship.
n=0 x=-1
wait_for 90 crab crab1 || fail "no crab in the corridor ($n orange pixels)"
x1=$x
wait_for 60 walked || fail "the crab does not walk toward the ship (x $x1, then $x with $n orange pixels)"
kill -0 "$pid" || fail "the program ended during the round"
kill -TERM "$pid"
wait_exit "$pid" 20
[ "$status" = 0 ] || fail "exit status $status"
echo "crabs: ok"
