// Keeps the whole game in a cache of its own, so it starts and plays with no network. The
// build writes the version (a hash of the files) and the file list below; a new build is a
// new cache, which replaces the old one once it is complete.
"use strict";

const VERSION = "@VERSION@";
const FILES = "@FILES@".split(" ");
const CACHE = "tapquest-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith("tapquest-") && name !== CACHE)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// The cached copy first, from this build's cache only; what it lacks comes from the network.
// A page opened at a folder's address is the cached index.html.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache
        .match(request, { ignoreSearch: true })
        .then(
          async (found) =>
            found ||
            (request.mode === "navigate" && (await cache.match("index.html"))) ||
            fetch(request),
        ),
    ),
  );
});
