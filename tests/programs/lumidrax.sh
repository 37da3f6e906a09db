# LUMIDRAX, unlocked in the settings file, played in a round: the gold
# machine with its arms, its ultraviolet shards and its blue laser bolts.
set -euo pipefail
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/frames.sh"
prog=$2  # the silent program: no audio needed

# count PNG KIND: pixels of one look (gold body, ultraviolet shard, blue bolt).
count() {
  convert "$1" -depth 8 txt:- | awk -v kind="$2" '
    NR > 1 {
      s = $0; sub(/^[^(]*\(/, "", s); split(s, c, /[,)]/)
      r = c[1] + 0; g = c[2] + 0; b = c[3] + 0; hit = 0
      if (kind == "gold") hit = r > 190 && g > 130 && b < 120 && r > b + 110
      if (kind == "shard") hit = b > 200 && r > 90 && g < r && g < b - 60
      if (kind == "bolt") hit = b > 200 && r < 60 && g < 60
      n += hit
    }
    END { print n + 0 }'
}

# armed: a fresh screenshot shows the gold body, thrown shards and laser bolts at once.
armed() {
  import -window "$win" "$WORK/lumidrax.png"
  gold=$(count "$WORK/lumidrax.png" gold)
  shard=$(count "$WORK/lumidrax.png" shard)
  bolt=$(count "$WORK/lumidrax.png" bolt)
  [ "$gold" -gt 2000 ] && [ "$shard" -gt 30 ] && [ "$bolt" -gt 20 ]
}

printf '[ZEPHRANE]\nPLAYER=9\nLUMINA=1\n' >"$prog.ini"
start "$prog"
win=$(window_of "$pid") || fail "no window"
xdotool key --window "$win" space   # a game, not the title
wait_for 60 in_game "$win" || fail "Space started no game"
xdotool mousemove --window "$win" 200 300
sleep 0.3
xdotool click --window "$win" 1     # weapon 1: the lasers
sleep 0.2
xdotool click --window "$win" 3     # weapon 2: the arms' volley phase
gold=0 shard=0 bolt=0
wait_for 60 armed || fail "gold $gold, shards $shard, bolts $bolt: want more than 2000, 30 and 20"
kill -TERM "$pid"
wait_exit "$pid" 20
echo "lumidrax: ok (gold $gold, shards $shard, bolts $bolt)"
