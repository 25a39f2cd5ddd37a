#!/usr/bin/env bash
# The shop and the rewarded video in the real window, played with the mouse through xdotool:
# the coins of the first enemies buy the first shop item, the multiplier goes to x10, the
# item's window opens from its row and closes, and the crystals video is confirmed, watched to
# its end and closed, paying its 15 crystals once with a reward window.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1

# Where things are in the 540x960 window: the 1080x1920 interface reference at half scale,
# y down from the top.
ENEMY=(270 440)
FIRST_ROW_BUY=(461 708)
# The row itself, between its description and its buy button.
FIRST_ROW=(340 690)
MULTIPLIER=(477 628)
ITEM_WINDOW_CROSS=(500 160)
VIDEO_CRYSTALS=(497 515)
CONFIRM_YES=(170 620)
REWARD_CLOSE=(268 618)
# The video's close button ("AdCloseButton") is a light square in the top right corner; the
# point is off its dark cross.
AD_CLOSE=(485 55)
AD_CLOSE_PLATE=(460 30)
# Left of every window frame: grass, dimmed by a window's shade, nearly black under the video.
SIDE=(20 470)

last_dump() {
    grep '^{' "$E2E_WORK/out.txt" | tail -n 1
}

# The number after "$1": in dump $2. (sed rather than head takes the first line: head leaves
# the pipe early, and under pipefail the writer's broken pipe would fail the test.)
number() {
    grep -o "\"$1\":[0-9.]*" <<<"$2" | sed -n 1p | cut -d: -f2
}

first_item_level() {
    grep -o '"items":\[{"id":1,"level":[0-9]*' <<<"$1" | sed 's/.*://'
}

# Line number of the first dump matching grep -E pattern $1, or nothing.
first_dump_with() {
    grep '^{' "$E2E_WORK/out.txt" | grep -En "$1" | sed -n 1p | cut -d: -f1
}

# Waits up to $2 seconds until the window's pixel ($3, $4) passes test $1 on its r, g, b.
wait_pixel() {
    local test=$1 seconds=$2 x=$3 y=$4 r g b
    local deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        import -window "$E2E_WINDOW" "$E2E_WORK/poll.png"
        # shellcheck disable=SC2034 # r, g and b are read by the test expression.
        IFS=, read -r r g b <<<"$(e2e_pixel "$E2E_WORK/poll.png" "$x" "$y")"
        ((test)) && return 0
        sleep 0.1
    done
    return 1
}

e2e_start_x
# Dumps every quarter second for up to 90 seconds; the test ends the game itself.
{
    for _ in $(seq 360); do printf 'wait 0.25\ndump\n'; done
    printf 'quit\n'
} >"$E2E_WORK/script.tq"
# The accelerated renderer, as a player gets it; its GL driver's leaks are not ours.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" e2e_start_game "$binary" "$E2E_WORK/script.tq"
start=$(e2e_wait_dump '"level":0,.*"wave":0,' 20)
[[ "$(number coins "$start")" == 0.0 && "$(number crystals "$start")" == 0.0 ]] ||
    e2e_fail "a fresh game does not start without coins and crystals: ${start:0:200}"
[[ "$(first_item_level "$start")" == 0 ]] || e2e_fail "the first item is not at level 0: ${start:0:300}"
grep -q '"multiplier":1,' <<<"$start" || e2e_fail "the shop does not start at x1"
e2e_claim_daily_reward

# The first level of the tap weapon costs one coin. Enemies fall to ten taps each and drop
# their coins at their feet, where the pointer passing over them collects them.
deadline=$((SECONDS + 30))
until awk -v c="$(number coins "$(last_dump)")" 'BEGIN { exit !(c >= 1) }'; do
    ((SECONDS < deadline)) || e2e_fail "tapping the enemy won no coin: $(last_dump | cut -c1-300)"
    [[ "$(e2e_tutorial)" == 0 ]] || e2e_skip_tutorial
    for _ in $(seq 12); do
        e2e_click "${ENEMY[@]}"
        sleep 0.03
    done
    sleep 1
    for y in 500 530 560 590 620; do
        for x in $(seq 40 20 440); do
            xdotool mousemove --window "$E2E_WINDOW" "$x" "$y"
            sleep 0.01
        done
    done
    sleep 0.5
done
coins_before=$(number coins "$(last_dump)")

e2e_clear_tutorials
e2e_click "${FIRST_ROW_BUY[@]}"
bought=$(e2e_wait_dump '"items":\[\{"id":1,"level":1,' 4) ||
    e2e_fail "the buy button of the first row did not buy its first level"
coins_after=$(number coins "$bought")
awk -v a="$coins_after" -v b="$coins_before" 'BEGIN { exit !(a == b - 1) }' ||
    e2e_fail "the first level did not cost one coin ($coins_before before, $coins_after after)"

