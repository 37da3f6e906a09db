#!/usr/bin/env bash
# TITLESTART: Space starts a game: a quick rising fanfare that lands on a
# bright major chord.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
tone() { # file freq length start
  sox -R -r $R -c 2 -n "$1" synth "$3" square "$2" sawtooth "$(awk -v f="$2" 'BEGIN{print f * 1.004}')" \
      remix 1v0.5,2v0.5 gain -8 lowpass 4500 fade t 0.004 "$3" "$(awk -v t="$3" 'BEGIN{print t * 0.6}')" pad "$4"
}
# D major run: A4 D5 F#5 A5, then the chord D5 F#5 A5 D6 held
tone r1.wav 440.0 0.11 0
tone r2.wav 587.3 0.11 0.09
tone r3.wav 740.0 0.11 0.18
tone r4.wav 880.0 0.11 0.27
tone c1.wav 587.3 0.9 0.38
tone c2.wav 740.0 0.9 0.38
tone c3.wav 880.0 0.9 0.38
tone c4.wav 1174.7 0.9 0.38
sox -R -r $R -c 1 -n sub.wav synth 0.9 sine 146.8 fade t 0.004 0.9 0.6 pad 0.38
sox -R -m -v 0.16 r1.wav -v 0.16 r2.wav -v 0.16 r3.wav -v 0.16 r4.wav \
    -v 0.09 c1.wav -v 0.09 c2.wav -v 0.09 c3.wav -v 0.09 c4.wav -v 0.2 sub.wav mix.wav
sox -R mix.wav rev.wav chorus 0.7 0.9 30 0.4 0.5 2 -t pad 0 0.3 reverb 40 50 70
sox -R -D rev.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -3
