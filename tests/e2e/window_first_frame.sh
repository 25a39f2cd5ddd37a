#!/usr/bin/env bash
# The first frame on screen already shows the battle screen with its art: the game is stopped
# the moment it reports its first frame, and the window then must show the sky, the hills and
# the coin counter, not the bare background colour that sprites still loading would leave.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1
export TAPQUEST_RENDERER=software

e2e_start_x
ready="$E2E_WORK/ready"
mkfifo "$ready"
TAPQUEST_READY_FD=8 "$binary" --data-dir "$E2E_WORK/data" --lang en --seed 7 \
    >"$E2E_WORK/out.txt" 2>"$E2E_WORK/err.txt" 8>"$ready" &
E2E_GAME_PID=$!
read -r -N 1 -t 30 _ <"$ready" || e2e_fail "no first frame reported: $(tail -n 20 "$E2E_WORK/err.txt")"
kill -STOP "$E2E_GAME_PID"
window=$(xdotool search --onlyvisible --name '^TapQuest$' | sed -n 1p)
[[ -n "$window" ]] || e2e_fail "no game window"
import -window "$window" "$E2E_WORK/first.png"
kill -CONT "$E2E_GAME_PID"
kill -TERM "$E2E_GAME_PID"
e2e_wait_game 20

IFS=, read -r r g b <<<"$(e2e_pixel "$E2E_WORK/first.png" 120 470)"
((b > r + 60 && b > 220)) || e2e_fail "the first frame shows no sky at 120,470 ($r,$g,$b)"
IFS=, read -r r g b <<<"$(e2e_pixel "$E2E_WORK/first.png" 60 580)"
((g > r + 40 && g > b + 40)) || e2e_fail "the first frame shows no hills at 60,580 ($r,$g,$b)"
IFS=, read -r r g b <<<"$(e2e_pixel "$E2E_WORK/first.png" 75 37)"
((b > r + 20 && r < 80)) || e2e_fail "the first frame shows no coin counter at 75,37 ($r,$g,$b)"
grep -q 'First frame on screen' "$E2E_WORK/data/tapquest.log" || e2e_fail "the log has no first frame line"
echo "first frame: the battle screen with its art"
