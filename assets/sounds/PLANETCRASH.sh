#!/usr/bin/env bash
# PLANETCRASH: a whole planet bursts at the end of the game. The biggest
# sound we have: a sharp break, a wall of blast and a very long rumble.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
sox -R -r $R -c 1 -n crack.wav synth 0.25 whitenoise gain -8 highpass 600 overdrive 6 fade l 0 0.25 0.23
sox -R -r $R -c 1 -n wall.wav synth 2.6 brownnoise gain -8 lowpass 3200 overdrive 20 fade t 0.004 2.6 2.5
sox -R -r $R -c 1 -n wall2.wav synth 3.0 brownnoise gain -8 lowpass 1600 overdrive 18 fade t 0.004 3.0 2.9 pad 0.7
sox -R -r $R -c 1 -n wall3.wav synth 2.6 pinknoise gain -8 lowpass 900 overdrive 10 fade l 0.004 2.6 2.5 pad 1.6 gain -3
sox -R -r $R -c 1 -n boom.wav synth 1.6 sine 70:18 fade l 0.002 1.6 1.55
sox -R -r $R -c 1 -n boom2.wav synth 1.4 sine 60:20 fade l 0.002 1.4 1.35 pad 0.7
# crackling debris
sox -R -r $R -c 1 -n crackle.wav synth 3.5 whitenoise gain -8 bandpass 2500 1.5q tremolo 23 100 tremolo 9 80 fade q 0.3 3.5 2.5 pad 0.3 gain -8
sox -R -r $R -c 1 -n rumble.wav synth 6.0 brownnoise gain -8 lowpass 180 tremolo 3 45 fade q 0.5 6.0 3.8 gain 6
sox -R -m crack.wav wall.wav wall2.wav wall3.wav boom.wav boom2.wav crackle.wav rumble.wav mix.wav
sox -R mix.wav rev.wav pad 0 0.8 reverb 70 40 100
sox -R -D rev.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 fade t 0 -0 1.0 gain -n -1
