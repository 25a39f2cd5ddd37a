// Serves the built game on localhost: node web/serve.mjs [FOLDER] [PORT]
// Static files with the types the browser insists on (application/wasm for streaming
// compilation, the manifest's own type); the service worker and the page are never cached
// by the browser's HTTP cache, so a new build is seen at the next load.
import { createReadStream, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, resolve, sep } from "node:path";

const root = resolve(process.argv[2] || "build/web");
const port = Number(process.argv[3] || process.env.PORT || 8080);

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".webp": "image/webp",
  ".svg": "image/svg+xml",
  ".ico": "image/x-icon",
};
const NOT_CACHED = new Set(["/", "/index.html", "/sw.js", "/boot.js", "/manifest.webmanifest"]);

const server = createServer((request, response) => {
  const url = new URL(request.url, "http://localhost");
  let path;
  try {
    path = decodeURIComponent(url.pathname);
  } catch {
    response.writeHead(400).end("bad path\n");
    return;
  }
  const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
  if (file !== root && !file.startsWith(root + sep)) {
    response.writeHead(403).end("outside the served folder\n");
    return;
  }
  let size;
  try {
    const found = statSync(file);
    if (!found.isFile()) {
      throw new Error("not a file");
    }
    size = found.size;
  } catch {
    response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
    return;
  }
  response.writeHead(200, {
    "Content-Type": TYPES[extname(file)] || "application/octet-stream",
    "Content-Length": size,
    "Cache-Control": NOT_CACHED.has(path) ? "no-cache" : "max-age=0, must-revalidate",
    "X-Content-Type-Options": "nosniff",
  });
  if (request.method === "HEAD") {
    response.end();
    return;
  }
  createReadStream(file).pipe(response);
});

server.on("error", (error) => {
  console.error(`Cannot serve on port ${port}: ${error.message}`);
  process.exit(1);
});
server.listen(port, "127.0.0.1", () => {
  console.log(`Serving ${root} at http://localhost:${server.address().port}/`);
});
