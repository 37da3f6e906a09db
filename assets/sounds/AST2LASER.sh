#!/usr/bin/env bash
# AST2LASER: the beam of the alternative ship look: a warmer, rising
# charge-and-release with a buzzing edge.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
sox -R -r $R -c 1 -n a.wav synth 0.22 square 420-1600 gain -8 lowpass 4000 tremolo 60 40 fade q 0.004 0.22 0.12
sox -R -r $R -c 1 -n b.wav synth 0.22 sine 840-3200 fade q 0.004 0.22 0.12
sox -R -m -v 0.6 a.wav -v 0.4 b.wav mix.wav
sox -R mix.wav ch.wav chorus 0.7 0.9 20 0.4 1.5 2 -t
sox -R -D ch.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -7
