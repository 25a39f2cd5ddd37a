#!/usr/bin/env bash
# The web build's figures in headless Chromium emulating a phone: the compressed download,
# navigation to the first drawn battle frame (against the bare SDL page) and busy play's frame
# times. RUNS=N start timings (default 5), BUSY_SECONDS=S of busy play (default 10).
#   scripts/bench-web.sh [BUILD_FOLDER]    (default build/web, made by `make web`)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$root/build/web}
[ -f "$folder/game.wasm" ] || { echo "bench-web: no web build in $folder (make web)" >&2; exit 1; }
"$root/tests/web/setup.sh"
exec node "$root/tests/web/bench.mjs" "$folder"
