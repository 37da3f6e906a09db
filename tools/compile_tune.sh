#!/usr/bin/env bash
# compile_tune.sh TUNE.abc OUT.mid
# abc2midi reports some failures (e.g. no tune in the file) only by writing
# nothing, and errors in a tune only in its output, so both are checked as
# well as the exit status.
set -euo pipefail
abc=$1
out=$2
tmp=$out.tmp.mid

rm -f -- "$tmp"
if ! log=$(abc2midi "$abc" -o "$tmp" 2>&1); then
    printf '%s\n' "$log" >&2
    echo "compile_tune: abc2midi failed on $abc" >&2
    rm -f -- "$tmp"
    exit 1
fi
if grep -q '^Error' <<<"$log"; then
    printf '%s\n' "$log" >&2
    echo "compile_tune: abc2midi found errors in $abc" >&2
    rm -f -- "$tmp"
    exit 1
fi
if [[ ! -s $tmp ]]; then
    echo "compile_tune: abc2midi wrote no MIDI file for $abc" >&2
    exit 1
fi
mv -f -- "$tmp" "$out"
