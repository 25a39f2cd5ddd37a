// Where a fresh start's time goes, in headless Chromium emulating a phone: when each file
// finished downloading, the page's own marks (the runtime ready, main returned, each atlas
// picture decoded in its worker and handed over to the game) and every line the game logged,
// all on the clock of the navigation's start, up to the first frame shown. RUNS=N starts (default 3); prints each start's timeline.
//   node tests/web/timeline.mjs [BUILD_FOLDER]   (default build/web)
import { join, resolve } from "node:path";
import { ROOT, launch, phonePage, serve, sleep } from "./phone.mjs";

const folder = resolve(process.argv[2] || join(ROOT, "build", "web"));
const RUNS = Number(process.env.RUNS || 3);

// Stamps each console line with the page's clock, and the first present (the page's
// onFirstFrame hook) as a line of its own.
const STAMP_LINES = () => {
  window.__lines = [];
  for (const kind of ["log", "warn", "error"]) {
    const write = console[kind].bind(console);
    console[kind] = (...parts) => {
      window.__lines.push([performance.now(), parts.join(" ")]);
      write(...parts);
    };
  }
  let module;
  Object.defineProperty(window, "Module", {
    configurable: true,
    get: () => module,
    set(value) {
      const first = value.onFirstFrame;
      value.onFirstFrame = function () {
        window.__lines.push([performance.now(), "(first frame presented)"]);
        return first && first.apply(this, arguments);
      };
      module = value;
    },
  });
};

const server = await serve(folder);
const chromium = await launch();
try {
  for (let run = 0; run < RUNS; ++run) {
    const context = await chromium.browser.createBrowserContext();
    const page = await phonePage(context);
    await page.evaluateOnNewDocument(STAMP_LINES);
    await page.goto(server.url);
    const deadline = Date.now() + 30_000;
    while (!(await page.evaluate(() => window.__lines.some(([, text]) => text === "(first frame presented)")))) {
      if (Date.now() > deadline) throw new Error("no first frame in 30 s");
      await sleep(20);
    }
    const events = await page.evaluate(() => [
      ...performance
        .getEntriesByType("resource")
        .map((entry) => [entry.responseEnd, "downloaded " + entry.name.replace(location.origin + "/", "")]),
      ...performance.getEntriesByType("mark").map((entry) => [entry.startTime, "mark " + entry.name]),
      ...window.__lines,
    ]);
    events.sort((a, b) => a[0] - b[0]);
    console.log(`start ${run + 1}:`);
    for (const [at, what] of events) {
      console.log(`  ${at.toFixed(0).padStart(6)} ms  ${what}`);
    }
    await context.close();
  }
} finally {
  await chromium.close();
  await server.stop();
}
