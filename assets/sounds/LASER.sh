#!/usr/bin/env bash
# LASER: a beam laser fires: a bright zap that snaps down in pitch,
# short because beams start often.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
sox -R -r $R -c 1 -n a.wav synth 0.2 sawtooth 2600-700 gain -8 lowpass 5000 fade t 0.001 0.2 0.17
sox -R -r $R -c 1 -n b.wav synth 0.2 square 1300-350 gain -8 lowpass 3000 fade t 0.001 0.2 0.17
sox -R -m -v 0.55 a.wav -v 0.45 b.wav mix.wav
sox -R mix.wav fl.wav flanger 0 2 40 71 8 sine 25 lin
sox -R -D fl.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -7
