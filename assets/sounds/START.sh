#!/usr/bin/env bash
# START: the ship is back: a rising whoosh that resolves on a clear tone.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
# reversed noise burst = a swell that sucks in
sox -R -r $R -c 1 -n n.wav synth 0.55 pinknoise gain -8 highpass 400 lowpass 7000 fade l 0 0.55 0.54
sox -R n.wav swell.wav reverse
sox -R -r $R -c 1 -n glide.wav synth 0.55 sine 180-1400 fade q 0.3 0.55 0.05
sox -R -r $R -c 2 -n ring.wav synth 0.35 sine 1400 sine 2100 remix 1v0.6,2v0.4
sox -R ring.wav ring2.wav fade l 0.005 0.35 0.33 pad 0.55
sox -R -m -v 0.4 swell.wav -v 0.3 glide.wav -v 0.3 ring2.wav mix.wav
sox -R mix.wav rev.wav pad 0 0.15 reverb 40 50 60
sox -R -D rev.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -4
