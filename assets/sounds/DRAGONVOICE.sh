#!/usr/bin/env bash
# DRAGONVOICE: a dragon's dying roar: a rough, bending howl that breaks
# into a rattle.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
# two detuned saws bent up then down, pushed through a mouth-like band
sox -R -r $R -c 1 -n v1.wav synth 1.1 sawtooth 150 gain -10 bend 0.05,500,0.25 0.2,-1100,0.5 tremolo 27 35
sox -R -r $R -c 1 -n v2.wav synth 1.1 sawtooth 157 gain -10 bend 0.05,520,0.25 0.2,-1150,0.5 tremolo 31 35
sox -R -m v1.wav v2.wav voice.wav
sox -R voice.wav shaped.wav overdrive 18 bandpass 700 1.2q fade t 0.015 1.1 0.5
sox -R -r $R -c 1 -n rasp.wav synth 1.1 pinknoise gain -8 bandpass 1500 1q tremolo 19 80 fade t 0.1 1.1 0.6
sox -R -m -v 0.7 shaped.wav -v 0.3 rasp.wav mix.wav
sox -R mix.wav rev.wav pad 0 0.25 reverb 35 50 60
sox -R -D rev.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -2
