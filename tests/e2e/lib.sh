# Shared steps of the end-to-end tests: a private X server, the game in a window on it, and
# bounded waits. Sourced by the test scripts; every wait gives up with a message.

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a display number it picks itself and exports DISPLAY.
e2e_start_x() {
    local fifo="$E2E_WORK/display"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$fifo" >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local number
    if ! read -r -t 20 number <"$fifo"; then
        e2e_fail "Xvfb did not start: $(cat "$E2E_WORK/xvfb.log")"
    fi
    export DISPLAY=":$number"
}

# Runs the game in a window with a scenario script; its dumps go to $E2E_WORK/out.txt.
e2e_start_game() {
    local binary=$1 script=$2
    shift 2
    "$binary" --data-dir "$E2E_WORK/data" --lang en --seed 7 --script "$script" "$@" \
        >"$E2E_WORK/out.txt" 2>"$E2E_WORK/err.txt" &
    E2E_GAME_PID=$!
    E2E_WINDOW=$(timeout 30 xdotool search --sync --onlyvisible --name '^TapQuest$' | sed -n 1p) ||
        e2e_fail "no game window appeared: $(tail -n 20 "$E2E_WORK/err.txt")"
}

# Waits up to $2 seconds until the last dump printed so far satisfies the jq-free test $1, a
# grep -E pattern on that line. Prints the line.
e2e_wait_dump() {
    local pattern=$1 seconds=$2 line=""
    local deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        line=$(grep '^{' "$E2E_WORK/out.txt" | tail -n 1 || true)
        if [[ -n "$line" ]] && grep -Eq "$pattern" <<<"$line"; then
            echo "$line"
            return 0
        fi
        kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended early: $(tail -n 20 "$E2E_WORK/err.txt")"
        sleep 0.1
    done
    e2e_fail "no dump matched '$pattern' within ${seconds}s; last: $line"
}

# Waits for the game to finish its script and checks it ended well.
e2e_wait_game() {
    local seconds=$1 status=0
    local deadline=$((SECONDS + seconds))
    while kill -0 "$E2E_GAME_PID" 2>/dev/null; do
        ((SECONDS < deadline)) || e2e_fail "the game did not finish within ${seconds}s"
        sleep 0.2
    done
    wait "$E2E_GAME_PID" || status=$?
    E2E_GAME_PID=""
    ((status == 0)) || e2e_fail "the game exited with $status: $(tail -n 30 "$E2E_WORK/err.txt")"
}

# Clicks at window pixel ($1, $2).
e2e_click() {
    xdotool mousemove --window "$E2E_WINDOW" "$1" "$2" click 1
}

# A fresh game opens on the daily reward: claims the first day's crystals with the button below
# the days and closes the reward window they are paid in, so the game is free to play.
e2e_claim_daily_reward() {
    e2e_wait_dump '"windows":\["WindowDailyReward"\]' 20 >/dev/null
    e2e_click 270 710
    e2e_wait_dump '"windows":\["WindowReward"\]' 4 >/dev/null
    sleep 0.5
    e2e_click 268 618
    e2e_wait_dump '"windows":\[\]' 4 >/dev/null
}

# The tutorial open in the last dump, or nothing.
e2e_tutorial() {
    grep '^{' "$E2E_WORK/out.txt" | tail -n 1 | grep -o '"tutorial":[0-9]*' | cut -d: -f2 || true
}

# Presses the skip button of the open tutorial, as a player who has seen enough does. Its text
# panel, with the button below its right end, sits three quarters down the screen for the
# tutorials on the enemy and the damage bar (0, 5, 6) and high up for the others.
e2e_skip_tutorial() {
    case "$(e2e_tutorial)" in
    "") return 0 ;;
    0 | 5 | 6) e2e_click 425 820 ;;
    *) e2e_click 425 300 ;;
    esac
    sleep 0.3
}

# Skips tutorials until none has come up for longer than the 30 frames between two of them.
e2e_clear_tutorials() {
    local deadline=$((SECONDS + 10))
    while ((SECONDS < deadline)); do
        sleep 0.7
        [[ -n "$(e2e_tutorial)" ]] || return 0
        e2e_skip_tutorial
    done
    e2e_fail "tutorials kept coming for 10s"
}

# Taps the enemy $1 times in quick succession.
e2e_tap_enemy() {
    for _ in $(seq "$1"); do
        e2e_click 270 440
        sleep 0.03
    done
}

# A new player is shown the enemy first: taps on it deal the hits until the tutorial ends with
# the first enemy; the tutorials that may follow are skipped.
e2e_tap_through_attack_tutorial() {
    e2e_wait_dump '"tutorial":0' 10 >/dev/null
    local deadline=$((SECONDS + 20))
    while [[ "$(e2e_tutorial)" == 0 ]]; do
        ((SECONDS < deadline)) || e2e_fail "the attack tutorial did not end by tapping the enemy"
        e2e_click 270 440
        sleep 0.05
    done
    e2e_clear_tutorials
}

# The colour of pixel ($2, $3) of image $1 as "r,g,b" (0 to 255).
e2e_pixel() {
    convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

# Fails unless colour "r,g,b" $1 is within $3 of "r,g,b" $2 in every channel.
e2e_expect_colour() {
    local IFS=,
    read -r r1 g1 b1 <<<"$1"
    read -r r2 g2 b2 <<<"$2"
    for d in $((r1 - r2)) $((g1 - g2)) $((b1 - b2)); do
        ((d <= $3 && d >= -$3)) || e2e_fail "colour $1 is not $2 ($4)"
    done
}

# Fails when image $1 is one flat colour.
e2e_expect_picture() {
    local spread
    spread=$(convert "$1" -colorspace Gray -format '%[fx:standard_deviation]' info:)
    awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || e2e_fail "$1 is blank (spread $spread)"
}

e2e_cleanup() {
    [[ -n "${E2E_GAME_PID:-}" ]] && kill "$E2E_GAME_PID" 2>/dev/null
    [[ -n "${E2E_XVFB_PID:-}" ]] && kill "$E2E_XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$E2E_WORK"
}

E2E_WORK=$(mktemp -d)
trap e2e_cleanup EXIT
# No sound card on test machines; the sanitizer leaves the system libraries' own leaks out.
export SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
