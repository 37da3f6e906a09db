#!/usr/bin/env bash
# SHOT: the everyday shot, restarted every other frame, so it is tiny,
# soft-edged and quiet: a short falling blip.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
sox -R -r $R -c 1 -n a.wav synth 0.07 triangle 1500-520 fade l 0.002 0.07 0.06
sox -R -r $R -c 1 -n b.wav synth 0.04 pinknoise gain -8 bandpass 3000 1q fade l 0 0.04 0.038
sox -R -m -v 0.8 a.wav -v 0.2 b.wav mix.wav
sox -R -D mix.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" lowpass 6000 gain -n -6 rate 22050 gain -n -10
