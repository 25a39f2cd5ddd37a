#!/usr/bin/env bash
# Start-up, quit and memory of the game in its window against a bare SDL program that opens the
# same window with the same renderer, clears, presents and quits. Both run under a private Xvfb
# with SDL's software renderer and no sound card, in interleaved (paired) runs:
#   1. start -> first frame -> quit at once: the medians and the paired ratio game / bare;
#   2. quit a quarter of a second after the first frame (the game has run a few frames);
#   3. resident memory 8 s after the first frame, and the peak.
#
#   scripts/bench-startup.sh [BUILD_DIR] [RUNS]      (default build/release, 15 runs)
#
# BUILD_DIR holds tapquest, tapquest_baresdl and tapquest_startuptime (the release preset
# builds them); TAPQUEST_GAME=/path/to/tapquest times another build of the game with them.
set -euo pipefail

build=${1:-build/release}
runs=${2:-15}
game=${TAPQUEST_GAME:-$build/tapquest}
timer=$build/tapquest_startuptime
bare=$build/tapquest_baresdl
for program in "$game" "$timer" "$bare"; do
    [[ -x "$program" ]] || { echo "missing $program (cmake --build --preset release)" >&2; exit 1; }
done

source "$(dirname "$0")/bench-display.sh"
export TAPQUEST_RENDERER=software

# One start first, so the save exists and every timed run is that of a returning player.
"$timer" 1 "$game" --data-dir "$work/data" --lang en >/dev/null

echo "== start -> first frame -> quit ($runs paired runs)"
"$timer" "$runs" "$bare" -- "$game" --data-dir "$work/data" --lang en
echo "== quit after a few frames"
"$timer" --hold 0.25 "$runs" "$bare" -- "$game" --data-dir "$work/data" --lang en
echo "== memory"
"$timer" --hold 8 5 "$game" --data-dir "$work/data" --lang en
echo "== the game's own frame line of the last run"
grep -h '^.*Frames:' "$work/data/tapquest.log" | tail -n 1 || true
