#!/usr/bin/env bash
# DRAGONFIRE: a fire dragon breathes a volley. A flickering, roaring
# breath with a throaty low end.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
# the breath: pink noise, flickering
sox -R -r $R -c 1 -n breath.wav synth 0.75 pinknoise gain -8 highpass 250 lowpass 3800 overdrive 8 tremolo 21 45 fade t 0.04 0.75 0.5
# the roar under it
sox -R -r $R -c 1 -n throat.wav synth 0.75 brownnoise gain -8 lowpass 500 overdrive 12 fade t 0.03 0.75 0.55
# a hoarse tone that sags as the breath runs out
sox -R -r $R -c 1 -n growl.wav synth 0.7 sawtooth 95-62 gain -8 lowpass 900 tremolo 33 60 fade t 0.05 0.7 0.5
sox -R -m -v 0.45 breath.wav -v 0.35 throat.wav -v 0.2 growl.wav mix.wav
sox -R -D mix.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -3
