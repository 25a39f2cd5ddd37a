// Shared steps of the web build's tests and benchmarks: the built page served on localhost,
// headless Chromium emulating a phone, the game's state read through its page hooks, and
// touches on named objects as a player's thumb makes them.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = dirname(fileURLToPath(import.meta.url));
export const ROOT = join(here, "..", "..");
export const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium-headless-shell";

// A mid-range Android phone in portrait.
export const PHONE = { width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const PHONE_AGENT =
  "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
  "Chrome/120.0 Mobile Safari/537.36";

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Serves `folder` with the project's own server on `port` (a free one by default); resolves
// to { url, port, stop() }.
export function serve(folder, port = 0) {
  const server = spawn(process.execPath, [join(ROOT, "web", "serve.mjs"), folder, String(port)], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  return new Promise((resolve, reject) => {
    let out = "";
    server.stdout.on("data", (chunk) => {
      out += chunk;
      const found = /at (http:\/\/localhost:(\d+)\/)/.exec(out);
      if (found) {
        resolve({
          url: found[1],
          port: Number(found[2]),
          stop: () => new Promise((ended) => (server.exitCode !== null ? ended() : (server.once("exit", ended), server.kill()))),
        });
      }
    });
    server.once("exit", (code) => reject(new Error(`the server stopped (${code}): ${out}`)));
  });
}

// Headless Chromium with a profile of its own (so IndexedDB and the service worker start
// empty and live across reloads). Sound waits for a gesture as on a phone; WebGL runs on
// SwiftShader. Resolves to { browser, close() }.
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), "tapquest-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: "shell",
    userDataDir: profile,
    args: [
      "--no-sandbox",
      "--autoplay-policy=user-gesture-required",
      "--use-angle=swiftshader",
      "--enable-unsafe-swiftshader",
      "--ignore-gpu-blocklist",
    ],
  });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

export async function phonePage(browser) {
  const page = await browser.newPage();
  await page.setUserAgent(PHONE_AGENT);
  await page.setViewport(PHONE);
  page.consoleLines = [];
  page.on("console", (message) => page.consoleLines.push(message.text()));
  page.on("pageerror", (error) => page.consoleLines.push("page error: " + error.message));
  return page;
}

// The game's state as the scenario command `dump` prints it, or null before the game runs.
export async function dump(page) {
  return page.evaluate(() =>
    typeof Module !== "undefined" && Module.calledRun
      ? JSON.parse(Module.ccall("tapquest_dump", "string", [], []))
      : null,
  );
}

// Polls the state until `test` holds; fails naming `what` with the last state and the
// page's last console lines.
export async function waitFor(page, what, test, seconds = 10) {
  const deadline = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < deadline) {
    last = await dump(page);
    if (last !== null && test(last)) {
      return last;
    }
    await sleep(100);
  }
  throw new Error(
    `${what}: not within ${seconds}s; last state ${JSON.stringify(last)?.slice(0, 600)}; ` +
      `console: ${page.consoleLines.slice(-10).join(" | ")}`,
  );
}

// Polls until the battle is on the screen: the game has an enemy and the page's loading
// screen, which takes every touch until the first frame with all the art, is gone (the game
// steps behind it while its pictures are still on their way). Resolves to the state then.
export async function waitForBattle(page, what, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  await waitFor(page, what, (s) => s.enemy !== null, seconds);
  while (!(await page.evaluate(() => document.getElementById("loading").classList.contains("gone")))) {
    if (Date.now() > deadline) {
      throw new Error(`${what}: the loading screen still covers the game after ${seconds}s`);
    }
    await sleep(20);
  }
  return dump(page);
}

// Where the last frame drew the named object, in CSS pixels of the page, or null.
export async function drawnRect(page, name) {
  return page.evaluate((object) => {
    const rect = JSON.parse(Module.ccall("tapquest_drawn_rect", "string", ["string"], [object]));
    if (rect === null) {
      return null;
    }
    const canvas = Module.canvas;
    const box = canvas.getBoundingClientRect();
    const sx = box.width / canvas.width;
    const sy = box.height / canvas.height;
    return { x: box.left + rect.x * sx, y: box.top + rect.y * sy, width: rect.width * sx, height: rect.height * sy };
  }, name);
}

export async function centreOf(page, name) {
  const rect = await drawnRect(page, name);
  if (rect === null) {
    throw new Error(`${name} is not on the screen`);
  }
  return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
}

// A thumb's tap: down and up at one point, through the touch screen.
export async function tap(page, { x, y }) {
  await page.touchscreen.tap(x, y);
}

export async function tapObject(page, name) {
  await tap(page, await centreOf(page, name));
}

// A short drag of the thumb across `point`, as a player sweeps a coin up.
export async function swipeOver(page, { x, y }) {
  await page.touchscreen.touchStart(x - 30, y);
  for (let dx = -20; dx <= 30; dx += 10) {
    await page.touchscreen.touchMove(x + dx, y);
    await sleep(20);
  }
  await page.touchscreen.touchEnd();
}

// Saves the page's picture as the phone shows it to `path` and reads it back: the colours
// [r, g, b] at `points` (CSS pixels) and the spread of its brightness (0 for one flat colour).
export async function screenshot(page, path, points) {
  const png = await page.screenshot({ encoding: "base64" });
  writeFileSync(path, Buffer.from(png, "base64"));
  return page.evaluate(
    async (base64, at, scale) => {
      const image = new Image();
      image.src = "data:image/png;base64," + base64;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const data = context.getImageData(0, 0, image.width, image.height).data;
      const colour = (x, y) => {
        const i = 4 * (Math.round(y) * image.width + Math.round(x));
        return [data[i], data[i + 1], data[i + 2]];
      };
      let sum = 0;
      let squares = 0;
      let count = 0;
      for (let y = 0; y < image.height; y += 8) {
        for (let x = 0; x < image.width; x += 8) {
          const [r, g, b] = colour(x, y);
          const light = (0.299 * r + 0.587 * g + 0.114 * b) / 255;
          sum += light;
          squares += light * light;
          count += 1;
        }
      }
      const mean = sum / count;
      return {
        width: image.width,
        height: image.height,
        colours: at.map(({ x, y }) => colour(x * scale, y * scale)),
        spread: Math.sqrt(Math.max(0, squares / count - mean * mean)),
      };
    },
    png,
    points,
    PHONE.deviceScaleFactor,
  );
}
