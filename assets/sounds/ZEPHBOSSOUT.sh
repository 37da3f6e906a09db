#!/usr/bin/env bash
# ZEPHBOSSOUT: the player's own boss machine blows apart: a falling
# power-down whine inside a long, heavy blast.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
sox -R -r $R -c 1 -n crack.wav synth 0.15 whitenoise gain -8 highpass 700 fade l 0 0.15 0.14
sox -R -r $R -c 1 -n body1.wav synth 1.4 brownnoise gain -8 lowpass 2800 overdrive 16 fade t 0.002 1.4 1.35
sox -R -r $R -c 1 -n body2.wav synth 1.8 brownnoise gain -8 lowpass 1400 overdrive 12 fade t 0.002 1.8 1.7 pad 0.55
sox -R -r $R -c 1 -n crunch.wav synth 0.7 pinknoise gain -8 lowpass 4000 overdrive 14 fade l 0.001 0.7 0.65
sox -R -r $R -c 1 -n boom.wav synth 0.9 sine 95:28 fade l 0.002 0.9 0.85
sox -R -r $R -c 1 -n boom2.wav synth 0.9 sine 80:25 fade l 0.002 0.9 0.85 pad 0.55
# engine whine dropping away
sox -R -r $R -c 1 -n whine.wav synth 1.6 sawtooth 1400-90 gain -6 lowpass 3000 fade t 0 1.6 1.2 gain -5
sox -R -r $R -c 1 -n tail.wav synth 2.8 brownnoise gain -8 lowpass 260 tremolo 5 50 fade q 0.3 2.8 2.0 gain 4
sox -R -m crack.wav crunch.wav body1.wav body2.wav boom.wav boom2.wav whine.wav tail.wav mix.wav
sox -R mix.wav rev.wav pad 0 0.4 reverb 50 50 90
sox -R -D rev.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 fade t 0 -0 0.5 gain -n -1
