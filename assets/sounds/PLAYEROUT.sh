#!/usr/bin/env bash
# PLAYEROUT: the player's ship is destroyed: a falling cry of the engine
# torn off by a sharp blast.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
sox -R -r $R -c 1 -n cry.wav synth 0.7 sawtooth 1700-90 gain -8 lowpass 3500 tremolo 24 50 fade t 0.001 0.7 0.5
sox -R -r $R -c 1 -n crack.wav synth 0.1 whitenoise gain -8 highpass 1000 fade l 0 0.1 0.095
sox -R -r $R -c 1 -n crunch.wav synth 0.6 pinknoise gain -8 lowpass 4000 overdrive 14 fade t 0.001 0.6 0.55
sox -R -r $R -c 1 -n body.wav synth 1.2 brownnoise gain -8 lowpass 2000 overdrive 12 fade t 0.002 1.2 1.1
sox -R -r $R -c 1 -n boom.wav synth 0.5 sine 120-38 fade l 0.001 0.5 0.45
sox -R -m -v 0.22 cry.wav -v 0.15 crack.wav -v 0.2 crunch.wav -v 0.25 body.wav -v 0.18 boom.wav mix.wav
sox -R mix.wav rev.wav pad 0 0.3 reverb 35 50 60
sox -R -D rev.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -1
