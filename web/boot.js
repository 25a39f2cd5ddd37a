// The page around the game: the loading screen, the save folder kept in IndexedDB, the sound
// started by the first touch, and the service worker that lets the game start offline.
"use strict";

// Where the save lives in the game's file system; IDBFS keeps it in IndexedDB.
const SAVE_FOLDER = "/save";
// A closed tab or a reload loses at most this much play.
const SYNC_MS = 1000;

const loading = document.getElementById("loading");
const statusLine = document.getElementById("status");
const bar = document.querySelector("#bar > div");

function fail(text) {
  loading.classList.remove("gone");
  statusLine.textContent = text;
  statusLine.classList.add("failed");
}

// The game's code is fetched and compiled from the moment this script runs, while the game's
// own script is still downloading: left to that script, both waited until it had run, some
// 30 ms later, and the compile ends only as the last bytes arrive. The game's script takes the
// compiled code (Module.instantiateWasm). A server that does not send it as WebAssembly has it
// compiled from its bytes.
const gameCode = WebAssembly.compileStreaming(fetch("game.wasm", { credentials: "same-origin" })).catch(
  async () => WebAssembly.compile(await (await fetch("game.wasm", { credentials: "same-origin" })).arrayBuffer()),
);
// The game's data package (fonts, sounds) is asked for next, as a preload its script's request
// then takes up, rather than after that script has run.
{
  const data = document.createElement("link");
  Object.assign(data, { rel: "preload", href: "game.data", as: "fetch", crossOrigin: "anonymous" });
  document.head.append(data);
}

// Copies the save folder to IndexedDB. A copy asked for while one runs is made after it, so
// the last state always gets there and two copies never overlap.
const saves = {
  running: false,
  again: false,
  sync() {
    if (!savedCopy.restored) {
      return;
    }
    if (this.running) {
      this.again = true;
      return;
    }
    this.running = true;
    FS.syncfs(false, (error) => {
      this.running = false;
      if (error) {
        console.error("Cannot keep the save in IndexedDB:", error);
      }
      if (this.again) {
        this.again = false;
        this.sync();
      }
    });
  },
};

// A page that goes away has no time for a whole sync, which first reads back what IndexedDB
// holds: the save folder's own files are written straight into IDBFS's store, in one
// transaction started before the handler returns, as IDBFS itself would store them. The next
// whole sync catches up with anything else (the backups, files removed).
function storeNow() {
  const db = IDBFS.dbs && IDBFS.dbs[SAVE_FOLDER];
  if (!db) {
    return false;
  }
  const store = db.transaction([IDBFS.DB_STORE_NAME], "readwrite").objectStore(IDBFS.DB_STORE_NAME);
  for (const name of FS.readdir(SAVE_FOLDER)) {
    const path = SAVE_FOLDER + "/" + name;
    const stat = FS.stat(path);
    if (FS.isFile(stat.mode)) {
      store.put({ timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) }, path);
    }
  }
  return true;
}

// The copy of the save folder IDBFS keeps in IndexedDB, read as soon as the game's script is
// in, while its code and data download (read once they are in, its round trips held up main
// by some 15 ms), and written into the folder once the game's memory is there (the file
// system writes through it), just before main: main waits for it only if it is not back yet.
// A copy that cannot be read back is not written over: the game then plays a fresh save that
// the page does not keep, and the one in IndexedDB stays as it was for the next visit.
const savedCopy = {
  read: null,
  whenRead: null,
  restored: false,
  // Reads every file of the folder in one transaction: [path, { timestamp, mode, contents }].
  start() {
    IDBFS.getDB(SAVE_FOLDER, (error, db) => {
      if (error || !db) {
        this.arrived({ error: error || new Error("the database did not open") });
        return;
      }
      try {
        const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readonly");
        const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        const paths = store.getAllKeys();
        const entries = store.getAll();
        transaction.oncomplete = () => this.arrived({ files: paths.result.map((path, i) => [path, entries.result[i]]) });
        transaction.onabort = () => this.arrived({ error: transaction.error || new Error("the read was aborted") });
      } catch (failed) {
        this.arrived({ error: failed });
      }
    });
  },
  arrived(read) {
    this.read = read;
    if (this.whenRead) {
      this.whenRead();
    }
  },
  // Writes the files read back into the folder, empty yet, as IDBFS's own sync would: each
  // folder before what it holds.
  restore() {
    const { error, files } = this.read;
    let failed = error;
    if (!failed) {
      files.sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
      for (const [path, entry] of files) {
        IDBFS.storeLocalEntry(path, entry, (notStored) => {
          failed ||= notStored && path + ": " + (notStored.message || notStored);
        });
      }
    }
    if (failed) {
      console.error("Cannot read the save from IndexedDB (this visit's play is not kept, the save there is left as it was):", failed);
      return;
    }
    this.restored = true;
  },
};

