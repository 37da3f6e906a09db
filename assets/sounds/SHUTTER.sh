#!/usr/bin/env bash
# SHUTTER: a shutter block grinds one notch: a short metallic clank.
# It is restarted every frame while blocks move, so it must be brief.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
# inharmonic partials of a struck steel plate
sox -R -r $R -c 1 -n p1.wav synth 0.13 sine 387 fade t 0.0005 0.13 0.125
sox -R -r $R -c 1 -n p2.wav synth 0.1 sine 1061 fade t 0.0005 0.1 0.095
sox -R -r $R -c 1 -n p3.wav synth 0.07 sine 2243 fade t 0.0005 0.07 0.065
sox -R -r $R -c 1 -n p4.wav synth 0.05 sine 3517 fade t 0.0005 0.05 0.045
sox -R -r $R -c 1 -n hit.wav synth 0.03 brownnoise gain -8 lowpass 3000 overdrive 10 fade t 0 0.03 0.028
sox -R -m -v 0.3 p1.wav -v 0.22 p2.wav -v 0.15 p3.wav -v 0.1 p4.wav -v 0.23 hit.wav mix.wav
sox -R -D mix.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" overdrive 4 gain -n -6 rate 22050 gain -n -11
