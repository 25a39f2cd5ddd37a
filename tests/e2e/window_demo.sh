#!/usr/bin/env bash
# The real window on a private X server, before the game scene exists: clicking the
# demonstration button with the mouse counts clicks, what the window shows is the scene, and
# a quit request ends the game cleanly.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1

e2e_start_x
# Dumps every quarter second for 10 seconds, then a screenshot of its own.
{
    for _ in $(seq 40); do printf 'wait 0.25\ndump\n'; done
    printf 'screenshot %s\nquit\n' "$E2E_WORK/game.png"
} >"$E2E_WORK/script.tq"
# The software renderer keeps the GL driver, whose own leaks the sanitizer would report, out.
TAPQUEST_RENDERER=software e2e_start_game "$binary" "$E2E_WORK/script.tq"
e2e_wait_dump '"clicks":0' 10 >/dev/null

# The button sits a quarter of the way up the 540x960 window.
for clicks in 1 2 3; do
    e2e_click 270 720
    e2e_wait_dump "\"clicks\":$clicks," 4 >/dev/null
done
import -window "$E2E_WINDOW" "$E2E_WORK/screen.png"
e2e_wait_game 30
grep -q 'renderer software' "$E2E_WORK/data/tapquest.log" || e2e_fail "the log names no renderer"

# What X shows and what the game saved are the scene: the light blue button, and the counter
# label above it.
for picture in screen game; do
    e2e_expect_picture "$E2E_WORK/$picture.png"
    e2e_expect_colour "$(e2e_pixel "$E2E_WORK/$picture.png" 200 700)" "140,204,242" 6 "$picture: the button"
done
[[ "$(identify -format '%wx%h' "$E2E_WORK/game.png")" == 540x960 ]] || e2e_fail "the screenshot is not 540x960"


# A game played without a script ends like a closed window when the session asks it to quit
# (SIGTERM reaches SDL as a quit request): it saves and reports its frame times.
TAPQUEST_RENDERER=software e2e_start_game "$binary" /dev/null
sleep 1
kill -TERM "$E2E_GAME_PID"
e2e_wait_game 20
grep -q '^Frames: ' "$E2E_WORK/err.txt" || e2e_fail "the game that was asked to quit wrote no frame times"
echo "window demo: 3 clicks counted, the window shows the scene, a quit request ends it cleanly"
