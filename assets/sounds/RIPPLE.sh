#!/usr/bin/env bash
# RIPPLE: the ripple laser: a quick warbling ring that widens, soft
# enough to hear over and over.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
sox -R -r $R -c 1 -n a.wav synth 0.16 sine 620-1250 tremolo 55 85 fade q 0.008 0.16 0.1
sox -R -r $R -c 1 -n b.wav synth 0.16 sine 930-1875 tremolo 55 85 fade q 0.008 0.16 0.1
sox -R -m -v 0.65 a.wav -v 0.35 b.wav mix.wav
sox -R mix.wav ph.wav phaser 0.8 0.74 3 0.4 2 -t
sox -R -D ph.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -10
