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
# The values of the title's MODE and BG rows.
MODE_VALUE=330x28+240+394
BG_VALUE=330x28+240+458
# The W2 line at the top left, shown while an option key's message is.
W2_LINE=150x26+40+64
# The middle of the HUD's top line, where a game's TIMER stands.
HUD_MIDDLE=200x24+280+0
# The right of the playfield below the title's texts and the message line.
RIGHT_LOW=240x214+560+360
# The fortress's wall and the beam above the band; the band in front of the wall.
FORTRESS=100x480+700+60
TOP_BEAM=660x40+0+20
BAND=660x480+0+60

# lit_pixels FILE GEOMETRY: the number of pixels that are not (nearly) black
# in the crop GEOMETRY.
lit_pixels() {
  convert "$1" -crop "$2" +repage -fx '(r + g + b > 0.5) ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:
}

# row_changed GEOMETRY: a fresh screenshot of $win whose crop differs from
# that of $WORK/before.png: the key has been taken and a frame drawn since
# (a key that sets the title's round up anew wants that frame before Space).
# The screenshot is left in $WORK/after.png.
row_changed() {
  grab "$win" "$WORK/after.png"
  ! same_as "$WORK/after.png" "$WORK/before.png" "$1"
}

# message_gone WINDOW: true once the message of the last option key has
# gone (the W2 line goes with it; the message line itself lies over the
# title's scenery). The window's picture is left in $WORK/message.png.
message_gone() {
  grab "$1" "$WORK/message.png"
  [ "$(lit_pixels "$WORK/message.png" "$W2_LINE")" -lt 100 ]
}

# in_game WINDOW: true once a game runs: the HUD's top line then reaches
# across the window (LEFT, TIMER and FASTEST; the title shows FASTEST alone).
in_game() {
  grab "$1" "$WORK/hud.png"
  [ "$(lit_pixels "$WORK/hud.png" "$HUD_MIDDLE")" -gt 500 ]
}

# play_round CHECK: the title, as left once the option keys' message has
# gone, is kept as $WORK/title.png; Space starts a game, and the round's
# frames are grabbed into $WORK/frame.png and CHECK run on each until the
# title's menu is back. Uses $win.
play_round() {
  wait_for 60 message_gone "$win" || fail "the option keys' message did not go"
  cp "$WORK/message.png" "$WORK/title.png"
  xdotool key --window "$win" space
  wait_for 60 off_title || fail "Space did not start a game"
  local end=$((SECONDS + 150))
  until grab "$win" "$WORK/frame.png" && same_as "$WORK/frame.png" "$WORK/title.png" "$TITLE_TEXT"; do
    [ "$SECONDS" -lt "$end" ] || fail "the round did not end within 150 s"
    "$1"
  done
}
off_title() {
  grab "$win" "$WORK/frame.png"
  ! same_as "$WORK/frame.png" "$WORK/title.png" "$TITLE_TEXT"
}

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
