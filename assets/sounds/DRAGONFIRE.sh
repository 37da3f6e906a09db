#!/usr/bin/env bash
# DRAGONFIRE: a fire dragon breathes a volley. A roaring breath with a
# throaty low end; a lone volley flickers and growls as it runs out.
# Several dragons restart it every few frames, so its first tenth of a
# second is one steady roar (no attack, no flicker, no tone whose phase
# would jump): restarted over and over it runs on as one roar.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
# the breath and the roar under it: steady noise from its first milliseconds
sox -R -r $R -c 1 -n breath.wav synth 0.75 pinknoise gain -8 highpass 250 lowpass 3800 overdrive 8 fade t 0.004 0.75 0.45
sox -R -r $R -c 1 -n throat.wav synth 0.75 brownnoise gain -8 lowpass 500 overdrive 12 fade t 0.004 0.75 0.5
# the flicker and a hoarse tone that sags, both only after the first 0.12 s
sox -R -r $R -c 1 -n flicker.wav synth 0.63 pinknoise gain -8 bandpass 1400 1000 tremolo 21 90 fade h 0.08 0.63 0.4 pad 0.12 0
sox -R -r $R -c 1 -n growl.wav synth 0.58 sawtooth 90-62 gain -8 lowpass 900 tremolo 33 60 fade h 0.08 0.58 0.4 pad 0.12 0
# a fast compander evens out the noise's own swells, which a restart every
# 65 ms would otherwise repeat as a 15 Hz flutter
sox -R -m -v 0.4 breath.wav -v 0.4 throat.wav -v 0.2 flicker.wav -v 0.2 growl.wav mix.wav compand 0.001,0.02 6:-70,-70,-30,-12,0,-6 -4 -90 0.001
# quieter than a blast: with many dragons it sounds for seconds on end
sox -R -D mix.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -10
