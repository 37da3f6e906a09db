# Without a display the program says so on stderr and ends with a non-zero status.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$1" >"$WORK/out.log" 2>"$WORK/err.log" || status=$?
[ "$status" != 0 ] && [ "$status" != 124 ] || fail "without a display the program ended with status $status"
grep -qi "display" "$WORK/err.log" || fail "no word of the display on stderr: $(cat "$WORK/err.log")"
echo "no display: ok (status $status: $(head -n 1 "$WORK/err.log"))"
