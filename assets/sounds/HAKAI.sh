#!/usr/bin/env bash
# HAKAI: small, crisp blast. Fired many times at once when a dragon
# breaks up, so it is short and front-loaded.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
# white crack for the bite
sox -R -r $R -c 1 -n crack.wav synth 0.07 whitenoise gain -8 highpass 1200 fade l 0 0.07 0.065
# pink mid-range crunch so it reads on small speakers
sox -R -r $R -c 1 -n crunch.wav synth 0.3 pinknoise gain -8 lowpass 4500 overdrive 12 fade t 0.001 0.3 0.28
# brown-noise body, clipped a little for grit
sox -R -r $R -c 1 -n body.wav synth 0.5 brownnoise gain -8 lowpass 2400 overdrive 10 fade p 0.002 0.5 0.46
# short low knock
sox -R -r $R -c 1 -n knock.wav synth 0.25 sine 150:45 fade l 0.001 0.25 0.23 gain -3
sox -R -m -v 0.25 crack.wav -v 0.2 crunch.wav -v 0.3 body.wav -v 0.25 knock.wav mix.wav
sox -R -D mix.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -1
