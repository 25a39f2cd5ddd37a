#!/usr/bin/env bash
# The game in a window drawn by SDL's software renderer, with the sanitizer looking for leaks
# (the GL driver's own are out of the way): taps with the mouse land on the enemy, both the
# X screen and the game's screenshot show the game, and a quit request ends it cleanly.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1
export TAPQUEST_RENDERER=software

e2e_start_x
# Dumps every quarter second for 10 seconds, then a screenshot of its own.
{
    for _ in $(seq 40); do printf 'wait 0.25\ndump\n'; done
    printf 'screenshot %s\nquit\n' "$E2E_WORK/game.png"
} >"$E2E_WORK/script.tq"
e2e_start_game "$binary" "$E2E_WORK/script.tq"
e2e_wait_dump '"health":10\.0,' 10 >/dev/null
e2e_claim_daily_reward

# The first enemy has 10 health and a tap does 1.
for health in 9 8 7; do
    e2e_click 270 440
    e2e_wait_dump "\"health\":$health\\.0," 4 >/dev/null
done
e2e_wait_dump '"stat_taps_on_enemies":3\.0' 4 >/dev/null
# A new game explains tapping the enemy over a dimmed screen; the taps above went through it.
e2e_wait_dump '"tutorial":0' 4 >/dev/null
e2e_clear_tutorials
import -window "$E2E_WINDOW" "$E2E_WORK/screen.png"
e2e_wait_game 30
grep -q 'renderer software' "$E2E_WORK/data/tapquest.log" || e2e_fail "the log names no renderer"

for picture in screen game; do
    e2e_expect_picture "$E2E_WORK/$picture.png"
    IFS=, read -r r g b <<<"$(e2e_pixel "$E2E_WORK/$picture.png" 75 37)"
    ((b > r + 20 && r < 80)) || e2e_fail "$picture: no coin counter at 75,37 ($r,$g,$b)"
    IFS=, read -r r g b <<<"$(e2e_pixel "$E2E_WORK/$picture.png" 120 470)"
    ((g > r + 40 && g > b + 40)) || e2e_fail "$picture: no grass at 120,470 ($r,$g,$b)"
done
[[ "$(identify -format '%wx%h' "$E2E_WORK/game.png")" == 540x960 ]] || e2e_fail "the screenshot is not 540x960"

# A game played without a script ends like a closed window when the session asks it to quit
# (SIGTERM reaches SDL as a quit request): it saves and reports its frame times.
e2e_start_game "$binary" /dev/null
sleep 1
kill -TERM "$E2E_GAME_PID"
e2e_wait_game 20
grep -q ' INFO  Frames: ' "$E2E_WORK/data/tapquest.log" || e2e_fail "the game that was asked to quit wrote no frame times"
echo "software window: taps land on the enemy, the window shows the game, a quit request ends it"
