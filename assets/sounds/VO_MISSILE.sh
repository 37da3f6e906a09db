#!/usr/bin/env bash
# VO_MISSILE: voice for the missile pickup.
# Arcade announcer: a slow, low robotic voice with a metallic double
# and a short hall.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
espeak-ng -v en-us+m3 -s 120 -p 28 -a 180 -g 3 -m -w raw.wav 'Missile!'
sox -R raw.wav -r 44100 voice.wav gain -6 highpass 90 pitch -230 \
    silence 1 0.005 -45d reverse silence 1 0.005 -45d reverse
# robotic double: a tight chorus plus a slow flange
sox -R voice.wav robo.wav chorus 0.6 0.9 22 0.45 0.9 1.5 -t 27 0.35 1.3 2 -s flanger 0 1.5 30 60 0.6 sine
sox -R robo.wav hall.wav overdrive 3 lowpass 7000 compand 0.01,0.2 -60,-60,-30,-12,0,-4 -6 pad 0.02 0.35 reverb 30 50 55 15
sox -R -D hall.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 gain -n -1
