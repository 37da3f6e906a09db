#!/usr/bin/env bash
# Takes the game's running figures under Xvfb, as a player would run it:
# start-up time (exec to the first window shown), CPU per cent of one core on
# the title and in a busy NOVICE round (nine dragons), and peak memory, with
# the sound off and with music playing.
#
#   scripts/measure.sh [BUILD_DIR]      (default: build; needs Zephrane and bench/start_probe)
#
# Settings: SECONDS_PER_SCENE (sampling time per scene, default 10), RUNS (start-ups
# timed, default 5), BUSY_WAIT (seconds from the round's start until it is
# measured, default 60), SHOTS (a folder: a screenshot of each scene). ZEPHRANE_PRESENT passes through to the game, so
# ZEPHRANE_PRESENT=accelerated scripts/measure.sh measures the GPU path.
set -euo pipefail
build=${1:-build}
seconds=${SECONDS_PER_SCENE:-10}
runs=${RUNS:-5}
busy_wait=${BUSY_WAIT:-60}
. "$(dirname "$0")/measure_common.sh"
measure_setup "$build" measure

tck=$(getconf CLK_TCK)
# ticks PID: user + system CPU ticks of the whole process (all threads).
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# cpu_percent PID: per cent of one core over $seconds, the X server beside it.
cpu_percent() {
  local a b xa xb t0 t1
  a=$(ticks "$1"); xa=$(ticks "$xvfb_pid"); t0=$(date +%s.%N)
  sleep "$seconds"
  b=$(ticks "$1"); xb=$(ticks "$xvfb_pid"); t1=$(date +%s.%N)
  awk -v a="$a" -v b="$b" -v xa="$xa" -v xb="$xb" -v t0="$t0" -v t1="$t1" -v tck="$tck" \
    'BEGIN { w = t1 - t0; printf "%.1f %% (X server %.1f %%)", 100 * (b - a) / tck / w, 100 * (xb - xa) / tck / w }'
}
peak_mb() { awk '/^VmHWM/ { printf "%.1f MB", $2 / 1024 }' "/proc/$1/status"; }
threads() { awk '/^Threads/ { print $2 }' "/proc/$1/status"; }

# Each run starts from no settings file: sound off, NOVICE, the bitmap font.
fresh() { rm -f "$WORK/bin/"*; cp "$game" "$WORK/bin/"; }
launch() {
  # The game inherits the probe's output: a file, not a pipe, or the shell
  # would wait for the game to end.
  "$probe" "$WORK/bin/Zephrane" >"$WORK/probe.out" 2>>"$WORK/game.log"
  read -r startup game_pid <"$WORK/probe.out"
  window=$(xdotool search --onlyvisible --pid "$game_pid" | tail -n 1)
}
finish() {
  kill -TERM "$game_pid"
  for _ in $(seq 1 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  game_pid=""
}
key() { xdotool key --window "$window" "$@"; sleep 0.2; }
# A NOVICE round opens one more dragon slot about every hundred frames while
# all are flying: after a minute all nine are out.
busy_round() {
  xdotool mousemove --window "$window" 200 300
  key space
  sleep "$busy_wait"
}
# shot NAME: keeps a screenshot of the scene when SHOTS names a folder.
shot() { [ -z "${SHOTS:-}" ] || { mkdir -p "$SHOTS"; import -window "$window" "$SHOTS/$1.png"; }; }

echo "Zephrane under Xvfb, $(nproc) cores, ${seconds} s a scene, present path ${ZEPHRANE_PRESENT:-chosen by the game}"

times=()
for _ in $(seq 1 "$runs"); do
  fresh; launch; sleep 1; finish
  times+=("$startup")
done
echo "start-up (exec to first window): $(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "median %.0f ms (of %d: %s .. %s)", v[int((NR + 1) / 2)], NR, v[1], v[NR] }')"

fresh; launch; sleep 3
shot title
echo "title, sound off:             $(cpu_percent "$game_pid"), $(threads "$game_pid") threads"
busy_round
shot round
echo "busy NOVICE round, sound off: $(cpu_percent "$game_pid")"
echo "peak memory, sound off:       $(peak_mb "$game_pid")"
finish

fresh; launch; sleep 1
key s; sleep 4        # sound on: the loader opens the tunes over a few frames
busy_round
shot round_music
echo "busy NOVICE round, music:     $(cpu_percent "$game_pid"), $(threads "$game_pid") threads"
echo "peak memory, music:           $(peak_mb "$game_pid")"
finish
