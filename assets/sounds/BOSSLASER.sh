#!/usr/bin/env bash
# BOSSLASER: an enemy laser volley: lower, thicker and meaner than the
# player's beam, with a growl underneath.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
sox -R -r $R -c 1 -n a.wav synth 0.45 sawtooth 1100-180 gain -8 overdrive 12 lowpass 4000 fade t 0.002 0.45 0.4
sox -R -r $R -c 1 -n b.wav synth 0.45 sawtooth 553-92 gain -8 lowpass 1500 fade t 0.002 0.45 0.4
sox -R -r $R -c 1 -n c.wav synth 0.45 square 70 gain -8 lowpass 400 tremolo 30 60 fade t 0.002 0.45 0.35
sox -R -m -v 0.4 a.wav -v 0.35 b.wav -v 0.25 c.wav mix.wav
sox -R mix.wav fl.wav phaser 0.6 0.7 4 0.45 2 -t
sox -R -D fl.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -3
