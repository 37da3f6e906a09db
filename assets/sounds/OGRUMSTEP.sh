#!/usr/bin/env bash
# OGRUMSTEP: something heavy lands: a stone head, a crab's foot, a boss
# shifting its weight. A deep thud with a gritty knock on top.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
sox -R -r $R -c 1 -n thud.wav synth 0.5 sine 90-36 fade t 0.002 0.5 0.46
# the body of the hit, where small speakers still carry it
sox -R -r $R -c 1 -n thunk.wav synth 0.22 sine 210-95 fade l 0.001 0.22 0.2
sox -R -r $R -c 1 -n knock.wav synth 0.12 brownnoise gain -8 lowpass 1800 overdrive 15 fade l 0.001 0.12 0.11
sox -R -r $R -c 1 -n grit.wav synth 0.4 pinknoise gain -8 lowpass 900 overdrive 8 fade t 0.002 0.4 0.38
sox -R -m -v 0.35 thud.wav -v 0.2 thunk.wav -v 0.25 knock.wav -v 0.2 grit.wav mix.wav
sox -R mix.wav drv.wav overdrive 6 pad 0 0.1 reverb 20 60 40
sox -R -D drv.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -2
