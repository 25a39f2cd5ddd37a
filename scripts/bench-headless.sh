#!/usr/bin/env bash
# One hour of game time without a window: a fresh game is led through its first tutorial
# (claim, close, skip), dumps its state, runs `wait 3600` and dumps again. The time between the
# two dumps is the hour; the script prints each run's, their median and the median's ratio to
# real time (the hour's 3600 s over it).
#
#   scripts/bench-headless.sh [BUILD_DIR] [RUNS]      (default build/release, 7 runs)
#
# TAPQUEST_GAME=/path/to/tapquest times another build of the game. TAPQUEST_BASELINE=/path/to/
# tapquest interleaves runs of that build with the game's, prints its median and the median of
# the paired ratios game / baseline too, and fails when the two builds' dumps differ.
set -euo pipefail

build=${1:-build/release}
runs=${2:-7}
game=${TAPQUEST_GAME:-$build/tapquest}
baseline=${TAPQUEST_BASELINE:-}
for program in "$game" ${baseline:+"$baseline"}; do
    [[ -x "$program" ]] || { echo "missing $program (cmake --build --preset release)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' 'frames 2' 'tap-object ButtonClaim' 'frames 30' 'tap-object ButtonClose' \
    'frames 40' 'tap-object ButtonSkip' 'frames 40' 'dump' 'wait 3600' 'dump' 'quit' \
    >"$work/hour.tq"

# Runs `program` once on a fresh save; prints the seconds between its two dump lines and
# keeps its dumps in $work/NAME.dumps.
hour() {
    local program=$1 name=$2
    rm -rf "$work/data"
    local first="" second="" line
    : >"$work/$name.dumps"
    while IFS= read -r line; do
        [[ "$line" == "{"* ]] || continue
        if [[ -z "$first" ]]; then first=$EPOCHREALTIME; else second=$EPOCHREALTIME; fi
        printf '%s\n' "$line" >>"$work/$name.dumps"
    done < <(SDL_AUDIODRIVER=dummy "$program" --headless --data-dir "$work/data" --lang en \
        --seed 7 --script "$work/hour.tq" 2>"$work/err.txt")
    [[ -n "$second" ]] || { echo "$program gave no second dump:" >&2; tail -n 20 "$work/err.txt" >&2; exit 1; }
    awk -v a="$first" -v b="$second" 'BEGIN { printf "%.4f\n", b - a }'
}

median_of() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

times=() old=() ratios=()
for run in $(seq "$runs"); do
    t=$(hour "$game" game)
    times+=("$t")
    if [[ -n "$baseline" ]]; then
        b=$(hour "$baseline" baseline)
        old+=("$b")
        ratios+=("$(awk -v a="$t" -v b="$b" 'BEGIN { printf "%.4f\n", a / b }')")
        cmp -s "$work/game.dumps" "$work/baseline.dumps" ||
            { echo "run $run: the dumps differ from the baseline's" >&2; diff "$work/baseline.dumps" "$work/game.dumps" | cut -c1-300 >&2; exit 1; }
        echo "run $run: the hour took $t s (baseline $b s)"
    else
        echo "run $run: the hour took $t s"
    fi
done

m=$(median_of "${times[@]}")
echo "== wait 3600 headless, $runs runs: median $m s, $(awk -v m="$m" 'BEGIN { printf "%.0f", 3600 / m }')x real time"
if [[ -n "$baseline" ]]; then
    mb=$(median_of "${old[@]}")
    echo "== baseline: median $mb s, $(awk -v m="$mb" 'BEGIN { printf "%.0f", 3600 / m }')x real time;" \
        "paired ratio game / baseline $(median_of "${ratios[@]}"); the dumps are the same"
fi
