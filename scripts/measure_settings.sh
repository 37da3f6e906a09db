#!/usr/bin/env bash
# Start-up time against the size of the settings file: exec to the first
# window (the title) under Xvfb, with no settings file and with two large
# ones, so that what reading the settings costs shows.
#
#   scripts/measure_settings.sh [BUILD_DIR]   (default: build; needs Zephrane and bench/start_probe)
#
# RUNS: start-ups timed for each file (default 5).
set -euo pipefail
build=${1:-build}
runs=${RUNS:-5}
. "$(dirname "$0")/measure_common.sh"
measure_setup "$build" measure-settings
cp "$game" "$WORK/bin/"

# The files: records, then comment lines or short keys up to just under
# the 4 MiB limit; and 200,000 small sections.
awk 'BEGIN { printf "[ZEPHRANE]\nHI=1234\nPLAYMODE=0\n"; n = 30
             line = "; "; for (i = 0; i < 61; i++) line = line "x"; line = line "\n"
             while (n + 64 <= 4194304 - 100) { printf "%s", line; n += 64 } }' >"$WORK/near_limit.ini"
awk 'BEGIN { printf "[ZEPHRANE]\nHI=1234\n[DATA]\n"; n = 26
             for (i = 0; n + 11 <= 4194304 - 100; i++) { printf "K%07d=0\n", i; n += 11 } }' >"$WORK/keys.ini"
awk 'BEGIN { printf "[ZEPHRANE]\nHI=1234\n"; for (i = 0; i < 200000; i++) printf "[S%d]\nK=%d\n", i, i }' \
  >"$WORK/sections.ini"

# time FILE: the median start-up in ms with that settings file ("" for none).
time_with() {
  local times=() startup
  for _ in $(seq 1 "$runs"); do
    rm -f "$WORK/bin/Zephrane.ini"
    [ -z "$1" ] || cp "$1" "$WORK/bin/Zephrane.ini"
    "$probe" "$WORK/bin/Zephrane" >"$WORK/probe.out" 2>>"$WORK/game.log"
    read -r startup game_pid <"$WORK/probe.out"
    kill -TERM "$game_pid"
    for _ in $(seq 1 300); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    game_pid=""
    times+=("$startup")
  done
  printf '%s\n' "${times[@]}" | sort -n |
    awk '{ v[NR] = $1 } END { printf "median %.0f ms (of %d: %s .. %s)", v[int((NR + 1) / 2)], NR, v[1], v[NR] }'
}

echo "Zephrane start-up (exec to the title's window) under Xvfb, $(nproc) cores"
echo "no settings file:                 $(time_with "")"
echo "$(stat -c %s "$WORK/near_limit.ini") bytes of comments:     $(time_with "$WORK/near_limit.ini")"
echo "$(stat -c %s "$WORK/keys.ini") bytes of short keys:   $(time_with "$WORK/keys.ini")"
echo "$(stat -c %s "$WORK/sections.ini") bytes, 200000 sections: $(time_with "$WORK/sections.ini")"
