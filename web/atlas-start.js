// The first script of the page, put in its head by the build (web/stamp.mjs): it starts the
// workers that decode the atlas pictures before anything else runs. A worker starts only once
// the thread that made it is free for a moment, and the page's main thread is seldom free
// from here on (the game's scripts, the compile of its code, then the game's start): made by
// web/boot.js, the workers began to fetch their pictures some 100 ms after the page opened,
// and the last page came well after the game's start; made here, the first frame comes some
// 25-50 ms sooner.
"use strict";

// The atlas pages ship as WebP pictures in atlas/ (the build writes their names here). The
// browser's own decoder reads them in workers (atlas-worker.js) while the game's script and
// data download and compile; web/boot.js hands their pixels to the game. A large page ships as
// parts (NAME.partN.webp, bands of its rows from the top), each decoded in a worker of its
// own, so that no one picture holds up the first frame.
const ATLAS_PICTURES = "@ATLAS_PAGES@".split(" ").filter((name) => name.endsWith(".webp"));
const PART = /\.part(\d+)\.webp$/;

// A page's pixels: each part decoded in a worker of its own, the later parts' workers sending
// theirs to the first part's, which joins them into one picture (their rows one after the
// other) and hands it over.
function decodePage(parts) {
  const workers = parts.map(() => new Worker("atlas-worker.js"));
  const channels = parts.slice(1).map(() => new MessageChannel());
  const answers = parts.map(
    (part, i) =>
      new Promise((resolve, reject) => {
        const address = "atlas/" + part;
        workers[i].onmessage = ({ data }) => {
          if (data.error) {
            reject(new Error(data.error));
          } else if (data.pixels) {
            resolve(new Uint8Array(data.pixels));
          } else {
            performance.mark("atlas-decoded:" + part, {
              startTime: data.decodedAt - performance.timeOrigin,
              detail: data.decoder,
            });
            if (i > 0) {
              resolve(null);
            }
          }
        };
        workers[i].onerror = (event) => reject(new Error(address + ": " + event.message));
        if (i === 0) {
          const partsFrom = channels.map((channel) => channel.port2);
          workers[i].postMessage({ address, partsFrom }, partsFrom);
        } else {
          const sendTo = channels[i - 1].port1;
          workers[i].postMessage({ address, sendTo }, [sendTo]);
        }
      }),
  );
  return Promise.all(answers)
    .then(([pixels]) => pixels)
    .finally(() => workers.forEach((worker) => worker.terminate()));
}

const partNumber = (picture) => Number((PART.exec(picture) || [0, 0])[1]);
const atlasPages = [...new Set(ATLAS_PICTURES.map((name) => name.replace(PART, ".webp")))].map((name) => {
  const parts = ATLAS_PICTURES.filter((picture) => picture.replace(PART, ".webp") === name);
  parts.sort((a, b) => partNumber(a) - partNumber(b));
  return { name, pixels: decodePage(parts) };
});
