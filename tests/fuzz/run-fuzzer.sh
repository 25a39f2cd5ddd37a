#!/usr/bin/env bash
# Runs one fuzzer for a number of seconds on its seed corpus:
#   run-fuzzer.sh [--fresh] FUZZER SEEDS WORK SECONDS
# The inputs it finds go to WORK/corpus, so the seeds in the tree stay the few hand-made ones; a
# later run goes on from what earlier ones found, unless --fresh empties WORK/corpus first (the
# short runs of the tests, which must take the same few seconds every time). A crashing input is
# saved under WORK/crashes and fails the run.
set -euo pipefail
fresh=0
if [ "${1:-}" = "--fresh" ]; then
    fresh=1
    shift
fi
if [ $# -ne 4 ]; then
    echo "usage: $0 [--fresh] FUZZER SEEDS WORK SECONDS" >&2
    exit 2
fi
fuzzer=$1 seeds=$2 work=$3 seconds=$4
if [ "$fresh" -eq 1 ]; then
    rm -rf "$work/corpus"
fi
mkdir -p "$work/corpus" "$work/crashes"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$work/crashes/" "$work/corpus" "$seeds"
