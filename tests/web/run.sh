#!/usr/bin/env bash
# The phone test of the web build, for ctest: skipped (77) while there is no web build.
#   tests/web/run.sh BUILD_FOLDER
set -euo pipefail
folder=$1
if [ ! -f "$folder/game.wasm" ]; then
    echo "no web build in $folder: make web builds it"
    exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
exec node "$here/phone.test.mjs" "$folder"
