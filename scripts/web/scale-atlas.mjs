// The atlas at the size the browser build shows it, for the web build's CMake rules:
//   node scripts/web/scale-atlas.mjs json ATLAS_JSON OUT_JSON SHOWN_HEIGHT
//   node scripts/web/scale-atlas.mjs encode ATLAS_JSON PAGE_PNG OUT_WEBP SHOWN_HEIGHT CWEBP...
// A page whose pictures are at their own size on a window fullSizeHeight pixels tall is shrunk
// by SHOWN_HEIGHT / fullSizeHeight (never grown): a phone that lays the interface out on
// SHOWN_HEIGHT pixels draws it one to one, with fewer pixels to decode, copy and upload. The
// metadata shrinks with it: every rectangle, border and pixelsPerUnit by the same factor, so
// every sprite is drawn at the size it had, and the sprites stay on even pixels for the half
// page. `encode` runs CWEBP (and its options) on the page's PNG at the shrunk size.
import { spawnSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { basename } from "node:path";

export function pageScale(page, shownHeight) {
  return page.fullSizeHeight > 0 ? Math.min(1, shownHeight / page.fullSizeHeight) : 1;
}

const even = (value) => 2 * Math.round(value / 2);

export function scaleAtlas(atlas, shownHeight) {
  const scales = atlas.pages.map((page) => pageScale(page, shownHeight));
  const pages = atlas.pages.map((page, index) => {
    const scale = scales[index];
    if (scale === 1) return page;
    return {
      ...page,
      width: Math.round(page.width * scale),
      height: Math.round(page.height * scale),
      fullSizeHeight: Math.round(page.fullSizeHeight * scale),
    };
  });
  const sprites = atlas.sprites.map((sprite) => {
    const scale = scales[sprite.page];
    if (scale === 1) return sprite;
    const page = pages[sprite.page];
    const x = Math.min(even(sprite.rect.x * scale), page.width - 1);
    const y = Math.min(even(sprite.rect.y * scale), page.height - 1);
    const scaled = {
      ...sprite,
      rect: {
        x,
        y,
        w: Math.max(1, Math.min(Math.round(sprite.rect.w * scale), page.width - x)),
        h: Math.max(1, Math.min(Math.round(sprite.rect.h * scale), page.height - y)),
      },
      pixelsPerUnit: sprite.pixelsPerUnit * scale,
    };
    if (sprite.border) {
      scaled.border = Object.fromEntries(Object.entries(sprite.border).map(([side, pixels]) => [side, Math.round(pixels * scale)]));
    }
    return scaled;
  });
  return { ...atlas, pages, sprites };
}

function main([command, atlasFile, ...rest]) {
  const atlas = JSON.parse(readFileSync(atlasFile, "utf8"));
  if (command === "json" && rest.length === 2) {
    const [out, height] = rest;
    writeFileSync(out, JSON.stringify(scaleAtlas(atlas, Number(height))));
    return 0;
  }
  if (command === "encode" && rest.length >= 4) {
    const [png, out, height, cwebp, ...options] = rest;
    const index = atlas.pages.findIndex((page) => page.file === basename(png));
    if (index < 0) {
      console.error(`scale-atlas: ${atlasFile} has no page ${basename(png)}`);
      return 1;
    }
    const page = scaleAtlas(atlas, Number(height)).pages[index];
    const resize = page.width === atlas.pages[index].width ? [] : ["-resize", String(page.width), String(page.height)];
    const run = spawnSync(cwebp, [...options, ...resize, png, "-o", out], { stdio: "inherit" });
    return run.status ?? 1;
  }
  console.error("usage: scale-atlas.mjs json ATLAS_JSON OUT_JSON SHOWN_HEIGHT\n" +
    "       scale-atlas.mjs encode ATLAS_JSON PAGE_PNG OUT_WEBP SHOWN_HEIGHT CWEBP [OPTION...]");
  return 2;
}

if (process.argv[1] && import.meta.url.endsWith(basename(process.argv[1]))) {
  process.exitCode = main(process.argv.slice(2));
}
