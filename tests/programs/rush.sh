# A BOSS RUSH played to its end on the SDL host: the rush probe runs the
# game with the frame-harness test's scripted player moving the real
# pointer, the keys and buttons come from here. A settings file gives the
# mode and the LUMIDRAX unlock; the shortest frame wait (Page Down) keeps
# the round short. Each opponent is photographed while it fights, then the
# crab, the ending and the result; each picture must show the opponent's
# art where the probe says it is, and the round must end cleared, with its
# record in the settings file.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/frames.sh"
probe=$5

mkdir -p "$WORK/settings" "$WORK/answers"
printf '[ZEPHRANE]\nPLAYMODE=5\nLUMINA=1\n' >"$WORK/settings/rush_probe.ini"
log="$WORK/rush_probe.log"
"$probe" "$WORK/settings" "$WORK/answers" >"$log" 2>&1 &
pid=$!
started_log=$log
win=$(window_of "$pid") || fail "the probe showed no window"

# wait_for PATTERN SECONDS [N]: until the log has N lines (1 unless given)
# matching; the N-th of them in $line.
wait_for() {
  for _ in $(seq 1 $(($2 * 10))); do
    line=$(grep -E "$1" "$log" | sed -n "${3:-1}p" || true)
    [ -n "$line" ] && return 0
    kill -0 "$pid" 2>/dev/null || { cat "$log"; fail "the probe ended while waiting for '$1'"; }
    sleep 0.1
  done
  cat "$log"
  fail "no '$1' within $2 s"
}

# lit FILE X Y: pixels that are not black in the 160 x 160 square around (X, Y).
lit() {
  local x=$(($2 - 80)) y=$(($3 - 80))
  [ "$x" -lt 0 ] && x=0
  [ "$y" -lt 0 ] && y=0
  convert "$1" -crop "160x160+$x+$y" +repage -depth 8 rgb:- | python3 -c '
import sys
d = sys.stdin.buffer.read()
print(sum(1 for i in range(0, len(d) - 2, 3) if d[i] + d[i + 1] + d[i + 2] > 90))'
}

wait_for '^title$' 60
xdotool key --window "$win" Next Next Next Next Next space
wait_for '^game$' 30
xdotool click --window "$win" 1 click --window "$win" 3

names="" n_seen=0
while :; do
  n_seen=$((n_seen + 1))
  wait_for '^(look |done)' 120 "$n_seen"
  [ "$line" = done ] && break
  read -r _ name x y <<<"$line"
  grab "$win" "$WORK/$name.png"
  n=$(lit "$WORK/$name.png" "$x" "$y")
  [ "$n" -gt 600 ] || fail "$name: only $n lit pixels around ($x, $y)"
  echo "$name: $n lit pixels around ($x, $y)"
  names="$names $name"
  : >"$WORK/answers/$name"
done
wait_exit "$pid" 20
[ "$status" = 0 ] || { cat "$log"; fail "the probe ended with '$status'"; }
grep '^entry ' "$log"

for name in vantrox brummok spindrak arvelin mordayne lumidrax nex miredox hexavond crab \
  ending-mothership ending-blast result; do
  case " $names " in *" $name "*) ;; *) fail "no picture of $name" ;; esac
done
grep -q '^result .*CLEAR' "$log" || fail "the rush was not cleared: $(grep '^result' "$log")"
record=$(sed -n 's/^record //p' "$log")
[ "${record:-0}" -gt 0 ] || fail "no record"
ini="$WORK/settings/rush_probe.ini"
grep -qx "HI=$record" "$ini" || fail "the record $record is not in the settings file: $(cat "$ini")"
echo "rush: ok (record $record)"
