#!/usr/bin/env bash
# Copies the named icons out of the npm package @iconify-json/game-icons into assets/icons/game-icons/,
# one standalone SVG file per icon, so that only the icons the art uses are kept in the repository.
# Usage: tools/artgen/vendor-icons.sh UNPACKED_PACKAGE_DIR NAME...
# (get the package with `npm pack @iconify-json/game-icons` and unpack it with tar.)
set -euo pipefail
package=$1
shift
out="$(cd "$(dirname "$0")/../.." && pwd)/assets/icons/game-icons"
mkdir -p "$out"
node - "$package/icons.json" "$out" "$@" <<'JS'
const fs = require('fs');
const [file, out, ...names] = process.argv.slice(2);
const set = JSON.parse(fs.readFileSync(file, 'utf8'));
for (const name of names) {
    const icon = set.icons[name];
    if (!icon) {
        console.error(`no icon named ${name}`);
        process.exit(1);
    }
    const w = icon.width || set.width, h = icon.height || set.height;
    fs.writeFileSync(`${out}/${name}.svg`,
        `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${w} ${h}">${icon.body}</svg>\n`);
}
JS
