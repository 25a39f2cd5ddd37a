#!/usr/bin/env bash
# The browser build into build/web/ (`make web`): the host tools of the release build draw the
# art and synthesise the sounds, scripts/web/build-deps.sh builds the C libraries for the
# browser (once per version), and the web preset compiles and links the game and the bare SDL
# page. Ends with the download's size, compressed as a server would send it.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${JOBS:-$(nproc)}

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target tapquest_atlas tapquest_atlas_cache tapquest_sounds \
    tapquest_icons tapquest_atlastable

prefix=$(JOBS=$jobs scripts/web/build-deps.sh build/web-deps)

# shellcheck source=scripts/web/emscripten-env.sh
source scripts/web/emscripten-env.sh
cmake --preset web -DTAPQUEST_WEB_DEPS="$prefix" -DTAPQUEST_HOST_ASSETS="$PWD/build/release/assets" \
    -DTAPQUEST_ATLAS_TABLE_TOOL="$PWD/build/release/tapquest_atlastable" >/dev/null
cmake --build --preset web -j "$jobs"
# The page, its manifest and icons, and the offline worker with this build's file list.
node web/stamp.mjs build/web build/release/tapquest_icongen

scripts/web/download-size.sh build/web
