#!/usr/bin/env bash
# Frames drawn again only where they changed (SDL's software renderer keeps the window's pixels)
# are the frames drawn whole: busy play, a screenshot after every frame and the same frame drawn
# whole beside it, compared pixel for pixel.
set -euo pipefail
binary=$1
# The system libraries' own leaks are out of the way, as in the other window tests.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
TAPQUEST_GAME=$binary "$(dirname "$0")/../../scripts/check-frame-parts.sh" "$(dirname "$binary")" 120
