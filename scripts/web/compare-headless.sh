#!/usr/bin/env bash
# Plays the same headless script with the same seed in a desktop build and in the browser
# build (under node) and fails unless their state dumps are byte for byte the same: the
# browser build's portability shims (floating-point text, the store written without threads)
# must change nothing the game computes or saves.
#
#   scripts/web/compare-headless.sh DESKTOP_TAPQUEST WEB_FOLDER
set -euo pipefail
desktop=$1
web=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/web/emscripten-env.sh
source "$here/emscripten-env.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The daily reward, sixty taps with the enemies' deaths and coins, then time for the coins to
# land and be counted.
{
    printf 'frames 2\ntap-object ButtonClaim\ntap-object ButtonClose\ndump\n'
    for _ in $(seq 60); do
        printf 'tap-object Enemy\nframes 3\n'
    done
    printf 'wait 20\ndump\n'
} >"$work/play.tq"

"$desktop" --headless --seed 7 --data-dir "$work/desktop" --script - <"$work/play.tq" \
    >"$work/desktop.json"
(cd "$web" && node game.js --headless --seed 7 --data-dir /data --script - \
    <"$work/play.tq" >"$work/web.json")
if ! cmp -s "$work/desktop.json" "$work/web.json"; then
    echo "The browser build's dumps differ from the desktop's:"
    diff <(tr ',' '\n' <"$work/desktop.json") <(tr ',' '\n' <"$work/web.json") | head -40
    exit 1
fi
echo "same state in both builds ($(wc -l <"$work/web.json") dumps)"
