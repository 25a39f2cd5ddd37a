// The web build played in headless Chromium emulating a phone, as a player would: the game
// loads into the whole screen, the first touch starts the sound, the enemy is tapped until the
// first level is won, a coin is swept up and an item bought; a reload keeps the progress, and
// with the server gone the service worker still starts the game.
//   node tests/web/phone.test.mjs [BUILD_FOLDER]   (default build/web)
import assert from "node:assert/strict";
import { cpSync, existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync, truncateSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, test } from "node:test";
import {
  PHONE,
  ROOT,
  centreOf,
  drawnRect,
  dump,
  launch,
  phonePage,
  screenshot,
  serve,
  sleep,
  swipeOver,
  tap,
  tapObject,
  waitFor,
  waitForBattle,
} from "./phone.mjs";

const folder = resolve(process.argv[2] || join(ROOT, "build", "web"));
const shots = join(folder, "..", "web-test-shots");
mkdirSync(shots, { recursive: true });

let server;
let chromium;
let page;

before(async () => {
  assert.ok(existsSync(join(folder, "game.wasm")), `no web build in ${folder} (make web)`);
  server = await serve(folder);
  chromium = await launch();
  page = await phonePage(chromium.browser);
});

after(async () => {
  await chromium?.close();
  await server?.stop();
});

// The save as IDBFS keeps it in IndexedDB: the database named after the mount point, one
// entry per file keyed by its path.
const SAVE_DB = "/save";

// Runs `change(store)` on IDBFS's object store from a page of the game's origin that does not
// run the game, and resolves to what it returns.
async function withSavedFiles(change) {
  await page.goto(new URL("manifest.webmanifest", server.url).href);
  return page.evaluate(
    (name, body) =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open(name);
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const db = open.result;
          const transaction = db.transaction(["FILE_DATA"], "readwrite");
          const result = new Function("store", "return (" + body + ")(store)")(
            transaction.objectStore("FILE_DATA"),
          );
          transaction.oncomplete = async () => {
            db.close();
            resolve(await result);
          };
          transaction.onerror = () => reject(transaction.error);
        };
      }),
    SAVE_DB,
    change.toString(),
  );
}

const itemLevel = (state, id) => state.items.find((item) => item.id === id).level;

// Ends whatever tutorial is up with its skip button, until none comes for a while.
async function skipTutorials() {
  for (let quiet = 0; quiet < 8; ) {
    const state = await dump(page);
    if (state.tutorial !== null && (await drawnRect(page, "ButtonSkip")) !== null) {
      await tapObject(page, "ButtonSkip");
      quiet = 0;
    } else {
      quiet += 1;
    }
    await sleep(150);
  }
}

// What the reload and the offline start must bring back.
let progress;

