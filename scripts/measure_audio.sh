#!/usr/bin/env bash
# Hears what the game plays through SDL's disk audio driver and reports, per
# second, the RMS and peak levels, then the clipped samples and the silent
# gaps (scripts/audio/analyse.sh says how they are counted).
#
#   scripts/measure_audio.sh round [SECONDS] [BUILD]
#       a NOVICE round of BUILD/Zephrane with the sound on (default 75 s,
#       long enough for the round's tune to come round again);
#   scripts/measure_audio.sh tune TUNE.mid [SECONDS] [BUILD]
#       one tune looped through the music commands as the game loops it,
#       with no effects (BUILD/tests/sound_probe; default 75 s, which
#       holds every tune of the game and the start of its repeat);
#   scripts/measure_audio.sh file RAW [f32|s16]
#       a capture made earlier (the game writes f32).
# BUILD defaults to build/. Needs sox; round needs Xvfb and xdotool.
set -euo pipefail
here=$(cd -- "$(dirname -- "$0")" && pwd)
root=$(dirname -- "$here")
mode=${1:-}
shift || true
tmp=$(mktemp -d /tmp/zephrane-measure.XXXXXX)
trap 'rm -rf -- "$tmp"' EXIT

case $mode in
  round)
    seconds=${1:-75}
    build=$(realpath -- "${2:-$root/build}")
    bash "$root/tests/programs/lib/with_xvfb.sh" "$here/audio/play_round.sh" \
      "$build/Zephrane" "$build/Zephrane_nos" "$tmp/out.raw" "$seconds" >&2
    bash "$here/audio/analyse.sh" "$tmp/out.raw" f32
    ;;
  tune)
    tune=$(realpath -- "$1")
    build=$(realpath -- "${3:-$root/build}")
    seconds=${2:-75}  # every tune of the game and its first repeat
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/out.raw" \
      "$build/tests/sound_probe" "$seconds" tune "$tune" >"$tmp/plays.log" 2>"$tmp/probe.err" ||
      { cat "$tmp/probe.err" >&2; exit 1; }
    grep '^play' "$tmp/plays.log" >&2 || true
    bash "$here/audio/analyse.sh" "$tmp/out.raw" f32
    ;;
  file)
    bash "$here/audio/analyse.sh" "$1" "${2:-f32}"
    ;;
  *)
    sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
