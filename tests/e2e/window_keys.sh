#!/usr/bin/env bash
# The game's keys in the real window, pressed through xdotool as a player's keyboard does: Esc
# leaves the daily reward up but closes the reward window, opens and closes the settings, Space
# taps the enemy once a press however long it is held, and F11 and Alt+Enter switch between full
# screen and a window.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1

press() {
    xdotool windowfocus --sync "$E2E_WINDOW"
    xdotool key "$@"
}
taps() {
    grep '^{' "$E2E_WORK/out.txt" | tail -n 1 | grep -o '"stat_taps_on_enemies":[0-9]*' | cut -d: -f2
}
# Waits until the log holds $1 lines matching $2.
wait_log() {
    local deadline=$((SECONDS + 5))
    until (($(grep -c "$2" "$E2E_WORK/data/tapquest.log" || true) >= $1)); do
        ((SECONDS < deadline)) || e2e_fail "the log has not $1 lines '$2'"
        sleep 0.1
    done
}

e2e_start_x
{
    for _ in $(seq 240); do printf 'wait 0.25\ndump\n'; done
    printf 'quit\n'
} >"$E2E_WORK/script.tq"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" e2e_start_game "$binary" "$E2E_WORK/script.tq"

e2e_wait_dump '"windows":\["WindowDailyReward"\]' 20 >/dev/null
press Escape
sleep 0.5
e2e_wait_dump '"windows":\["WindowDailyReward"\]' 2 >/dev/null
e2e_click 270 710
e2e_wait_dump '"windows":\["WindowReward"\]' 4 >/dev/null
press Escape
e2e_wait_dump '"windows":\[\]' 4 >/dev/null

# The attack tutorial is followed by tapping the enemy; the keys wait while it is shown.
e2e_tap_through_attack_tutorial
e2e_wait_dump '"windows":\[\].*"tutorial":null' 5 >/dev/null

press Escape
e2e_wait_dump '"windows":\["WindowSettings"\]' 4 >/dev/null
press Escape
e2e_wait_dump '"windows":\[\]' 4 >/dev/null

# Each press is one tap. A tap on an enemy that fades after its defeat is lost, as a click is,
# so each press waits out a fade before the next.
sleep 0.5
before=$(taps)
for count in 1 2 3; do
    press space
    e2e_wait_dump "\"stat_taps_on_enemies\":$((before + count))\\.0" 3 >/dev/null
    sleep 1
done
# Held for a second and a half, the key repeats many times: still one tap.
xdotool keydown space
sleep 1.5
xdotool keyup space
e2e_wait_dump "\"stat_taps_on_enemies\":$((before + 4))\\.0" 3 >/dev/null

press F11
wait_log 1 "Switched to full screen"
press F11
wait_log 1 "Switched to a window"
press alt+Return
wait_log 2 "Switched to full screen"
sleep 1
[[ "$(taps)" == $((before + 4)) ]] || e2e_fail "a held Space tapped more than once: $before, then $(taps)"
kill -TERM "$E2E_GAME_PID"
e2e_wait_game 20
echo "window keys: Esc, Space ($before -> $((before + 4)) taps), F11 and Alt+Enter"
