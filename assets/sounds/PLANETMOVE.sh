#!/usr/bin/env bash
# PLANETMOVE: the ending starts; something vast begins to shift. A deep,
# slowly beating rumble that swells and dies away.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
sox -R -r $R -c 1 -n rumble.wav synth 5.0 brownnoise gain -8 lowpass 140 lowpass 140 tremolo 2.3 55 fade q 1.4 5.0 2.2 gain 5
sox -R -r $R -c 2 -n drone.wav synth 5.0 sine 41 sine 43.5 remix 1,2 gain -3 fade q 1.6 5.0 2.0
sox -R -r $R -c 1 -n grind.wav synth 5.0 pinknoise gain -8 lowpass 700 lowpass 500 tremolo 3.1 60 fade q 1.8 5.0 2.4 gain 2
sox -R -r $R -c 1 -n moan.wav synth 4.2 sawtooth 82:55 gain -6 lowpass 600 fade q 1.5 4.2 2.0 pad 0.5
sox -R -m rumble.wav drone.wav grind.wav moan.wav mix.wav
sox -R mix.wav rev.wav reverb 60 60 100
sox -R -D rev.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -2
