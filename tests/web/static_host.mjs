// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A static web host for a folder, on 127.0.0.1 and a free port, as a plain
// web host serves the page: for the tests that need http (the service
// worker, installing) and for the benchmarks. Node's own modules only.
import { createServer } from "node:http";
import { gzipSync } from "node:zlib";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".wasm": "application/wasm",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
};

// headers: what the host adds to every answer, as a host that lets browsers
// keep files for a day would ({ "cache-control": "max-age=86400", ... });
// compress: whether texts go compressed, as common hosts send them, or as
// they are, as a plain static server sends them.
export async function serve(root, headers = {}, { compress = true } = {}) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = normalize(join(root, path.endsWith("/") ? `${path}index.html` : path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      let body = await readFile(file);
      const type = types[extname(file)] ?? "application/octet-stream";
      // Texts compressed, as every common host sends them to a browser that
      // takes them so.
      const compressed =
        compress && /text|javascript|svg|json/.test(type) && /\bgzip\b/.test(request.headers["accept-encoding"]);
      if (compressed) body = gzipSync(body);
      response.writeHead(200, {
        "content-type": type,
        ...(compressed ? { "content-encoding": "gzip", vary: "accept-encoding" } : {}),
        ...headers,
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  const close = () =>
    new Promise((done) => {
      server.close(done);
      server.closeAllConnections(); // the browser keeps its connections open
    });
  return { url: `http://127.0.0.1:${server.address().port}`, close };
}