test("the game loads into the whole phone screen and draws the battle", async () => {
  // A fixed seed makes the first enemy the mushroom whose colours the screenshot checks.
  const response = await page.goto(server.url + "?seed=7", { waitUntil: "load" });
  assert.equal(response.status(), 200);
  const state = await waitForBattle(page, "a fresh game's battle");
  assert.equal(state.level, 0);
  assert.equal(state.currencies.coins, 0);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return {
      css: [c.clientWidth, c.clientHeight],
      backing: [c.width, c.height],
      loadingShown: getComputedStyle(document.getElementById("loading")).display !== "none",
    };
  });
  assert.deepEqual(canvas.css, [PHONE.width, PHONE.height]);
  assert.deepEqual(canvas.backing, [PHONE.width * 2, PHONE.height * 2]);
  assert.equal(canvas.loadingShown, false, "the loading screen stays up over the game");

  // Every atlas picture went through the browser's own image decoder (not the canvas, which
  // takes half as long again), and the first frame shown came once every page was in.
  const marks = await page.evaluate(() =>
    performance.getEntriesByType("mark").map(({ name, startTime, detail }) => ({ name, startTime, detail })),
  );
  const decoded = marks.filter((mark) => mark.name.startsWith("atlas-decoded:"));
  const handedOver = marks.filter((mark) => mark.name.startsWith("atlas-handed-over:"));
  const firstFrame = marks.find((mark) => mark.name === "first-frame");
  // A large page comes as parts (NAME.partN.webp), each decoded apart, handed over as one.
  const pageOf = (mark) => mark.name.replace(/^atlas-[a-z-]+:/, "").replace(/\.part\d+\.webp$/, ".webp");
  assert.ok(decoded.length > 0, JSON.stringify(marks));
  assert.deepEqual([...new Set(decoded.map(pageOf))].sort(), handedOver.map(pageOf).sort(), JSON.stringify(marks));
  assert.deepEqual(
    decoded.filter((mark) => mark.detail !== "ImageDecoder").map((mark) => [mark.name, mark.detail]),
    [],
  );
  assert.ok(firstFrame, "no first-frame mark");
  for (const mark of handedOver) {
    assert.ok(mark.startTime <= firstFrame.startTime, `${mark.name} came after the first frame`);
  }

  // The page made the WebGL context before the game's start, with the attributes SDL's
  // renderer then asked for.
  const contextMade = marks.find((mark) => mark.name === "webgl-context-made");
  const runtime = marks.find((mark) => mark.name === "runtime-initialized");
  assert.ok(contextMade && runtime && contextMade.startTime < runtime.startTime, JSON.stringify(marks));
  assert.deepEqual(
    page.consoleLines.filter((line) => /WebGL context has other attributes/.test(line)),
    [],
  );

  // The enemy stands in the upper middle of the portrait screen, as on the 1080x1920 layout.
  const enemy = await centreOf(page, "Enemy");
  assert.ok(Math.abs(enemy.x - PHONE.width / 2) < 40, `enemy at x ${enemy.x}`);
  assert.ok(enemy.y > PHONE.height * 0.2 && enemy.y < PHONE.height * 0.7, `enemy at y ${enemy.y}`);
});

test("the first touch starts the sound", async () => {
  // The page makes its audio context a moment after the first frame, off the start's way.
  const made = () => page.evaluate(() => Module.SDL2?.audioContext !== undefined);
  for (const deadline = Date.now() + 2000; !(await made()) && Date.now() < deadline; ) {
    await sleep(50);
  }
  assert.equal(await made(), true, "the page made no audio context");
  // The game opens its sound device at the first touch, not in its start.
  const deviceOpen = () => page.evaluate(() => Module.SDL2.audio?.scriptProcessorNode !== undefined);
  assert.equal(await deviceOpen(), false, "the sound device opened before any touch");
  // Browsers hold a page's audio until a gesture (headless Chromium lets it run): held here
  // as a phone holds it, it must run again after the first touch.
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), "suspended");
  // A tap on the sky, clear of any button.
  await tap(page, { x: 12, y: PHONE.height * 0.3 });
  await sleep(300);
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), "running");
  assert.equal(await deviceOpen(), true, "the first touch opened no sound device");
  // The art came from the pictures the page decoded and the music from its compressed file:
  // the game's log says when a page or a sound cannot be had.
  const complaints = page.consoleLines.filter((line) =>
    /Cannot (load the atlas page|load the sound|decode the atlas)/.test(line),
  );
  assert.deepEqual(complaints, []);
});

test("a touch before the page made its audio context starts the sound", async () => {
  // A page of its own whose timer for the audio context never fires, so that the first touch
  // comes before it as a quick thumb's would.
  const context = await chromium.browser.createBrowserContext();
  try {
    const early = await phonePage(context);
    await early.evaluateOnNewDocument(() => {
      const later = window.setTimeout;
      window.setTimeout = (run, ...rest) => (run && run.name === "prepareSound" ? 0 : later(run, ...rest));
    });
    await early.goto(server.url, { waitUntil: "load" });
    await waitForBattle(early, "the battle");
    assert.equal(await early.evaluate(() => Module.SDL2?.audioContext === undefined), true);
    await tap(early, { x: 12, y: PHONE.height * 0.3 });
    await sleep(300);
    assert.equal(await early.evaluate(() => Module.SDL2?.audioContext?.state), "running");
    assert.equal(await early.evaluate(() => Module.SDL2.audio?.scriptProcessorNode !== undefined), true);
  } finally {
    await context.close();
  }
});

