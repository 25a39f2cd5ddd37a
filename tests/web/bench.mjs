// The web build's figures, measured in headless Chromium emulating a phone:
//   node tests/web/bench.mjs [BUILD_FOLDER]
// the download (every file the service worker caches, gzip- and brotli-compressed), the time
// from navigation to the first drawn frame of the battle screen (medians of fresh starts and of
// reloads, against the bare SDL page built beside the game), and the frame time of
// busy play (ten taps a second on the enemy and sweeps over its coins) from the game's own
// frame statistics.
import { existsSync, readFileSync, readdirSync, statSync } from "node:fs";
import { join, relative, resolve } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { PHONE, ROOT, drawnRect, dump, launch, phonePage, serve, sleep, swipeOver, tap, tapObject, waitFor, waitForBattle } from "./phone.mjs";

const folder = resolve(process.argv[2] || join(ROOT, "build", "web"));
// The bare SDL program's page, built beside the game.
const BARE_PAGE = "baresdl.html";
const RUNS = Number(process.env.RUNS || 5);
const BUSY_SECONDS = Number(process.env.BUSY_SECONDS || 10);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${value.toFixed(0)} ms`;

function filesUnder(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

function downloadSize() {
  // What a first visit fetches: the service worker's list, and the worker itself.
  const worker = readFileSync(join(folder, "sw.js"), "utf8");
  const listed = /const FILES = "([^"]*)"/.exec(worker)[1].split(" ").filter((file) => file !== "./");
  let raw = 0;
  let gzip = 0;
  let brotli = 0;
  for (const file of [...listed, "sw.js"]) {
    const bytes = readFileSync(join(folder, file));
    raw += bytes.length;
    gzip += gzipSync(bytes, { level: 9 }).length;
    brotli += brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  const unlisted = filesUnder(folder)
    .map((path) => relative(folder, path))
    .filter((file) => !listed.includes(file) && file !== "sw.js" && !file.startsWith("baresdl."));
  return { files: listed.length + 1, raw, gzip, brotli, unlisted };
}

// Records, in the page, when the first frame was presented and when the battle (the enemy)
// first shows in the game's state, on the browser's frame clock from the navigation's start.
// Both pages are timed at the same moment: the game as its first present returns (its
// onFirstFrame hook, where its state is read at once), the bare SDL page as its main, whose
// last call is its first present, returns. A first frame that is not yet the battle's leaves the
// battle to the frames after it.
const WATCH_FRAMES = () => {
  window.__frames = { first: null, battle: null };
  const showsBattle = (module) => {
    const state = JSON.parse(module.ccall("tapquest_dump", "string", [], []));
    return Boolean(state && state.enemy);
  };
  const look = () => {
    if (window.__frames.battle !== null) {
      return;
    }
    if (showsBattle(window.Module)) {
      window.__frames.battle = performance.now();
      return;
    }
    requestAnimationFrame(look);
  };
  let held;
  Object.defineProperty(window, "Module", {
    configurable: true,
    get: () => held,
    set(value) {
      held = value;
      const own = value.onFirstFrame;
      value.onFirstFrame = (...args) => {
        const at = performance.now();
        const result = own && own.apply(value, args);
        if (window.__frames.first === null) {
          window.__frames.first = at;
          if (showsBattle(value)) {
            window.__frames.battle = at;
          } else {
            requestAnimationFrame(look);
          }
        }
        return result;
      };
      const postRun = [].concat(value.postRun || []);
      value.postRun = [...postRun, () => {
        if (window.__frames.first === null && !value._tapquest_dump) window.__frames.first = performance.now();
      }];
    },
  });
};

async function timeStart(browser, url, { battle, reloads }) {
  const fresh = [];
  const again = [];
  for (let run = 0; run < RUNS; ++run) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(PHONE);
    await page.evaluateOnNewDocument(WATCH_FRAMES);
    const read = async () => {
      const deadline = Date.now() + 30_000;
      for (;;) {
        const frames = await page.evaluate(() => window.__frames);
        const at = battle ? frames.battle : frames.first;
        if (at !== null) return at;
        if (Date.now() > deadline) throw new Error(`${url}: no first frame in 30 s`);
        await sleep(20);
      }
    };
    await page.goto(url);
    fresh.push(await read());
    if (reloads) {
      await sleep(1500);
      await page.reload();
      again.push(await read());
    }
    await context.close();
  }
  return { fresh: median(fresh), again: reloads ? median(again) : null, all: fresh };
}

async function busyFrames(browser, url) {
  const page = await phonePage(browser);
  await page.goto(url);
  await waitForBattle(page, "the battle");
  if ((await dump(page)).windows.includes("WindowDailyReward")) {
    await tapObject(page, "ButtonClaim");
    await waitFor(page, "the reward window", (s) => s.windows.includes("WindowReward"), 5);
    await sleep(500);
    await tapObject(page, "ButtonClose");
  }
  await page.evaluate(() => Module.ccall("tapquest_frame_stats", "string", ["number"], [1]));
  // Ten taps a second on the enemy, and every second a sweep over the oldest coin.
  const start = Date.now();
  let taps = 0;
  let enemy = null;
  while (Date.now() - start < BUSY_SECONDS * 1000) {
    if (taps % 10 === 0) {
      enemy = await drawnRect(page, "Enemy");
      const coin = await drawnRect(page, "GoldCoin");
      if (coin) {
        await swipeOver(page, { x: coin.x + coin.width / 2, y: coin.y + coin.height / 2 });
      }
    }
    if (enemy) {
      await tap(page, { x: enemy.x + enemy.width / 2, y: enemy.y + enemy.height / 2 });
    }
    taps += 1;
    await sleep(Math.max(0, start + taps * 100 - Date.now()));
  }
  const stats = JSON.parse(await page.evaluate(() => Module.ccall("tapquest_frame_stats", "string", ["number"], [0])));
  const state = await dump(page);
  await page.close();
  return { ...stats, taps, state };
}

const size = downloadSize();
console.log(
  `download: ${size.files} files, ${(size.raw / 1e6).toFixed(2)} MB raw, ` +
    `${(size.gzip / 1e6).toFixed(2)} MB gzip, ${(size.brotli / 1e6).toFixed(2)} MB brotli (target <= 8 MB)`,
);
if (size.unlisted.length) {
  console.log(`  not cached by the service worker: ${size.unlisted.join(" ")}`);
}

const server = await serve(folder);
const chromium = await launch();
try {
  const game = await timeStart(chromium.browser, server.url, { battle: true, reloads: true });
  console.log(
    `first battle frame: median ${ms(game.fresh)} from a fresh start, ${ms(game.again)} on a reload ` +
      `(${RUNS} runs; target <= 1500 ms)`,
  );
  if (existsSync(join(folder, BARE_PAGE))) {
    const bareUrl = new URL(BARE_PAGE, server.url).href;
    const baseline = await timeStart(chromium.browser, bareUrl, { battle: false, reloads: false });
    console.log(
      `bare SDL page first frame: median ${ms(baseline.fresh)}; the game takes ` +
        `${(game.fresh / baseline.fresh).toFixed(2)}x (target <= 3x)`,
    );
  } else {
    console.log(`bare SDL page: no ${BARE_PAGE} in ${folder} (make web builds it), no ratio`);
  }
  const busy = await busyFrames(chromium.browser, server.url);
  console.log(
    `busy play: ${busy.frames} frames in ${BUSY_SECONDS} s with ${busy.taps} taps, level ${busy.state.level}; ` +
      `frame median ${busy.median.toFixed(2)} ms, p95 ${busy.p95.toFixed(2)} ms, p99 ${busy.p99.toFixed(2)} ms (target p99 <= 8 ms)`,
  );
} finally {
  await chromium.close();
  await server.stop();
}
