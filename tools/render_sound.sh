#!/usr/bin/env bash
# render_sound.sh RECIPE OUT.wav SCRATCH_DIR
# Runs one sound recipe in a scratch folder of its own (so its temporary files
# land nowhere else) and converts what it wrote to the game's format:
# RIFF PCM, mono, 22050 Hz, 8-bit unsigned.
set -euo pipefail
recipe=$(realpath -- "$1")
out=$2
scratch=$3

rm -rf -- "$scratch"
mkdir -p -- "$scratch"
raw=$scratch/raw.wav
if ! (cd -- "$scratch" && bash "$recipe" "$raw"); then
    echo "render_sound: $recipe failed" >&2
    exit 1
fi
if [[ ! -s $raw ]]; then
    echo "render_sound: $recipe wrote no sound to its first argument" >&2
    exit 1
fi
# -R: the same output on every build (no random dither)
sox -R "$raw" -r 22050 -c 1 -b 8 -e unsigned-integer -t wav "$out.tmp"
mv -f -- "$out.tmp" "$out"
rm -rf -- "$scratch"
