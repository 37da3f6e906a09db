#!/usr/bin/env bash
# analyse.sh RAW [FORMAT]
# Reads what SDL's disk audio driver wrote (stereo, 44100 Hz; FORMAT f32 as
# the game mixes, or s16) and reports, through sox:
#   - per second: RMS and peak level in dB of full scale;
#   - clipped samples: samples at full scale (>= 0.999);
#   - silent gaps: runs of 10 ms windows whose peak stays below -60 dB,
#     longer than 100 ms, after the first sound and before the last.
# The last line is a summary:  clipped=N gaps=N longest_gap_ms=N
set -euo pipefail
raw=$1
format=${2:-f32}
case $format in
  f32) enc=(-e floating-point -b 32) ;;
  s16) enc=(-e signed-integer -b 16) ;;
  *) echo "analyse: format is f32 or s16" >&2; exit 2 ;;
esac
[[ -s $raw ]] || { echo "analyse: $raw is empty"; echo "clipped=0 gaps=0 longest_gap_ms=0"; exit 0; }
# -t dat: one line per frame, time then the two channels (-1..1), which
# sox writes without clipping them (-V1 keeps its warnings quiet).
sox -V1 -t raw -r 44100 "${enc[@]}" -c 2 "$raw" -t dat - |
  awk -v rate=44100 '
    /^;/ { next }
    {
      l = $2 < 0 ? -$2 : $2; r = $3 < 0 ? -$3 : $3
      p = l > r ? l : r
      sec = int(n / rate)
      ss[sec] += $2 * $2 + $3 * $3; cnt[sec] += 2
      if (p > pk[sec]) pk[sec] = p
      if (l >= 0.999) clipped++
      if (r >= 0.999) clipped++
      if (p > wpk) wpk = p
      n++
      if (n % 441 == 0) { win[nw++] = wpk; wpk = 0 }
    }
    function db(x) { return x > 0 ? 20 * log(x) / log(10) : -999 }
    END {
      printf "%6s %9s %9s\n", "second", "rms_dB", "peak_dB"
      for (s = 0; s * rate < n; s++)
        printf "%6d %9.1f %9.1f\n", s, cnt[s] ? db(sqrt(ss[s] / cnt[s])) : -999, db(pk[s])
      first = -1; last = -1
      for (i = 0; i < nw; i++) if (win[i] >= 0.001) { if (first < 0) first = i; last = i }
      gaps = 0; longest = 0; run = 0
      for (i = first; first >= 0 && i <= last; i++) {
        if (win[i] < 0.001) { run++; continue }
        if (run * 10 > 100) { gaps++; printf "gap of %d ms at %.2f s\n", run * 10, (i - run) / 100 }
        if (run * 10 > longest) longest = run * 10
        run = 0
      }
      printf "clipped=%d gaps=%d longest_gap_ms=%d\n", clipped, gaps, longest
    }'
