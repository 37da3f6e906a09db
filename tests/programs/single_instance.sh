# A second copy of a running program ends at once with status 0, saying
# so in one line, and leaves the first running; the other program is not a
# copy and runs beside it.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"

start "$1"
first=$pid
window_of "$first" >/dev/null || { cat "$WORK/Zephrane.log"; fail "the first copy showed no window"; }

status=0
timeout 15 "$1" >"$WORK/second.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "the second copy ended with status $status (124: it kept running)"
[ "$(cat "$WORK/second.log")" = "Zephrane: already running" ] || fail "the second copy printed: $(cat "$WORK/second.log")"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"

start "$2"
silent=$pid
window_of "$silent" >/dev/null || fail "Zephrane_nos did not run beside Zephrane"

kill -TERM "$first" "$silent"
wait_exit "$first" 20; [ "$status" = 0 ] || fail "the first copy did not end cleanly"
wait_exit "$silent" 20; [ "$status" = 0 ] || fail "Zephrane_nos did not end cleanly"

# Once the first copy has ended, a new one runs.
start "$1"
window_of "$pid" >/dev/null || fail "no copy could start after the first ended"
kill -TERM "$pid"
wait_exit "$pid" 20
echo "single instance: ok"