// The game's state is in memory until it is written: the page going away or out of sight
// sends the game to the background (which saves it) and copies the save out at once.
function pageHidden() {
  if (Module.calledRun) {
    Module.ccall("tapquest_page_visible", null, ["number"], [0]);
    if (savedCopy.restored && !storeNow()) {
      saves.sync();
    }
  }
}

function pageShown() {
  if (Module.calledRun) {
    Module.ccall("tapquest_page_visible", null, ["number"], [1]);
  }
}

document.addEventListener("visibilitychange", () => {
  document.visibilityState === "hidden" ? pageHidden() : pageShown();
});
window.addEventListener("pagehide", pageHidden);

// Browsers start sound only after a gesture: the first touch, click or key resumes SDL's
// audio context (made then, should it not be yet).
function startSound() {
  prepareSound();
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state !== "running") {
    context.resume();
  }
  if (context && context.state === "running") {
    for (const type of ["touchend", "mousedown", "keydown"]) {
      document.removeEventListener(type, startSound, true);
    }
  }
}
for (const type of ["touchend", "mousedown", "keydown"]) {
  document.addEventListener(type, startSound, true);
}

// The page's address may pick the language (?lang=ru) and, for tests, the seed of the random
// draws (?seed=7), as the desktop's command line does.
function gameArguments() {
  const chosen = ["--data-dir", SAVE_FOLDER];
  const query = new URLSearchParams(location.search);
  for (const name of ["lang", "seed"]) {
    if (query.has(name)) {
      chosen.push("--" + name, query.get(name));
    }
  }
  return chosen;
}

// The atlas pictures are decoding since the page's first script (atlas-start.js, in its head):
// `atlasPages` holds each page's name and the promise of its pixels. The game starts without
// waiting for them: each page has a marker beside its raw file (/assets/NAME.argb.pending)
// until its pixels are written there (ARGB8888), and the game takes the page in at its next
// frame, showing its first frame once it has every page.

// How many pages have been handed over (or given up), and since when the game's frames have
// been held for the rest (see Module.preMainLoop; -1 once they no longer are).
let pagesIn = 0;
let framesHeldSince = null;
// The most the game's first frames wait for the pictures, after which it steps behind the
// loading screen until they are in.
const HOLD_FRAMES_MS = 150;

// Writes each decoded page where the game reads its art, then takes its marker away; the file
// system takes the buffer as it is (canOwn), with no copy. A page that could not be had only
// loses its marker: the game draws its sprites as plain shapes and its log says which page is
// missing.
function handOverAtlas() {
  FS.mkdirTree("/assets");
  for (const { name, pixels } of atlasPages) {
    const file = "/assets/" + name.replace(/\.webp$/, ".argb");
    FS.writeFile(file + ".pending", "");
    pixels
      .then((bytes) => {
        const stream = FS.open(file, "w");
        FS.write(stream, bytes, 0, bytes.length, 0, true);
        FS.close(stream);
      })
      .catch((error) => console.error("Cannot decode the atlas: " + error.message))
      .finally(() => {
        FS.unlink(file + ".pending");
        performance.mark("atlas-handed-over:" + name);
        pagesIn += 1;
      });
  }
}

// The audio context, made by the page a moment after the game's first frame (or at the first
// touch, should that come sooner) rather than in the game's start, where it takes some 45 ms
// and more: SDL's sound, which opens at the first touch, takes up the one the page has
// (Module.SDL2.audioContext). Browsers hold it until a gesture either way. Made while the game
// downloads, it held up the start of the atlas workers, which wait on the page's main thread.
// One the browser refuses is left for SDL to try, and to say why it cannot.
const SOUND_AFTER_FIRST_FRAME_MS = 250;

function prepareSound() {
  const AudioContextType = window.AudioContext || window.webkitAudioContext;
  if (!AudioContextType || (Module.SDL2 && Module.SDL2.audioContext)) {
    return;
  }
  try {
    Module.SDL2 = Object.assign(Module.SDL2 || {}, { audioContext: new AudioContextType() });
  } catch (error) {
    console.warn("No audio context yet:", error);
  }
}

// The WebGL context, made once the game's code is compiled, while its data and its save may
// still be coming, rather than in its start, where making it takes some 20-30 ms of waiting on
// the GPU process (made earlier, as the code downloads, it held up the compile, whose bytes
// pass through the main thread). The canvas's context is made once: the one SDL's renderer
// asks for later is this one. It is made at the size SDL's window gives the canvas (its CSS
// size in device pixels; src/app/web/WebGlLibrary.js keeps SDL from setting it again, which
// would make its drawing buffer anew), with the attributes SDL asks for. Those follow from
// SDL's OpenGL attributes (here its defaults: a depth buffer, no alpha, stencil or
// multisampling); should SDL ask for others, it would draw with these, so that is an error.
const CONTEXT_ATTRIBUTES = { alpha: false, depth: true, stencil: false, antialias: false };

