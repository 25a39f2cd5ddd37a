#!/usr/bin/env bash
# Closing the window loses nothing: the game is closed a moment after its last taps and the
# claimed daily reward; the save then holds the pause time the game wrote as it quit, and the
# next start has the same taps, crystals and reward streak. A build that ends without taking
# the window down (every build but the sanitizers') must have closed the save before it ends.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1

# The value of field $1 in dump line $2.
field() {
    grep -o "\"$1\":[^,}]*" <<<"$2" | head -n 1 | cut -d: -f2
}

e2e_start_x
# Dumps every tenth of a second until the test closes the game.
{
    seq 600 | xargs printf 'wait 0.1\ndump\n%.0s'
    echo quit
} >"$E2E_WORK/script.tq"
e2e_start_game "$binary" "$E2E_WORK/script.tq"
e2e_claim_daily_reward
e2e_tap_through_attack_tutorial
e2e_tap_enemy 15
# Half a second after the last tap, the dumps count them all.
sleep 0.5
played=$(e2e_wait_dump '"stat_taps_on_enemies":[1-9]' 3)
kill -TERM "$E2E_GAME_PID"
e2e_wait_game 20
grep -q "QUIT APP" "$E2E_WORK/data/tapquest.log" || e2e_fail "the game did not quit: no QUIT APP"
# What the game writes as it quits, the moment it was closed, is in the save too.
paused=$(grep 'Seconds on pause' "$E2E_WORK/data/tapquest.log" | tail -n 1 | awk '{ print $NF }')
stored=$(sqlite3 "$E2E_WORK/data/tapquest.db" "SELECT value FROM kv WHERE key = 'pause_time'")
[[ -n "$paused" ]] || e2e_fail "the log has no pause time written at the quit"
awk -v a="$paused" -v b="$stored" 'BEGIN { d = a - b; exit !(b != "" && d < 0.001 && d > -0.001) }' ||
    e2e_fail "the save holds pause time '$stored', not the $paused written at the quit"

: >"$E2E_WORK/out.txt"
printf 'wait 0.5\ndump\nquit\n' >"$E2E_WORK/again.tq"
e2e_start_game "$binary" "$E2E_WORK/again.tq"
e2e_wait_game 30
again=$(grep '^{' "$E2E_WORK/out.txt" | tail -n 1)
[[ -n "$again" ]] || e2e_fail "the second start printed no dump: $(tail -n 20 "$E2E_WORK/err.txt")"
for name in stat_taps_on_enemies crystals; do
    before=$(field "$name" "$played")
    after=$(field "$name" "$again")
    [[ -n "$before" && "$before" == "$after" ]] ||
        e2e_fail "$name was $before when the window closed and is $after at the next start"
done
grep -q '"daily":{"streak":1,' <<<"$again" || e2e_fail "the claimed daily reward was lost: ${again:0:300}"
echo "quit: $(field stat_taps_on_enemies "$played") taps and $(field crystals "$played") crystals kept"
