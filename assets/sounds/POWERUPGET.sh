#!/usr/bin/env bash
# POWERUPGET: a pickup is collected: a bright rising chime with sparkle.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
note() { # file freq start
  sox -R -r $R -c 2 -n "$1" synth 0.45 sine "$2" sine "$(awk -v f="$2" 'BEGIN{print f * 2.005}')" remix 1v0.7,2v0.3 \
      fade l 0.003 0.45 0.42 pad "$3"
}
note n1.wav 1046.5 0
note n2.wav 1318.5 0.055
note n3.wav 1568.0 0.11
note n4.wav 2093.0 0.165
sox -R -r $R -c 1 -n sparkle.wav synth 0.35 whitenoise gain -8 highpass 7000 tremolo 40 90 fade l 0.002 0.35 0.33 pad 0.165
sox -R -m -v 0.22 n1.wav -v 0.22 n2.wav -v 0.22 n3.wav -v 0.22 n4.wav -v 0.1 sparkle.wav mix.wav
sox -R mix.wav rev.wav pad 0 0.2 echo 0.8 0.7 90 0.35
sox -R -D rev.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -3
