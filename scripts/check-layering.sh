#!/usr/bin/env bash
# The engine and the game never see SDL: only src/platform/sdl/ may include it.
set -euo pipefail
root=${1:-.}
cd "$root"
hits=$(grep -rnE '#\s*include\s*[<"]SDL' src tests bench --include='*.h' --include='*.cpp' \
    | grep -v '^src/platform/sdl/' | grep -v '^tests/platform/sdl/' || true)
if [ -n "$hits" ]; then
    echo "SDL included outside src/platform/sdl/:"
    echo "$hits"
    exit 1
fi
# The engine knows nothing of the game.
hits=$(grep -rnE '#\s*include\s*"(game|player|economy|battle|meta|ui|services|content|app)/' \
    src/platform || true)
if [ -n "$hits" ]; then
    echo "The engine layer includes game code:"
    echo "$hits"
    exit 1
fi
echo "layering ok"
