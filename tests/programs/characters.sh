# Each boss machine chosen on the title flies with its own body: started with
# the character in the settings file, the pointer over an empty part of the
# window, the machine's own colour family fills the area around the ship.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
prog=$2  # the silent program: no audio needed

# count_colour PNG KIND: pixels of the kind's colour family in the picture.
count_colour() {
  convert "$1" -depth 8 txt:- | awk -v kind="$2" '
    NR > 1 {
      s = $0; sub(/^[^(]*\(/, "", s); split(s, c, /[,)]/)
      r = c[1] + 0; g = c[2] + 0; b = c[3] + 0; hit = 0
      if (kind == 1) hit = b > 150 && b > r + 60 && b > g + 20            # NEX mkII: cobalt
      if (kind == 2) hit = g > 100 && g > r + 40 && g > b + 40            # SPINDRAK: acid green
      if (kind == 3) hit = b > 100 && b > r + 20 && g < r - 30         # BRUMMOK: violet
      if (kind == 4) hit = g > 150 && b > 150 && r < 100                  # MIREDOX: turquoise glass
      if (kind == 7) hit = r > 180 && r > b && b > 140 && g < 130       # VANTROX: magenta light
      n += hit
    }
    END { print n + 0 }'
}

# looks_like KIND: a fresh screenshot around the ship shows more than 150
# pixels of the kind's colours, and more than of any other machine's;
# $verdict says what it showed.
looks_like() {
  local shot="$WORK/character$1.png" n m other
  import -window "$win" -crop 260x200+540+370 +repage "$shot"
  n=$(count_colour "$shot" "$1")
  verdict="$n pixels of its colours"
  [ "$n" -gt 150 ] || return 1
  for other in 1 2 3 4 7; do
    [ "$other" = "$1" ] && continue
    m=$(count_colour "$shot" "$other")
    verdict="$n pixels of its colours, $m of character $other's"
    [ "$m" -lt "$n" ] || return 1
  done
}

for kind in 1 2 3 4 7; do
  printf '[ZEPHRANE]\nPLAYER=%s\nSECRET=1\n' "$kind" >"$prog.ini"
  start "$prog"
  win=$(window_of "$pid") || fail "no window for character $kind"
  xdotool mousemove --window "$win" 660 470
  # VANTROX takes about 80 frames to transform.
  wait_for 60 looks_like "$kind" || fail "character $kind shows $verdict"
  kill -TERM "$pid"
  wait_exit "$pid" 20
done
echo "characters: ok"
