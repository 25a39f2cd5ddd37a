#!/usr/bin/env bash
# Installs the web tests' node packages (puppeteer-core, pinned by package-lock.json) when
# they are missing or the lock changed, and checks the headless browser is there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lock=$(sha256sum "$here/package-lock.json" | cut -c1-64)
if [ "$(cat "$here/node_modules/.installed-lock" 2>/dev/null)" != "$lock" ]; then
    (cd "$here" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
    echo "$lock" >"$here/node_modules/.installed-lock"
fi
command -v "${CHROMIUM:-chromium-headless-shell}" >/dev/null ||
    { echo "web tests: no headless Chromium (apt-get install chromium-headless-shell)" >&2; exit 1; }
