# Another user of the machine makes the game's temporary folder and its lock
# file first, in folders everyone may write: the game still plays its music
# from a fresh private folder (and says why), still finds a second copy,
# and leaves the other user's things as they were.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"

[ "$(id -u)" = 0 ] || { echo "other user: skipped (playing another user needs root)"; exit 77; }
other() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }

# The other user reaches the shared folders wherever the build tree lies: they
# lie in a folder of the test's own under /tmp that every user may pass through.
reach=$(mktemp -d /tmp/zephrane-other-user.XXXXXX)
trap 'rm -rf "$reach"' EXIT
chmod 711 "$reach"
shared_tmp="$reach/shared-tmp" shared_run="$reach/shared-run"
mkdir -m 1777 "$shared_tmp" "$shared_run"
other mkdir -m 755 "$shared_tmp/zephrane-0"
other touch "$shared_run/Zephrane-0.lock"
export TEMP="$shared_tmp" TMPDIR="$shared_tmp" XDG_RUNTIME_DIR="$shared_run" HOME="$WORK/home"
mkdir -m 700 "$HOME"

start "$1"
win=$(window_of "$pid") || { cat "$WORK/Zephrane.log"; fail "no window"; }
xdotool key --window "$win" s
fresh=""
# tunes_written: a fresh folder holds all 13 tunes; sets $fresh.
tunes_written() {
  local d
  for d in "$shared_tmp"/zephrane-0-*; do
    [ "$(find "$d" -name '*.mid' 2>/dev/null | wc -l)" = 13 ] && fresh=$d
  done
  [ -n "$fresh" ]
}
wait_for 60 tunes_written || fail "no tunes in a fresh folder: $(ls -la "$shared_tmp")"
[ "$(stat -c '%a %u' "$fresh")" = "700 0" ] || fail "the fresh folder is $(stat -c '%a %u' "$fresh")"
grep -q "zephrane-0 belongs to another user; the tunes go to $fresh instead" "$WORK/Zephrane.log" ||
  fail "not said why: $(cat "$WORK/Zephrane.log")"

status=0
timeout 15 "$1" >"$WORK/second.log" 2>&1 || status=$?
[ "$status" = 0 ] && grep -qx "Zephrane: already running" "$WORK/second.log" ||
  fail "the second copy ended with $status: $(cat "$WORK/second.log")"
[ -f "$HOME/.cache/Zephrane-0.lock" ] || fail "no lock in the player's own folder"

kill -TERM "$pid"
wait_exit "$pid" 20
[ "$status" = 0 ] || fail "ended with '$status'"
[ ! -e "$fresh" ] || fail "the fresh folder was left: $(ls -A "$fresh")"
[ -z "$(ls -A "$shared_tmp/zephrane-0")" ] || fail "wrote into the other user's folder"
[ "$(stat -c '%s %u' "$shared_run/Zephrane-0.lock")" = "0 65534" ] || fail "the other user's lock file changed"
echo "other user: ok"
