# Escape on the title screen ends the program with status 0, and with every
# option at its default no settings file is written.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"

ini="$(dirname "$1")/Zephrane.ini"
rm -f "$ini"
start "$1"
win=$(window_of "$pid") || fail "no window"
sleep 1
xdotool key --window "$win" Escape
wait_exit "$pid" 20
[ "$status" = 0 ] || { cat "$WORK/Zephrane.log"; fail "Escape ended the program with '$status'"; }
[ -e "$ini" ] && fail "leaving wrote a settings file: $(cat "$ini")"
echo "leave: ok"
