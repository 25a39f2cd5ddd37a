#!/usr/bin/env bash
# A new player in the real window, with the mouse through xdotool: the first day's reward is
# claimed, the first tutorial is followed by tapping the enemy it points at, an achievement
# level is claimed in the achievements window, and after quitting and two hours away the next
# start pays the time away. Screenshots of each window are checked for the window.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1

# Dumps every quarter second until the test ends the game as a player closes it.
playing_script() {
    for _ in $(seq 480); do printf 'wait 0.25\ndump\n'; done
    printf 'quit\n'
}

# Fails unless pixel ($2, $3) of image $1 is the gold of a window frame.
expect_window_frame() {
    local r g b
    IFS=, read -r r g b <<<"$(e2e_pixel "$1" "$2" "$3")"
    ((r > 180 && g > 120 && b < 110)) || e2e_fail "$1: no window frame at $2,$3 ($r,$g,$b)"
}

# Ends the game the way closing its window does, and checks it saved and stopped cleanly.
close_game() {
    kill -TERM "$E2E_GAME_PID"
    e2e_wait_game 20
    grep -q "QUIT APP" "$E2E_WORK/data/tapquest.log" || e2e_fail "the game did not quit: no QUIT APP"
}

e2e_start_x
playing_script >"$E2E_WORK/script.tq"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" e2e_start_game "$binary" "$E2E_WORK/script.tq"

# The first day's reward opens on a fresh game.
e2e_wait_dump '"windows":\["WindowDailyReward"\].*"daily":\{"streak":1,' 20 >/dev/null
sleep 0.3
import -window "$E2E_WINDOW" "$E2E_WORK/daily.png"
e2e_claim_daily_reward
e2e_wait_dump '"crystals":5\.0' 3 >/dev/null

# Then the first tutorial points at the enemy. Tapping it hits; once the tutorial has been up
# for a second, that tap also ends it.
e2e_wait_dump '"tutorial":0' 10 >/dev/null
sleep 0.2
import -window "$E2E_WINDOW" "$E2E_WORK/tutorial.png"
deadline=$((SECONDS + 20))
while [[ "$(e2e_tutorial)" == 0 ]]; do
    ((SECONDS < deadline)) || e2e_fail "the attack tutorial did not end by tapping the enemy"
    e2e_click 270 440
    sleep 0.1
done
e2e_wait_dump '"stat_taps_on_enemies":[1-9]' 3 >/dev/null

# Two hundred taps on enemies meet the second achievement's first level; the tutorials that
# come up meanwhile (coins, buying) are skipped.
deadline=$((SECONDS + 90))
until grep '^{' "$E2E_WORK/out.txt" | tail -n 1 | grep -Eq '"stat_taps_on_enemies":(2[0-9]{2}|[3-9][0-9]{2})\.'; do
    ((SECONDS < deadline)) || e2e_fail "200 taps were not counted: $(grep -o '"stat_taps_on_enemies":[0-9.]*' "$E2E_WORK/out.txt" | tail -n 1)"
    e2e_skip_tutorial
    e2e_tap_enemy 10
done
e2e_clear_tutorials

# The trophy button opens the achievements; the second row's button pays its 5 crystals.
e2e_click 37 124
e2e_wait_dump '"windows":\["WindowAchievements"\]' 4 >/dev/null
sleep 0.3
import -window "$E2E_WINDOW" "$E2E_WORK/achievements.png"
e2e_click 427 245
claimed=$(e2e_wait_dump '"windows":\["WindowAchievements","WindowReward"\]' 4)
grep -q '"achievements":\[0,1,0,0,0,0,0,0,0,0,0\]' <<<"$claimed" ||
    e2e_fail "the claim did not raise the second achievement: $(grep -o '"achievements":[^]]*]' <<<"$claimed")"
grep -q '"crystals":10\.0' <<<"$claimed" || e2e_fail "the claim did not pay 5 crystals"
close_game

# Two hours away: the save's pause time is moved back, as the clock moving on would.
db="$E2E_WORK/data/tapquest.db"
sqlite3 "$db" "UPDATE kv SET value = printf('%.3f', CAST(value AS REAL) - 7200) WHERE key = 'pause_time'"
: >"$E2E_WORK/out.txt"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" e2e_start_game "$binary" "$E2E_WORK/script.tq"
back=$(e2e_wait_dump '"windows":\["WindowReward"\]' 20)
coins_before=$(grep -o '"coins":[0-9.]*' <<<"$back" | cut -d: -f2)
sleep 0.3
import -window "$E2E_WINDOW" "$E2E_WORK/offline.png"
grep -q "Time spent 72" "$E2E_WORK/data/tapquest.log" || e2e_fail "the absence was not two hours: $(grep 'Time spent' "$E2E_WORK/data/tapquest.log" | tail -n 1)"
close_game

for picture in daily achievements offline; do
    e2e_expect_picture "$E2E_WORK/$picture.png"
done
expect_window_frame "$E2E_WORK/daily.png" 52 450
expect_window_frame "$E2E_WORK/achievements.png" 30 450
expect_window_frame "$E2E_WORK/offline.png" 62 460
# The tutorial dims the screen around the enemy and shows its text panel below it.
e2e_expect_picture "$E2E_WORK/tutorial.png"
# The sky at the left edge is bright (about 0.9) without the tutorial's dimming layer.
sky=$(convert "$E2E_WORK/tutorial.png" -crop 60x40+0+160 -format '%[fx:mean]' info:)
awk -v s="$sky" 'BEGIN { exit !(s < 0.5) }' || e2e_fail "tutorial: the screen is not dimmed (sky $sky)"
IFS=, read -r r g b <<<"$(e2e_pixel "$E2E_WORK/tutorial.png" 270 700)"
((b > r + 40)) || e2e_fail "tutorial: no text panel at 270,700 ($r,$g,$b)"
echo "new player: daily reward, attack tutorial, an achievement level, and $coins_before coins on return after two hours"
