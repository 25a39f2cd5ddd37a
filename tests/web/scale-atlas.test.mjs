// The atlas metadata shrunk with the pictures the browser build ships:
//   node tests/web/scale-atlas.test.mjs
import assert from "node:assert/strict";
import { test } from "node:test";
import { partRows, partsOf, pictureNames, scaleAtlas } from "../../scripts/web/scale-atlas.mjs";

const sprite = (name, page, rect, extra = {}) => ({ name, page, rect, pivot: { x: 0.5, y: 0.25 }, pixelsPerUnit: 100, ...extra });

const ATLAS = {
  pages: [
    { file: "atlas.png", width: 3904, height: 1560, fullSizeHeight: 1920 },
    { file: "atlas1.png", width: 4096, height: 1496, fullSizeHeight: 960 },
    { file: "atlas2.png", width: 64, height: 64 },
  ],
  sprites: [
    sprite("Mushroom", 0, { x: 980, y: 4, w: 480, h: 512 }, { opaque: true }),
    sprite("Frame", 0, { x: 3644, y: 1300, w: 256, h: 256 }, { border: { left: 64, top: 60, right: 64, bottom: 2 } }),
    sprite("Background", 1, { x: 4, y: 4, w: 540, h: 960 }, { pixelsPerUnit: 96 }),
    sprite("Dot", 2, { x: 2, y: 2, w: 8, h: 8 }),
  ],
  arrays: { Monsters: ["Mushroom"] },
};

test("a page drawn one to one at 1920 shrinks with its sprites, which keep their drawn size", () => {
  const scaled = scaleAtlas(ATLAS, 1465);
  const scale = 1465 / 1920;
  assert.deepEqual(scaled.pages[0], { file: "atlas.png", width: 2979, height: 1190, fullSizeHeight: 1465 });
  for (const [index, original] of ATLAS.sprites.slice(0, 2).entries()) {
    const shrunk = scaled.sprites[index];
    assert.equal(shrunk.rect.x % 2, 0, `${shrunk.name} x ${shrunk.rect.x}`);
    assert.equal(shrunk.rect.y % 2, 0, `${shrunk.name} y ${shrunk.rect.y}`);
    assert.ok(Math.abs(shrunk.rect.x - original.rect.x * scale) <= 1 && Math.abs(shrunk.rect.y - original.rect.y * scale) <= 1);
    assert.ok(shrunk.rect.x + shrunk.rect.w <= 2979 && shrunk.rect.y + shrunk.rect.h <= 1190, JSON.stringify(shrunk.rect));
    // Drawn in world units (pixels / pixelsPerUnit) within half a shipped pixel of before.
    for (const side of ["w", "h"]) {
      const drawn = original.rect[side] / original.pixelsPerUnit;
      assert.ok(Math.abs(shrunk.rect[side] / shrunk.pixelsPerUnit - drawn) <= 0.5 / shrunk.pixelsPerUnit, `${shrunk.name} ${side}`);
    }
    assert.deepEqual([shrunk.name, shrunk.page, shrunk.pivot, shrunk.opaque], [original.name, original.page, original.pivot, original.opaque]);
  }
  assert.deepEqual(scaled.sprites[1].border, { left: 49, top: 46, right: 49, bottom: 2 });
  assert.deepEqual(scaled.arrays, ATLAS.arrays);
});

test("pages drawn larger than they would be shipped, or with no size of their own, stay whole", () => {
  for (const height of [1465, 1920, 4000]) {
    const scaled = scaleAtlas(ATLAS, height);
    assert.deepEqual(scaled.pages.slice(1), ATLAS.pages.slice(1), `at ${height}`);
    assert.deepEqual(scaled.sprites.slice(2), ATLAS.sprites.slice(2), `at ${height}`);
  }
  // Shown at or above its own height a page is never grown.
  assert.deepEqual(scaleAtlas(ATLAS, 1920), ATLAS);
});

test("a page is cut into bands of rows on 16-pixel edges that cover it once", () => {
  const cases = [
    // height, parts asked for, the bands' tops and heights
    [1496, 1, [[0, 1496]]],
    [1496, 2, [[0, 752], [752, 744]]],
    [1190, 3, [[0, 400], [400, 400], [800, 390]]],
    [40, 2, [[0, 16], [16, 24]]],
    // Too short for the parts asked for: as many as 16-row bands allow, or the page whole.
    [40, 5, [[0, 16], [16, 24]]],
    [10, 2, [[0, 10]]],
  ];
  for (const [height, parts, bands] of cases) {
    assert.deepEqual(partRows(height, parts).map(({ y, h }) => [y, h]), bands, `${height} in ${parts}`);
  }
});

test("a page ships whole up to the part size and as numbered parts past it", () => {
  const page = { file: "atlas2.png", width: 4096, height: 1496 };
  assert.deepEqual(pictureNames(page, partsOf(page, 4096 * 1496)), ["atlas2.webp"]);
  assert.deepEqual(pictureNames(page, partsOf(page, 4 << 20)), ["atlas2.part0.webp", "atlas2.part1.webp"]);
  assert.equal(partsOf(page, 2 << 20), 3);
});
