#!/usr/bin/env bash
# Frames drawn in parts against the same frames drawn whole, in the game: busy play (taps on
# the enemy, the pointer sweeping the coins, the counters changing) in a 540x960 window under
# a private Xvfb with SDL's software renderer, a screenshot after every frame for FRAMES frames,
# then 60 frames of the shop.
# Each screenshot is what the window shows; TAPQUEST_CHECK_PARTS has the game save the same
# frame drawn whole beside it. Any pair that differs is named and the script fails; a stale
# pixel or a trail left by something that moved would show there.
#
#   scripts/check-frame-parts.sh [BUILD_DIR] [FRAMES]     (default build/release, 240 frames)
#
# KEEP=DIR copies the pairs that differ there.
set -euo pipefail

build=${1:-build/release}
frames=${2:-240}
game=${TAPQUEST_GAME:-$build/tapquest}
[[ -x "$game" ]] || { echo "missing $game (cmake --build --preset release)" >&2; exit 1; }

source "$(dirname "$0")/bench-display.sh"
export TAPQUEST_RENDERER=software TAPQUEST_CHECK_PARTS=1
mkdir "$work/shots"
{
    printf 'wait 2\ntap 270 710\nwait 1.5\ntap 268 618\nwait 1\n'
    for frame in $(seq 0 $((frames - 1))); do
        case $((frame % 6)) in
        0) printf 'tap 270 440\n' ;;
        3) printf 'move %d %d\n' $((40 + (frame % 21) * 22)) $((500 + (frame % 5) * 30)) ;;
        esac
        printf 'frames 1\nscreenshot %s/%04d.png\n' "$work/shots" "$frame"
    done
    # Then the shop below the battle: a level bought, the multiplier switched, an item's window
    # growing in over its shade and closed again.
    for frame in $(seq "$frames" $((frames + 59))); do
        case $((frame - frames)) in
        0) printf 'tap 461 708\n' ;;
        10) printf 'tap 477 628\n' ;;
        20) printf 'tap 340 690\n' ;;
        50) printf 'tap 500 160\n' ;;
        esac
        printf 'frames 1\nscreenshot %s/%04d.png\n' "$work/shots" "$frame"
    done
    printf 'quit\n'
} >"$work/check.tq"
"$game" --data-dir "$work/data" --lang en --seed 7 --window 540x960 --script "$work/check.tq" \
    >"$work/out.txt" 2>"$work/err.txt" || { tail -n 20 "$work/err.txt" >&2; exit 1; }
differing=0 compared=0
for shot in "$work"/shots/[0-9]*[0-9].png; do
    compared=$((compared + 1))
    cmp -s "$shot" "$shot.whole.png" || {
        echo "differs: frame $(basename "$shot" .png)"
        differing=$((differing + 1))
        [[ -z "${KEEP:-}" ]] || cp "$shot" "$shot.whole.png" "$KEEP/"
    }
done
echo "$compared frames compared, $differing differ"
((compared == frames + 60 && differing == 0))
