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
    "ballblue": lambda r, g, b: r <= 96 and 64 <= g <= 200 and b >= 224,
    "steel": lambda r, g, b: 40 <= r <= 240 and b >= r + 8 and b >= g and abs(r - g) <= 40,
}
t = tests[kind]
print(sum(1 for i in range(0, len(d) - 2, 3) if t(d[i], d[i + 1], d[i + 2])))
' "$3"
}

# same_as FILE REF GEOMETRY: true when the crop differs from the reference
# in fewer than a fifth of its pixels (a few may be dragons flying behind).
same_as() {
  local a b
  a=$(mktemp "$WORK/crop.XXXXXX.png") b=$(mktemp "$WORK/crop.XXXXXX.png")
  convert "$1" -crop "$3" +repage "$a"
  convert "$2" -crop "$3" +repage "$b"
  local diff total
  diff=$(compare -metric AE -fuzz 12% "$a" "$b" null: 2>&1 || true)
  diff=${diff%% *}
  total=$(convert "$a" -format '%[fx:w*h]' info:)
  rm -f "$a" "$b"
  awk -v d="$diff" -v t="$total" 'BEGIN { exit !(d + 0 < t / 5) }'
}

# The "PRESS SPACE TO START" line of the title screen.
TITLE_TEXT=480x30+170+298
# The right of the playfield below the title's texts and the message line.
RIGHT_LOW=240x214+560+360
# The fortress's wall and the beam above the band; the band in front of the wall.
FORTRESS=100x480+700+60
TOP_BEAM=660x40+0+20
BAND=660x480+0+60