test("the daily reward is claimed by touch and the battle screen is drawn", async () => {
  await waitFor(page, "the daily reward", (s) => s.windows.includes("WindowDailyReward"), 10);
  await tapObject(page, "ButtonClaim");
  await waitFor(page, "the reward window", (s) => s.windows.includes("WindowReward"), 5);
  await sleep(500);
  await tapObject(page, "ButtonClose");
  await waitFor(page, "no window", (s) => s.windows.length === 0, 5);
  await sleep(500);

  // The first enemy is the red-capped mushroom (seed 7); the sky is above the trees at the left and
  // the grass below them, all under the attack tutorial's dimming.
  const enemy = await drawnRect(page, "Enemy");
  const at = (fx, fy) => ({ x: enemy.x + enemy.width * fx, y: enemy.y + enemy.height * fy });
  const picture = await screenshot(page, join(shots, "battle.png"), [
    at(0.5, 0.24),
    at(0.5, 0.5),
    { x: PHONE.width * 0.45, y: PHONE.height * 0.27 },
    { x: PHONE.width * 0.12, y: PHONE.height * 0.57 },
  ]);
  assert.deepEqual([picture.width, picture.height], [PHONE.width * 2, PHONE.height * 2]);
  assert.ok(picture.spread > 0.05, `the screen is nearly one colour (spread ${picture.spread})`);
  const [cap, face, sky, grass] = picture.colours;
  assert.ok(cap[0] > cap[1] + 60 && cap[0] > cap[2] + 60, `the cap is not red: ${cap}`);
  assert.ok(face[0] > face[2] + 40 && face[1] > face[2], `the face is not beige: ${face}`);
  assert.ok(sky[2] > sky[0] + 15 && sky[2] >= sky[1], `no sky: ${sky}`);
  assert.ok(grass[1] > grass[0] + 15 && grass[1] > grass[2] + 15, `no grass: ${grass}`);
});

test("the enemy is tapped by touch until the first level is won", async () => {
  const deadline = Date.now() + 90_000;
  let state = await dump(page);
  while (state.level < 1) {
    assert.ok(Date.now() < deadline, `level ${state.level} wave ${state.wave} after 90 s of taps`);
    if (state.tutorial !== null && state.tutorial !== 0 && (await drawnRect(page, "ButtonSkip"))) {
      await tapObject(page, "ButtonSkip");
    }
    const enemy = await drawnRect(page, "Enemy");
    if (enemy !== null) {
      for (let i = 0; i < 5; ++i) {
        await tap(page, { x: enemy.x + enemy.width / 2, y: enemy.y + enemy.height / 2 });
        await sleep(30);
      }
    } else {
      await sleep(100);
    }
    state = await dump(page);
  }
  assert.ok(state.stats.stat_taps_on_enemies >= 10, JSON.stringify(state.stats));
  assert.ok(state.maxLevel >= 1);
});

test("a coin is swept up by the thumb", async () => {
  await skipTutorials();
  let state = await waitFor(page, "a dropped coin", (s) => s.droppedCoins > 0, 1);
  const coins = state.currencies.coins;
  const dropped = state.droppedCoins;
  const coin = await drawnRect(page, "GoldCoin");
  assert.ok(coin !== null, "no coin drawn though the game has some waiting");
  await swipeOver(page, { x: coin.x + coin.width / 2, y: coin.y + coin.height / 2 });
  state = await waitFor(page, "the coin collected", (s) => s.currencies.coins > coins, 5);
  assert.ok(state.droppedCoins < dropped);
});

