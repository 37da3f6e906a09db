# An effect restarted while it still sounds starts again without a click: a
# tone played through the sound kit every 65 ms (as several dragons restart
# their fire) and heard through SDL's disk audio driver never jumps by more
# than a smooth tone does from one sample to the next.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
probe=$4

# Half a second of 440 Hz in the effects' own format, eased in over 4 ms so
# that its own start is smooth.
sox -R -n -r 22050 -c 1 -b 8 -e unsigned-integer "$WORK/tone.wav" synth 0.5 sine 440 gain -3 fade t 0.004 0.5 0.05
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/tone.raw" "$probe" 3 effect "$WORK/tone.wav" 65 \
  >"$WORK/probe.log" 2>"$WORK/probe.err" || { cat "$WORK/probe.err" >&2; fail "the probe could not play the tone"; }
# The largest step between two samples of a channel, beside the peak: a
# 440 Hz sine steps by at most 2 pi 440 / 44100 (0.063) of its peak.
read -r peak step < <(sox -V1 -t raw -r 44100 -e floating-point -b 32 -c 2 "$WORK/tone.raw" -t dat - |
  awk '!/^;/ { a = $2 < 0 ? -$2 : $2; if (a > p) p = a
               if (n++) { d = $2 - last; if (d < 0) d = -d; if (d > s) s = d }
               last = $2 }
       END { printf "%.4f %.4f\n", p, s }')
awk -v p="$peak" 'BEGIN { exit !(p > 0.1) }' || fail "the tone was not heard (peak $peak)"
awk -v p="$peak" -v s="$step" 'BEGIN { exit !(s < 0.15 * p) }' ||
  fail "a restart clicked: a step of $step against a peak of $peak"
echo "effect_restart: ok (peak $peak, largest step $step)"
