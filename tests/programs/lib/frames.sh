# Helpers for the program tests that look at played frames (sourced after
# common.sh).

# grab WINDOW FILE: saves the window's picture as PNG.
grab() { import -window "$1" "$2" 2>/dev/null; }

# count_colour FILE GEOMETRY KIND: the number of pixels of a colour kind
# (magenta: the machines' energy lights; ballblue: the blue balls; steel:
# the machines' grey-blue armour) in the
# crop GEOMETRY (WxH+X+Y).
count_colour() {
  convert "$1" -crop "$2" +repage -depth 8 rgb:- | python3 -c '
import sys
kind = sys.argv[1]
d = sys.stdin.buffer.read()
tests = {
    "magenta": lambda r, g, b: r >= 176 and g <= 112 and b >= 112,
    "ballblue": lambda r, g, b: b >= 224 and 80 <= r <= 190 and b - r >= 60 and g <= b - 40,
    "steel": lambda r, g, b: 40 <= r <= 240 and b >= r + 8 and b >= g and abs(r - g) <= 40,
}
t = tests[kind]
print(sum(1 for i in range(0, len(d) - 2, 3) if t(d[i], d[i + 1], d[i + 2])))
' "$3"
}

# same_as FILE REF GEOMETRY: true when at least 70 % of the lit pixels of
# the reference's crop (its text) are lit alike in the file's crop; what
# flies behind the text changes only a few of them.
same_as() {
  local a b
  a=$(mktemp "$WORK/crop.XXXXXX") b=$(mktemp "$WORK/crop.XXXXXX")
  convert "$1" -crop "$3" +repage -depth 8 rgb:"$a"
  convert "$2" -crop "$3" +repage -depth 8 rgb:"$b"
  python3 -c '
import sys
f, r = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read()
lit = alike = 0
for i in range(0, min(len(f), len(r)) - 2, 3):
    if r[i] + r[i + 1] + r[i + 2] < 240:
        continue
    lit += 1
    alike += all(abs(f[i + k] - r[i + k]) <= 48 for k in range(3))
sys.exit(0 if lit and alike >= 0.7 * lit else 1)
' "$a" "$b"
  local ok=$?
  rm -f "$a" "$b"
  return $ok
}

# The menu rows of the title screen (the line above them blinks).
TITLE_TEXT=490x160+70+362
# The right of the playfield below the title's texts and the message line.
RIGHT_LOW=240x214+560+360
# The fortress's wall and the beam above the band; the band in front of the wall.
FORTRESS=100x480+700+60
TOP_BEAM=660x40+0+20
BAND=660x480+0+60

# expect_game_over MODE NAME: Escape on the title ends the program cleanly, and
# the settings file it leaves shows a round of that mode that was neither
# cleared nor a time over without a miss. Uses $win, $pid, $ini and $WORK.
expect_game_over() {
  xdotool key --window "$win" Escape
  wait_exit "$pid" 20
  [ "$status" = 0 ] || { cat "$WORK/Zephrane.log"; fail "Escape ended the program with '$status'"; }
  [ -f "$ini" ] || fail "no settings file was written"
  grep -qi '^SECRET=' "$ini" && fail "the round ended as a time over without a miss: $(cat "$ini")"
  grep -qi '^HI' "$ini" && fail "the round was cleared: $(cat "$ini")"
  grep -qi "^PLAYMODE=$1" "$ini" || fail "the round was not a $2 round: $(cat "$ini")"
}
