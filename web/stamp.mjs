// Puts the page beside the built game: node web/stamp.mjs OUTPUT_FOLDER ICONGEN
// Copies the page (with the script that starts decoding the atlas pictures put in it), its
// scripts and the manifest into OUTPUT_FOLDER, draws the manifest's icons
// with the icon tool, and writes the service worker with the list of every file there and a
// version that is the hash of their contents, so each new build gets a cache of its own.
import { createHash } from "node:crypto";
import { execFileSync } from "node:child_process";
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, renameSync, rmSync, statSync, writeFileSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const [output, icongen] = process.argv.slice(2);
if (!output || !icongen) {
  console.error("usage: node web/stamp.mjs OUTPUT_FOLDER ICONGEN");
  process.exit(2);
}

for (const file of ["manifest.webmanifest", "boot.js", "atlas-worker.js"]) {
  copyFileSync(join(here, file), join(output, file));
}
// The page decodes the atlas pictures the build put in atlas/ (none when the atlas ships in the
// game's data instead), from the script that starts their workers, which goes into the page
// itself: as a file of its own it would be one more request before the page goes on.
const atlasFolder = join(output, "atlas");
const pictures = existsSync(atlasFolder) ? readdirSync(atlasFolder).filter((name) => name.endsWith(".webp")).sort() : [];
const atlasStart = readFileSync(join(here, "atlas-start.js"), "utf8").replace("@ATLAS_PAGES@", pictures.join(" "));
const page = readFileSync(join(here, "index.html"), "utf8");
const marker = '<script src="atlas-start.js"></script>';
if (!page.includes(marker) || atlasStart.includes("</script")) {
  console.error(`stamp: web/index.html has no ${marker}, or web/atlas-start.js cannot go inside one`);
  process.exit(1);
}
writeFileSync(join(output, "index.html"), page.replace(marker, () => `<script>\n${atlasStart}</script>`));

// The manifest's sizes, drawn by the same tool as the desktop's icons.
const manifest = JSON.parse(readFileSync(join(here, "manifest.webmanifest"), "utf8"));
const sizes = manifest.icons.map((icon) => icon.sizes.split("x")[0]);
const drawn = join(output, "icons-drawn");
execFileSync(icongen, [join(here, "..", "assets", "desktop", "tapquest.svg"), drawn, ...sizes], {
  stdio: "inherit",
});
mkdirSync(join(output, "icons"), { recursive: true });
for (const size of sizes) {
  renameSync(join(drawn, `${size}x${size}`, "apps", "tapquest.png"), join(output, "icons", `${size}.png`));
}
rmSync(drawn, { recursive: true });

function filesUnder(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

const files = filesUnder(output)
  .map((path) => relative(output, path).split("\\").join("/"))
  // The bare SDL page of the start-up benchmark is no part of the game.
  .filter((file) => file !== "sw.js" && !file.startsWith("baresdl."))
  .sort();
const hash = createHash("sha256");
for (const file of files) {
  hash.update(file).update("\0").update(readFileSync(join(output, file)));
}
const version = hash.digest("hex").slice(0, 16);
const worker = readFileSync(join(here, "sw.js"), "utf8")
  .replace("@VERSION@", version)
  .replace("@FILES@", ["./", ...files].join(" "));
writeFileSync(join(output, "sw.js"), worker);
console.log(`web page: ${files.length} files cached as version ${version}`);
