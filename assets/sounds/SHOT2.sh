#!/usr/bin/env bash
# SHOT2: the heavier ship's shot: lower and punchier than the plain one,
# still short enough to fire every other frame.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
sox -R -r $R -c 1 -n a.wav synth 0.09 square 820-210 gain -8 lowpass 3500 fade t 0.002 0.09 0.08
sox -R -r $R -c 1 -n b.wav synth 0.05 sine 160-70 fade t 0.001 0.05 0.045
sox -R -m -v 0.6 a.wav -v 0.4 b.wav mix.wav
sox -R -D mix.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -9
