#!/usr/bin/env bash
# Times --export and --import of a late-game save with the release build, as whole processes,
# beside --version (the same program doing nothing) so the program's own start can be told
# apart. Prints the median of RUNS runs of each. Usage: scripts/bench-save-transfer.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
binary=build/release/tapquest
[[ -x $binary ]] || { echo "build the release preset first (make play or cmake --build --preset release)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=none

# A late-game save: levels in the thousands, big coins, every item levelled and ranked.
"$binary" --data-dir "$work/late" --export "$work/blank.json" >/dev/null
{
    echo "BEGIN;"
    echo "INSERT OR REPLACE INTO kv VALUES ('current_game_level', 4321), ('maximum_game_level', 4321),"
    echo "  ('maximum_game_level_total', 5000), ('currency0', '1.23456789012345E+20'), ('currency1', '5000');"
    for item in $(seq 1 200); do
        echo "INSERT OR REPLACE INTO kv VALUES ('playeritem${item}lvl', 5), ('playeritem${item}rank', 3);"
    done
    echo "COMMIT;"
} | sqlite3 "$work/late/tapquest.db"

milliseconds() { echo $((($(date +%s%N) - $1) / 1000)) | awk '{printf "%.1f\n", $1 / 1000}'; }
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
: >"$work/version" >"$work/export" >"$work/import"
for _ in $(seq "$runs"); do
    start=$(date +%s%N); "$binary" --version >/dev/null; milliseconds "$start" >>"$work/version"
    start=$(date +%s%N); "$binary" --data-dir "$work/late" --export "$work/late.json" >/dev/null
    milliseconds "$start" >>"$work/export"
    rm -rf "$work/fresh"
    start=$(date +%s%N); "$binary" --data-dir "$work/fresh" --import "$work/late.json" >/dev/null
    milliseconds "$start" >>"$work/import"
done
echo "median of $runs runs: --version $(median <"$work/version") ms," \
    "--export $(median <"$work/export") ms, --import into a fresh folder $(median <"$work/import") ms"
