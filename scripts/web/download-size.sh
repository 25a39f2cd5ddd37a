#!/usr/bin/env bash
# The game's download from FOLDER (build/web): each file the page loads with its size as is
# and compressed by gzip -9, and the total, against the 8 MB the download may weigh.
set -euo pipefail
folder=${1:-build/web}
limit=$((8 * 1024 * 1024))
total=0
printf '%-18s %12s %12s\n' file bytes gzip-9
for file in index.html boot.js game.js game.wasm game.data $(cd "$folder" && ls atlas/*.webp 2>/dev/null); do
    raw=$(stat -c %s "$folder/$file")
    packed=$(gzip -9 -c "$folder/$file" | wc -c)
    total=$((total + packed))
    printf '%-18s %12d %12d\n' "$file" "$raw" "$packed"
done
printf '%-18s %12s %12d (limit %d)\n' total "" "$total" "$limit"