test("an item is bought with the coins", async () => {
  await skipTutorials();
  const before = await dump(page);
  const level = itemLevel(before, 1);
  await tapObject(page, "ButtonBuy");
  const after = await waitFor(page, "the first item bought", (s) => itemLevel(s, 1) > level, 5);
  assert.ok(after.currencies.coins < before.currencies.coins, "the item cost nothing");
  progress = after;
  // The shop's list, drawn: its art on the panel is far from one flat colour.
  await sleep(300);
  const shop = await screenshot(page, join(shots, "shop.png"), []);
  assert.ok(shop.spread > 0.05, `the shop is nearly one colour (spread ${shop.spread})`);
});

test("a reload keeps the progress", async () => {
  // The page keeps the save in IndexedDB every second: a reload loses at most the last one.
  await sleep(1200);
  await page.reload({ waitUntil: "load" });
  const state = await waitForBattle(page, "the game back after the reload");
  assert.ok(state.level >= progress.level, `level ${state.level}, was ${progress.level}`);
  assert.equal(state.maxLevel, progress.maxLevel);
  assert.equal(itemLevel(state, 1), itemLevel(progress, 1));
  assert.ok(state.stats.stat_taps_on_enemies >= progress.stats.stat_taps_on_enemies);
  assert.equal(state.currencies.coins, progress.currencies.coins);
});

test("a save read back before the game's code is in is kept", async () => {
  // The page reads the save from IndexedDB as the game downloads: here the game's code takes
  // half a second longer to come, so that the save is back well before the game's memory.
  const late = await phonePage(chromium.browser);
  try {
    await late.evaluateOnNewDocument(() => {
      for (const name of ["instantiateStreaming", "instantiate"]) {
        const own = WebAssembly[name];
        WebAssembly[name] = (...args) => new Promise((done) => setTimeout(done, 500)).then(() => own.apply(WebAssembly, args));
      }
    });
    await late.goto(server.url, { waitUntil: "load" });
    const state = await waitForBattle(late, "the game with its code late");
    assert.equal(state.maxLevel, progress.maxLevel);
    assert.equal(itemLevel(state, 1), itemLevel(progress, 1));
    assert.deepEqual(
      late.consoleLines.filter((line) => /Cannot read the save/.test(line)),
      [],
    );
  } finally {
    await late.close();
  }
});

test("a save that cannot be read back is left as it was", async () => {
  // The game on the shared page stops first (its page goes away, which keeps its save), so
  // that only the page that cannot read the save runs the game.
  await page.goto(new URL("manifest.webmanifest", server.url).href);
  const failing = await phonePage(chromium.browser);
  try {
    await failing.evaluateOnNewDocument(() => {
      IDBObjectStore.prototype.getAll = () => {
        throw new DOMException("no reads today", "UnknownError");
      };
    });
    await failing.goto(server.url, { waitUntil: "load" });
    const fresh = await waitForBattle(failing, "the game without its save");
    assert.equal(itemLevel(fresh, 1), 0);
    assert.match(failing.consoleLines.join("\n"), /Cannot read the save from IndexedDB/);
    // Long enough for the page to have copied the fresh game's save out, were it to.
    await sleep(1500);
  } finally {
    await failing.close();
  }
  await page.goto(server.url, { waitUntil: "load" });
  const state = await waitForBattle(page, "the game back with its save");
  assert.equal(state.maxLevel, progress.maxLevel);
  assert.equal(itemLevel(state, 1), itemLevel(progress, 1));
});

test("with the network cut the service worker starts the game", async () => {
  const controlled = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return navigator.serviceWorker.controller !== null;
  });
  assert.ok(controlled, "no service worker controls the page");
  await server.stop();
  await page.setOfflineMode(true);
  const response = await page.reload({ waitUntil: "load" });
  assert.ok(response.fromServiceWorker(), "the page did not come from the service worker");
  const state = await waitForBattle(page, "the game started offline");
  assert.equal(itemLevel(state, 1), itemLevel(progress, 1));
  await tapObject(page, "Enemy");
  await waitFor(
    page,
    "a tap counted offline",
    (s) => s.stats.stat_taps_on_enemies > progress.stats.stat_taps_on_enemies,
    5,
  );
});

