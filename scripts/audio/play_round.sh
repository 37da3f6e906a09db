# Run by tests/programs/lib/with_xvfb.sh (a display, lock and temporary folder
# of its own):  play_round.sh ZEPHRANE ZEPHRANE_NOS OUT.raw SECONDS
# Starts Zephrane with SDL's disk audio driver writing to OUT.raw, switches
# the sound on, starts a NOVICE round and plays it for SECONDS: the ship
# circles the field and fires both weapons.
set -euo pipefail
program=$1 out=$3 seconds=$4
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$out "$program" >"$WORK/game.log" 2>&1 &
pid=$!
win=""
for _ in $(seq 1 200); do
  win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n 1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "play_round: Zephrane showed no window" >&2; cat "$WORK/game.log" >&2; exit 1; }
sleep 1
xdotool key --window "$win" s
sleep 2
xdotool key --window "$win" space
end=$((SECONDS + seconds))
step=0
while [ "$SECONDS" -lt "$end" ] && kill -0 "$pid" 2>/dev/null; do
  x=$(awk -v s="$step" 'BEGIN{printf "%d", 400 + 250 * cos(s / 12)}')
  y=$(awk -v s="$step" 'BEGIN{printf "%d", 300 + 180 * sin(s / 12)}')
  xdotool mousemove --window "$win" "$x" "$y" key --window "$win" z
  [ $((step % 5)) = 0 ] && xdotool key --window "$win" a
  step=$((step + 1))
  sleep 0.2
done
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" || true
