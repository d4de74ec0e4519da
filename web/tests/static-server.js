// SPDX-License-Identifier: MIT
// A plain static server for the page tests: one folder, on 127.0.0.1 only,
// on a port the system picks, so parallel runs never collide and nothing
// outside this machine can reach it.

import { createServer } from 'node:http';
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import path from 'node:path';

// The types a browser insists on: modules need a JavaScript type, and
// WebAssembly compiles while it streams in only when served as such.
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.gif': 'image/gif',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
};

// The file under `root` that a request's path names, or null when the path
// would leave the folder.
function fileOf(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  const file = path.join(root, path.normalize(decoded));
  return file === root || file.startsWith(root + path.sep) ? file : null;
}

// Serves `folder` on `port` (0: any free one); resolves to {origin, port,
// close(), requests} once listening. `requests` lists every path asked for,
// in order.
export function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const requests = [];
  const server = createServer(async (request, response) => {
    const urlPath = new URL(request.url, 'http://127.0.0.1').pathname;
    requests.push(urlPath);
    let file = fileOf(root, urlPath);
    try {
      if (file && (await stat(file)).isDirectory()) file = path.join(file, 'index.html');
      const info = file && (await stat(file));
      if (!info?.isFile()) throw new Error('not a file');
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
        'Content-Length': info.size,
        // Every run sees the files of the build it tests.
        'Cache-Control': 'no-cache',
      });
      if (request.method === 'HEAD') response.end();
      else createReadStream(file).pipe(response);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
      response.end('not found\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const chosen = server.address().port;
      resolve({
        origin: `http://127.0.0.1:${chosen}`,
        port: chosen,
        requests,
        close: () => new Promise((done) => {
          server.closeAllConnections?.();
          server.close(() => done());
        }),
      });
    });
  });
}
