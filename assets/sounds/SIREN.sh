#!/usr/bin/env bash
# SIREN: warning that shutters are closing in. One rise-and-fall wail of
# about a second; the game repeats it every two seconds.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
sox -R -r $R -c 1 -n up.wav synth 0.5 square 560:1120 gain -8 lowpass 2500
sox -R -r $R -c 1 -n down.wav synth 0.5 square 1120:560 gain -8 lowpass 2500
sox -R up.wav down.wav wail.wav
sox -R -r $R -c 1 -n up2.wav synth 0.5 sine 1120:2240
sox -R -r $R -c 1 -n down2.wav synth 0.5 sine 2240:1120
sox -R up2.wav down2.wav wail2.wav
sox -R -m -v 0.7 wail.wav -v 0.3 wail2.wav mix.wav
sox -R mix.wav shaped.wav tremolo 16 30 fade q 0.04 1.0 0.12
sox -R -D shaped.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -8