test("a damaged save is kept aside and the game starts afresh", async () => {
  server = await serve(folder, server.port);
  await page.setOfflineMode(false);
  const garbage = await withSavedFiles((store) => {
    const bytes = new TextEncoder().encode("not a database ".repeat(500));
    const put = new Promise((done) => {
      store.get("/save/tapquest.db").onsuccess = (event) => {
        const entry = event.target.result;
        store.put({ ...entry, contents: bytes }, "/save/tapquest.db");
        store.delete("/save/tapquest.db-wal");
        store.delete("/save/tapquest.db-shm");
        done(Array.from(bytes.slice(0, 32)));
      };
    });
    return put;
  });
  await page.goto(server.url, { waitUntil: "load" });
  const state = await waitForBattle(page, "a fresh game after the damaged save");
  assert.equal(state.level, 0);
  assert.equal(itemLevel(state, 1), 0);
  await sleep(1500);
  const kept = await withSavedFiles(
    (store) =>
      new Promise((done) => {
        store.getAllKeys().onsuccess = (event) => {
          const name = event.target.result.find((key) => key.startsWith("/save/tapquest.db.damaged-"));
          if (!name) {
            done({ keys: event.target.result });
            return;
          }
          store.get(name).onsuccess = (found) =>
            done({ name, start: Array.from(found.target.result.contents.slice(0, 32)) });
        };
      }),
  );
  assert.ok(kept.name, `no damaged file kept; the saved files are ${kept.keys}`);
  assert.deepEqual(kept.start, garbage, "the file kept aside is not the damaged save as it was");
});

// Starts a copy of the build, served apart (its own origin: no offline copy, no save), in
// which `pick(pictures)` names the atlas picture cut short; resolves to the console's lines
// once the battle is on the screen.
async function startWithDamagedPicture(pick, what) {
  const copy = mkdtempSync(join(tmpdir(), "tapquest-web-"));
  cpSync(folder, copy, { recursive: true });
  truncateSync(join(copy, "atlas", pick(readdirSync(join(copy, "atlas")))), 2000);
  const other = await serve(copy);
  const context = await chromium.browser.createBrowserContext();
  try {
    const broken = await phonePage(context);
    await broken.goto(other.url, { waitUntil: "load" });
    // The loading screen goes without the page that could not be had.
    await waitForBattle(broken, what);
    return broken.consoleLines.join("\n");
  } finally {
    await context.close();
    await other.stop();
    rmSync(copy, { recursive: true, force: true });
  }
}

test("a damaged atlas picture leaves its sprites plain, says so, and the game still starts", async () => {
  // The largest picture is cut short.
  const lines = await startWithDamagedPicture(() => "atlas1.webp", "the game without one page");
  assert.match(lines, /Cannot decode the atlas:.*atlas1\.webp/);
  assert.match(lines, /Cannot load the atlas page \/assets\/atlas1\.png: .*drawn as plain rectangles/);
  assert.doesNotMatch(lines, /Cannot load the atlas page \/assets\/atlas(2)?\.png/);
});

test("a damaged part of a page shipped in parts leaves that page plain and the game still starts", async () => {
  // The later part is the one cut short: the first part's worker, which joins the page, must
  // not wait for it for ever.
  let damaged;
  const lines = await startWithDamagedPicture((pictures) => {
    damaged = pictures.find((name) => /\.part[1-9]\d*\.webp$/.test(name));
    assert.ok(damaged, "no page ships in parts");
    return damaged;
  }, "the game without one part");
  const whole = damaged.replace(/\.part\d+\.webp$/, "");
  assert.match(lines, new RegExp(`Cannot decode the atlas:.*${damaged.replace(/\./g, "\\.")}`));
  assert.match(lines, new RegExp(`Cannot load the atlas page /assets/${whole}\\.png: .*drawn as plain rectangles`));
});
