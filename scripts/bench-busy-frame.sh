#!/usr/bin/env bash
# The whole frame in busy play: the game in its 540x960 window under a private Xvfb (SDL's
# software renderer, no sound card) taps the enemy ten times a second for 20 seconds and sweeps
# the pointer through the coins at its feet between the taps, then quits. A first start of the
# game claims the daily reward a fresh game opens on and quits, so that the timed second start
# is busy play from its first second (the windows opening on a fresh game take frames of their
# own). Each run reads the frame line the timed start logs at exit (the whole frame, from its first event poll to the end of
# present, and the part of it outside present); the script prints every run's median, 95th and
# 99th percentile of both and the medians of those over the runs.
#
#   scripts/bench-busy-frame.sh [BUILD_DIR] [RUNS]      (default build/release, 5 runs)
#
# TAPQUEST_GAME=/path/to/tapquest times another build of the game; TAPQUEST_RENDERER chooses
# the renderer as it does for the game (software by default here).
set -euo pipefail

build=${1:-build/release}
runs=${2:-5}
game=${TAPQUEST_GAME:-$build/tapquest}
[[ -x "$game" ]] || { echo "missing $game (cmake --build --preset release)" >&2; exit 1; }

source "$(dirname "$0")/bench-display.sh"
export TAPQUEST_RENDERER=${TAPQUEST_RENDERER:-software}

# Window pixels of the 540x960 window: the enemy, and the band its coins fall into.
# A fresh game opens on the daily reward once it has grown in: claim it and close the reward it
# pays; the dump shows whether the way to the enemy is clear.
printf 'wait 2\ntap 270 710\nwait 1.5\ntap 268 618\nwait 1\ndump\nquit\n' >"$work/claim.tq"
{
    printf 'wait 1\ndump\n'
    for cycle in $(seq 0 199); do
        x=$((40 + (cycle % 21) * 22))
        y=$((500 + (cycle % 5) * 30))
        printf 'tap 270 440\nwait 0.05\nmove %d %d\nwait 0.05\n' "$x" "$y"
    done
    printf 'dump\nquit\n'
} >"$work/busy.tq"

medians=() p95s=() p99s=() outside50s=() outside95s=() outside99s=()
for run in $(seq "$runs"); do
    data="$work/data-$run"
    for script in claim busy; do
        "$game" --data-dir "$data" --lang en --seed 7 --window 540x960 --script "$work/$script.tq" \
            >"$work/out.txt" 2>"$work/err.txt" || { tail -n 20 "$work/err.txt" >&2; exit 1; }
        grep -m 1 '^{' "$work/out.txt" | grep -q '"windows":\[\]' ||
            { echo "run $run ($script): a window is open over the battle: $(grep -m 1 '^{' "$work/out.txt" | cut -c1-200)" >&2; exit 1; }
    done
    line=$(grep -h 'Frames:' "$data/tapquest.log" | tail -n 1)
    read -r median p95 p99 < <(sed -E 's/.*whole frame[^;]* median ([0-9.]+) ms, 95% ([0-9.]+) ms, 99% ([0-9.]+) ms;.*/\1 \2 \3/' <<<"$line")
    # An older build's line has no part outside present.
    out50=n/a out95=n/a out99=n/a
    [[ "$line" != *"outside present"* ]] ||
        read -r out50 out95 out99 < <(sed -E 's/.*outside present median ([0-9.]+) ms, 95% ([0-9.]+) ms, 99% ([0-9.]+) ms.*/\1 \2 \3/' <<<"$line")
    played=$(grep '^{' "$work/out.txt" | tail -n 1 | grep -o '"stat_destroyed_enemies":[0-9.]*\|"tutorial":[a-z0-9]*' | tr '\n' ' ')
    echo "run $run: whole frame median $median ms, 95% $p95 ms, 99% $p99 ms  (${line##*Frames: }; at the end $played)"
    medians+=("$median") p95s+=("$p95") p99s+=("$p99")
    outside50s+=("$out50") outside95s+=("$out95") outside99s+=("$out99")
done

median_of() { [[ " $* " != *" n/a "* ]] || { echo n/a; return; }; printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "== busy play, $runs runs, renderer $TAPQUEST_RENDERER: medians of the runs:" \
    "frame median $(median_of "${medians[@]}") ms, 95% $(median_of "${p95s[@]}") ms," \
    "99% $(median_of "${p99s[@]}") ms; outside present median $(median_of "${outside50s[@]}") ms," \
    "95% $(median_of "${outside95s[@]}") ms, 99% $(median_of "${outside99s[@]}") ms"
