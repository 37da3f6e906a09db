# A tune loops without a silence: a four-second tune whose chord holds to
# the end of its last bar, looped through the music commands as the game
# loops it (a status poll every 60 ms frame, play from 0 on "stopped") and
# heard through SDL's disk audio driver, never falls silent for 100 ms once
# it has started, and never clips.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
probe=$4
analyse="$(dirname "$0")/../../scripts/audio/analyse.sh"

# 480 ticks a beat at 120 beats a minute; an organ chord from 0 to the end
# of bar 2 (3840 ticks), the track's end 25 ticks later, as abc2midi writes.
track='\x00\xff\x51\x03\x07\xa1\x20\x00\xc0\x13\x00\x90\x3c\x50\x00\x90\x43\x50'
track+='\x9e\x00\x80\x3c\x40\x00\x80\x43\x40\x19\xff\x2f\x00'
len=$(printf "$track" | wc -c)
{
  printf 'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0MTrk\x00\x00\x00'
  printf "\\x$(printf %02x "$len")"
  printf "$track"
} >"$WORK/tune.mid"

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/tune.raw" "$probe" 14 tune "$WORK/tune.mid" >"$WORK/plays.log" 2>"$WORK/probe.err" ||
  { cat "$WORK/probe.err" >&2; fail "the probe could not loop the tune"; }
plays=$(grep -c '^play' "$WORK/plays.log")
[ "$plays" -ge 3 ] || fail "the tune was started $plays times in 14 s, not every 4 s"
report=$(bash "$analyse" "$WORK/tune.raw" f32)
summary=$(tail -n 1 <<<"$report")
case $summary in
  "clipped=0 gaps=0 "*) ;;
  *) printf '%s\n' "$report" | grep -v '^ ' >&2; fail "the looped tune: $summary" ;;
esac
echo "music_loop: ok ($plays plays; $summary)"
