#!/usr/bin/env bash
# AST2MISSILE: the alternative look's missile: an electronic double blip
# and a bright, fizzing launch.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
sox -R -r $R -c 1 -n b1.wav synth 0.035 square 1760 gain -8 lowpass 5000 fade l 0.001 0.035 0.03
sox -R -r $R -c 1 -n b2.wav synth 0.035 square 2350 gain -8 lowpass 5000 fade l 0.001 0.035 0.03 pad 0.045
sox -R -r $R -c 1 -n fizz.wav synth 0.3 whitenoise gain -8 bandpass 3500 0.8q tremolo 45 70 fade t 0.01 0.3 0.27 pad 0.05
sox -R -r $R -c 1 -n rise.wav synth 0.28 sawtooth 400-1400 gain -8 lowpass 3000 fade t 0.01 0.28 0.25 pad 0.05
sox -R -m -v 0.25 b1.wav -v 0.25 b2.wav -v 0.3 fizz.wav -v 0.2 rise.wav mix.wav
sox -R -D mix.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -8
