#!/usr/bin/env bash
# The game in its real window on a private X server, played with the mouse through xdotool:
# tapping the enemy in the middle of the screen wins the first level, sweeping the pointer
# over the dropped coins collects them, and the state dumps and screenshots show it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1

e2e_start_x
# Dumps every quarter second for 45 seconds, then a screenshot of its own.
{
    for _ in $(seq 180); do printf 'wait 0.25\ndump\n'; done
    printf 'screenshot %s\nquit\n' "$E2E_WORK/game.png"
} >"$E2E_WORK/script.tq"
# The accelerated renderer, as a player gets it. Its GL driver leaks a few bytes that the
# sanitizer can no longer name once the driver is unloaded, so leaks are not looked for here;
# the demonstration test looks for them on the software renderer.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" e2e_start_game "$binary" "$E2E_WORK/script.tq"
e2e_wait_dump '"level":0,.*"wave":0,' 20 >/dev/null
e2e_claim_daily_reward
e2e_tap_through_attack_tutorial
e2e_wait_dump '"level":0,.*"tutorial":null' 5 >/dev/null
import -window "$E2E_WINDOW" "$E2E_WORK/start.png"

# The enemy stands in the middle of the 540x960 window, a little above its centre. Each
# enemy of the first level takes ten taps and fades for most of a second; ten waves win it.
deadline=$((SECONDS + 60))
until grep '^{' "$E2E_WORK/out.txt" | tail -n 1 | grep -q '"maxLevel":1,'; do
    ((SECONDS < deadline)) || e2e_fail "the first level was not won by tapping: $(tail -n 1 "$E2E_WORK/out.txt" | cut -c1-300)"
    # The attack tutorial is played through by tapping the enemy; the others are skipped.
    [[ "$(e2e_tutorial)" == 0 ]] || e2e_skip_tutorial
    e2e_tap_enemy 10
done
e2e_clear_tutorials
won=$(e2e_wait_dump '"level":1,' 5)
coins_before=$(grep -o '"coins":[0-9.]*' <<<"$won" | sed -n 1p | cut -d: -f2)

# Coins drop around the enemy's feet and wait there; the pointer passing over one pays it.
sleep 1
for y in 500 530 560 590 620; do
    for x in $(seq 40 20 500); do
        xdotool mousemove --window "$E2E_WINDOW" "$x" "$y"
        sleep 0.01
    done
done
swept=$(e2e_wait_dump '"coins":[0-9]' 5)
# The first coin brings the tutorials on buying and on the damage bar.
e2e_clear_tutorials
coins_after=$(grep -o '"coins":[0-9.]*' <<<"$swept" | sed -n 1p | cut -d: -f2)
awk -v a="$coins_after" -v b="$coins_before" 'BEGIN { exit !(a > b) }' ||
    e2e_fail "sweeping the coins paid nothing ($coins_before before, $coins_after after)"
import -window "$E2E_WINDOW" "$E2E_WORK/end.png"
e2e_wait_game 90

last=$(grep '^{' "$E2E_WORK/out.txt" | tail -n 1)
grep -q '"level":1,' <<<"$last" || e2e_fail "the last dump is not on the second level: ${last:0:300}"
grep -Eq '"wave":[0-9],' <<<"$last" || e2e_fail "the last dump has no wave: ${last:0:300}"

# The pictures are the game: the dark counters at the top, the shop's dark panel below the
# enemy, and a level panel that changed from the first level to the second.
for picture in start end game; do
    e2e_expect_picture "$E2E_WORK/$picture.png"
    IFS=, read -r r g b <<<"$(e2e_pixel "$E2E_WORK/$picture.png" 75 37)"
    ((b > r + 20 && r < 80)) || e2e_fail "$picture: no coin counter at 75,37 ($r,$g,$b)"
    IFS=, read -r r g b <<<"$(e2e_pixel "$E2E_WORK/$picture.png" 270 800)"
    ((b > r + 30)) || e2e_fail "$picture: no shop panel at 270,800 ($r,$g,$b)"
done
changed=$(compare -metric AE -extract 120x40+200+90 "$E2E_WORK/start.png" "$E2E_WORK/end.png" null: 2>&1 || true)
((${changed%%.*} > 50)) || e2e_fail "the level panel did not change ($changed pixels)"
echo "window game: first level won by tapping, coins $coins_before -> $coins_after by sweeping"