e2e_clear_tutorials
e2e_click "${MULTIPLIER[@]}"
x10=$(e2e_wait_dump '"multiplier":10,' 4) || e2e_fail "the multiplier button did not switch to x10"
[[ "$(first_item_level "$x10")" == 1 ]] || e2e_fail "switching the multiplier changed the item"

e2e_clear_tutorials
e2e_click "${FIRST_ROW[@]}"
e2e_wait_dump '"windows":\["WindowItem"\]' 4 >/dev/null || e2e_fail "tapping the row opened no item window"
# Let the window finish growing in, so that its cross is where it stays.
sleep 0.8
import -window "$E2E_WINDOW" "$E2E_WORK/item.png"
e2e_click "${ITEM_WINDOW_CROSS[@]}"
closed=$(e2e_wait_dump '"windows":\[\]' 4) || e2e_fail "the item window's cross did not close it"
[[ "$(first_item_level "$closed")" == 1 ]] || e2e_fail "the item window bought a level"
grep -q '"multiplier":10,' <<<"$closed" || e2e_fail "the item window reset the multiplier"

e2e_clear_tutorials
e2e_click "${VIDEO_CRYSTALS[@]}"
e2e_wait_dump '"windows":\["WindowConfirm"\]' 4 >/dev/null ||
    e2e_fail "the crystals video button asked for no confirmation"
sleep 0.8
import -window "$E2E_WINDOW" "$E2E_WORK/confirm.png"
e2e_click "${CONFIRM_YES[@]}"
e2e_wait_dump '"windows":\[\]' 4 >/dev/null || e2e_fail "confirming did not close the confirmation"
# The video covers the whole window, loads if it has not yet, counts down and then shows its
# close button; until then nothing is paid.
wait_pixel 'r < 40 && g < 40 && b < 50' 5 "${SIDE[@]}" || e2e_fail "no video covers the window"
during=$(last_dump)
[[ "$(number crystals "$during")" == 5.0 ]] || e2e_fail "crystals were paid before the video ended"
wait_pixel 'r > 190 && g > 190 && b > 190' 12 "${AD_CLOSE_PLATE[@]}" ||
    e2e_fail "the video showed no close button"
import -window "$E2E_WINDOW" "$E2E_WORK/video.png"
e2e_click "${AD_CLOSE[@]}"
# Only the reward window's shade is left over the game.
wait_pixel 'g > 80' 4 "${SIDE[@]}" || e2e_fail "the video's close button did not close it"
reward=$(e2e_wait_dump '"windows":\["WindowReward"\]' 4) || e2e_fail "the video brought no reward window"
[[ "$(number crystals "$reward")" == 20.0 ]] || e2e_fail "the video did not pay 15 crystals: ${reward:0:200}"
sleep 0.8
import -window "$E2E_WINDOW" "$E2E_WORK/reward.png"
e2e_click "${REWARD_CLOSE[@]}"
e2e_wait_dump '"windows":\[\]' 4 >/dev/null || e2e_fail "the reward window did not close"
# A second of play more, in case a late report pays again.
sleep 1
e2e_wait_dump '"windows":\[\]' 2 >/dev/null
kill -TERM "$E2E_GAME_PID"
e2e_wait_game 20

# The whole history: the level was bought before the multiplier changed, the crystals went
# from none to the daily reward's 5 and then 15 more once, and one video was shown.
level_line=$(first_dump_with '"items":\[\{"id":1,"level":1,')
x10_line=$(first_dump_with '"multiplier":10,')
((level_line < x10_line)) || e2e_fail "x10 was set before the first level was bought"
crystals=$(grep '^{' "$E2E_WORK/out.txt" | grep -o '"crystals":[0-9.]*' | cut -d: -f2 | uniq | tr '\n' ' ')
[[ "$crystals" == "0.0 5.0 20.0 " ]] ||
    e2e_fail "the crystals went $crystals instead of 0, 5 from the daily reward, then 15 more once"
[[ -n "$(first_dump_with '"windows":\["WindowItem"\]')" ]] || e2e_fail "no dump shows the item window"
[[ -n "$(first_dump_with '"windows":\["WindowConfirm"\]')" ]] || e2e_fail "no dump shows the confirmation"
shown=$(grep -c 'Showing rewarded video' "$E2E_WORK/data/tapquest.log" || true)
((shown == 1)) || e2e_fail "the log shows $shown rewarded videos, not one"

for picture in item confirm video reward; do
    e2e_expect_picture "$E2E_WORK/$picture.png"
done
echo "window shop: first item bought for $coins_before -> $coins_after coins, x10 set, item window" \
    "opened and closed, crystals video confirmed, watched and closed, crystals $crystals"
