# The sanitizer build's leak check: the one block that the system's D-Bus
# library keeps (under SDL_Init) is suppressed, so a clean run of the game
# ends with status 0, while a leak of the program's own still fails the run.
#   leaks.sh ZEPHRANE ZEPHRANE_NOS LEAK_PROBE   (run through with_xvfb.sh)
set -euo pipefail
. "$(dirname "$0")/../programs/lib/common.sh"
probe=$3
export ASAN_OPTIONS=detect_leaks=1

start "$1"
win=$(window_of "$pid") || fail "no window"
xdotool key --window "$win" Escape
wait_exit "$pid" 30
[ "$status" = 0 ] || fail "a clean run ended with status $status: $(cat "$started_log")"
! grep -q LeakSanitizer "$started_log" || fail "a clean run reported a leak: $(cat "$started_log")"

status=0
"$probe" >"$WORK/probe.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "the probe without a leak ended with status $status: $(cat "$WORK/probe.log")"

status=0
"$probe" leak >"$WORK/probe.log" 2>&1 || status=$?
[ "$status" != 0 ] || fail "a leak of the probe's own was let through"
grep -q "LoseABlockOfOurOwn" "$WORK/probe.log" || fail "the report does not name the leak: $(cat "$WORK/probe.log")"
grep -q "SUMMARY: AddressSanitizer: 4000 byte(s) leaked in 1 allocation(s)" "$WORK/probe.log" ||
  fail "more than the probe's own block was reported: $(cat "$WORK/probe.log")"
echo "leaks: ok"
