// The atlas at the size the browser build shows it, for the web build's CMake rules:
//   node scripts/web/scale-atlas.mjs json ATLAS_JSON OUT_JSON SHOWN_HEIGHT
//   node scripts/web/scale-atlas.mjs pictures ATLAS_JSON SHOWN_HEIGHT PART_PIXELS
//   node scripts/web/scale-atlas.mjs encode ATLAS_JSON PAGE_PNG OUT_WEBP SHOWN_HEIGHT PART PARTS CWEBP...
// A page whose pictures are at their own size on a window fullSizeHeight pixels tall is shrunk
// by SHOWN_HEIGHT / fullSizeHeight (never grown): a phone that lays the interface out on
// SHOWN_HEIGHT pixels draws it one to one, with fewer pixels to decode, copy and upload. The
// metadata shrinks with it: every rectangle, border and pixelsPerUnit by the same factor, so
// every sprite is drawn at the size it had, and the sprites stay on even pixels for the half
// page. `encode` runs CWEBP (and its options) on the page's PNG at the shrunk size.
//
// A page of more than PART_PIXELS pixels ships as parts, bands of its rows from the top, that
// the browser decodes side by side: `pictures` prints, a line a page, the pictures each page
// ships as (NAME.webp, or NAME.part0.webp ...), and `encode` writes part PART of PARTS.
import { spawnSync } from "node:child_process";
import { readFileSync, rmSync, writeFileSync } from "node:fs";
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

// Bands of rows whose edges lie on the encoder's 16-pixel blocks, so that no block straddles
// two parts; as many parts as asked for, or as a page that short can be cut into.
export function partRows(height, parts) {
  const count = Math.max(1, Math.min(parts, Math.floor(height / 16)));
  const edges = Array.from({ length: count + 1 }, (_, k) => (k === count ? height : 16 * Math.round((k * height) / count / 16)));
  return edges.slice(0, count).map((y, k) => ({ y, h: edges[k + 1] - y }));
}

export function partsOf(page, partPixels) {
  return partRows(page.height, Math.ceil((page.width * page.height) / partPixels)).length;
}

export function pictureNames(page, parts) {
  const stem = page.file.replace(/\.png$/, "");
  return parts === 1 ? [stem + ".webp"] : Array.from({ length: parts }, (_, k) => `${stem}.part${k}.webp`);
}

function run(program, args) {
  const done = spawnSync(program, args, { stdio: "inherit" });
  return done.status ?? 1;
}

function main([command, atlasFile, ...rest]) {
  const atlas = JSON.parse(readFileSync(atlasFile, "utf8"));
  if (command === "json" && rest.length === 2) {
    const [out, height] = rest;
    writeFileSync(out, JSON.stringify(scaleAtlas(atlas, Number(height))));
    return 0;
  }
  if (command === "pictures" && rest.length === 2) {
    const [height, partPixels] = rest.map(Number);
    for (const page of scaleAtlas(atlas, height).pages) {
      console.log(pictureNames(page, partsOf(page, partPixels)).join(" "));
    }
    return 0;
  }
  if (command === "encode" && rest.length >= 6) {
    const [png, out, height, part, parts, cwebp, ...options] = rest;
    const index = atlas.pages.findIndex((page) => page.file === basename(png));
    if (index < 0) {
      console.error(`scale-atlas: ${atlasFile} has no page ${basename(png)}`);
      return 1;
    }
    const page = scaleAtlas(atlas, Number(height)).pages[index];
    const rows = partRows(page.height, Number(parts));
    if (rows.length !== Number(parts) || !rows[Number(part)]) {
      console.error(`scale-atlas: ${png} at ${page.width}x${page.height} has no part ${part} of ${parts}`);
      return 1;
    }
    const resize = page.width === atlas.pages[index].width ? [] : ["-resize", String(page.width), String(page.height)];
    if (rows.length === 1) {
      return run(cwebp, [...options, ...resize, png, "-o", out]);
    }
    let source = png;
    if (resize.length > 0) {
      // Shrunk whole first (losslessly, every colour kept), so that the parts are cut from the
      // very pixels the whole page would have: cwebp crops before it resizes.
      source = out + ".whole.webp";
      const status = run(cwebp, ["-quiet", "-lossless", "-exact", "-z", "0", ...resize, png, "-o", source]);
      if (status !== 0) return status;
    }
    const { y, h } = rows[Number(part)];
    const status = run(cwebp, [...options, "-crop", "0", String(y), String(page.width), String(h), source, "-o", out]);
    if (source !== png) rmSync(source, { force: true });
    return status;
  }
  console.error("usage: scale-atlas.mjs json ATLAS_JSON OUT_JSON SHOWN_HEIGHT\n" +
    "       scale-atlas.mjs pictures ATLAS_JSON SHOWN_HEIGHT PART_PIXELS\n" +
    "       scale-atlas.mjs encode ATLAS_JSON PAGE_PNG OUT_WEBP SHOWN_HEIGHT PART PARTS CWEBP [OPTION...]");
  return 2;
}

if (process.argv[1] && import.meta.url.endsWith(basename(process.argv[1]))) {
  process.exitCode = main(process.argv.slice(2));
}
