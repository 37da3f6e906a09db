#!/usr/bin/env bash
# MISSILE: a missile or bomb leaves the rack: a soft thump, then a hiss
# of exhaust that tails away.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
sox -R -r $R -c 1 -n thump.wav synth 0.08 sine 180-60 fade l 0.001 0.08 0.07
sox -R -r $R -c 1 -n hiss.wav synth 0.35 pinknoise gain -8 highpass 600 lowpass 6000 fade t 0.01 0.35 0.32 pad 0.015
sox -R -r $R -c 1 -n tone.wav synth 0.3 sine 300-900 fade t 0.01 0.3 0.28 gain -6 pad 0.015
sox -R -m -v 0.3 thump.wav -v 0.55 hiss.wav -v 0.15 tone.wav mix.wav
sox -R -D mix.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -8
