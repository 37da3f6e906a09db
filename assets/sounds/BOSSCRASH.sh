#!/usr/bin/env bash
# BOSSCRASH: a boss machine goes down. Several blasts in a chain over a
# long, heavy rumble.
set -euo pipefail
# keep our own temporary files apart from whatever else is in this folder;
# the result is written in the game's own format (22050 Hz mono 8-bit,
# undithered so that silence stays silent and every build is the same)
out=$(realpath -m -- "$1")
work=$(mktemp -d "$PWD/fx.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
cd -- "$work"
R=44100
blast() { # name length fade-out lowpass delay
  sox -R -r $R -c 1 -n "b_$1.wav" synth "$2" brownnoise gain -8 lowpass "$4" overdrive 14 \
      fade t 0.003 "$2" "$3" pad "$5"
  sox -R -r $R -c 1 -n "k_$1.wav" synth 0.6 sine 110:32 fade l 0.002 0.6 0.55 pad "$5"
}
blast 1 1.1 1.05 2600 0
blast 2 0.9 0.85 1800 0.38
blast 3 1.3 1.25 2200 0.82
blast 4 1.6 1.55 1200 1.35
sox -R -r $R -c 1 -n crack.wav synth 0.12 whitenoise gain -8 highpass 900 fade l 0 0.12 0.11
# mid-range crunch of each blast
for i in 1 2 3 4; do
  d=$(echo "0 0.38 0.82 1.35" | cut -d' ' -f$i)
  sox -R -r $R -c 1 -n "c_$i.wav" synth 0.5 pinknoise gain -8 lowpass 3500 overdrive 14 fade l 0.001 0.5 0.48 pad "$d"
done
# long low tail that rolls off
sox -R -r $R -c 1 -n tail.wav synth 3.2 brownnoise gain -8 lowpass 300 tremolo 7 40 fade q 0.4 3.2 2.2 gain 4
sox -R -m crack.wav c_1.wav c_2.wav c_3.wav c_4.wav b_1.wav k_1.wav b_2.wav k_2.wav b_3.wav k_3.wav b_4.wav k_4.wav tail.wav mix.wav
sox -R mix.wav rev.wav pad 0 0.4 reverb 45 50 80
sox -R -D rev.wav -r 22050 -c 1 -b 8 -e unsigned-integer "$out" gain -n -6 rate 22050 fade t 0 -0 0.5 gain -n -1