function makeContextEarly() {
  const canvas = Module.canvas;
  const { width, height } = canvas.getBoundingClientRect();
  canvas.width = Math.trunc(width * devicePixelRatio);
  canvas.height = Math.trunc(height * devicePixelRatio);
  const context = canvas.getContext("webgl", CONTEXT_ATTRIBUTES);
  if (!context) {
    // Left for SDL to try, and to say why it cannot.
    return;
  }
  performance.mark("webgl-context-made");
  const made = context.getContextAttributes();
  const getContext = canvas.getContext;
  canvas.getContext = function (type, wanted) {
    const differ = Object.keys(wanted || {}).filter((name) => name in made && made[name] !== wanted[name]);
    if (type === "webgl" && differ.length > 0) {
      console.error(
        "The page's WebGL context has other attributes than those asked for: " +
          differ.map((name) => name + " " + made[name] + ", asked " + wanted[name]).join("; "),
      );
    }
    return getContext.call(this, type, wanted);
  };
}

var Module = {
  canvas: document.getElementById("canvas"),
  arguments: gameArguments(),
  // The game reads its sounds as files through SDL: the browser need not decode the preloaded
  // copies first (which holds the start until each sound could play through).
  noAudioDecoding: true,
  noImageDecoding: true,
  instantiateWasm(imports, receive) {
    gameCode
      .then((code) => {
        // The main thread is free now the code is in, until the data and the save are.
        makeContextEarly();
        return WebAssembly.instantiate(code, imports).then((instance) => receive(instance, code));
      })
      .catch((error) => fail("The game could not start: " + error.message));
    return {};
  },
  preInit() {
    FS.mkdir(SAVE_FOLDER);
    FS.mount(IDBFS, {}, SAVE_FOLDER);
    savedCopy.start();
  },
  preRun: [
    () => {
      // Everything has downloaded. With a status hook the runtime would start main from a
      // timer rather than at once.
      delete Module.setStatus;
    },
    handOverAtlas,
    () => {
      // The game speaks the phone's language, as it follows the desktop's locale.
      ENV.LANG = (navigator.language || "en").replace("-", "_");
      // The game opens its save only once the copy kept in IndexedDB is back.
      if (savedCopy.read) {
        savedCopy.restore();
      } else {
        addRunDependency("save-folder");
        savedCopy.whenRead = () => {
          savedCopy.restore();
          removeRunDependency("save-folder");
        };
      }
    },
  ],
  // Called before each of the game's frames; false skips the frame. A frame the game steps
  // behind the loading screen while its pictures are still coming keeps the page's main thread
  // from taking in pictures already decoded until it is over (the browser runs its frame
  // callback first once main returns), and the first frame with them then comes a frame later:
  // so the first frames are held for the pictures, for a moment.
  preMainLoop() {
    if (pagesIn === atlasPages.length || framesHeldSince === -1) {
      return true;
    }
    framesHeldSince ??= performance.now();
    if (performance.now() - framesHeldSince < HOLD_FRAMES_MS) {
      return false;
    }
    framesHeldSince = -1;
    return true;
  },
  // The data's download, as it goes.
  setStatus(text) {
    const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (progress) {
      bar.style.width = (100 * Number(progress[1])) / Number(progress[2]) + "%";
    }
  },
  onRuntimeInitialized() {
    // The game's main starts next: what follows is the game's own start-up.
    performance.mark("runtime-initialized");
    setInterval(() => saves.sync(), SYNC_MS);
  },
  // main has made the game and left it to the page's frames, which take the atlas in.
  postRun: [() => performance.mark("main-returned")],
  onFirstFrame() {
    performance.mark("first-frame");
    loading.classList.add("gone");
    bar.style.width = "100%";
    keepOfflineCopy();
    setTimeout(prepareSound, SOUND_AFTER_FIRST_FRAME_MS);
  },
  onExit(code) {
    fail("The game stopped (exit code " + code + ").");
  },
  onAbort(what) {
    fail("The game stopped: " + what);
  },
  print(text) {
    console.log(text);
  },
  printErr(text) {
    console.warn(text);
  },
};

window.addEventListener("error", (event) => {
  if (!Module.calledRun) {
    fail("The game could not start: " + event.message);
  }
});

// The offline copy is made once the game is on screen: its worker downloads every file again
// and compiles the game's script, which would take the network and the processor from the
// game's own start.
function keepOfflineCopy() {
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").catch((error) => {
      console.warn("No offline copy:", error);
    });
  }
}
