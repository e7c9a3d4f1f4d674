// A small static file server for the browser build: the page, its script, its WebAssembly and
// its packed content, with the types browsers insist on. Used by scripts/web and by the test.
//
//   node tests/web/serve.mjs --root build-web/game/page --host 127.0.0.1 --port 8080
import { createServer } from 'node:http';
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

// The file under `root` that a request path names, or null when it would leave `root`.
export function resolveRequest(root, requestUrl) {
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(requestUrl, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (pathname.endsWith('/')) pathname += 'index.html';
  const file = path.resolve(root, '.' + pathname);
  const base = path.resolve(root);
  return file === base || file.startsWith(base + path.sep) ? file : null;
}

export function startServer({ root, host = '127.0.0.1', port = 0 }) {
  const server = createServer(async (request, response) => {
    const file = resolveRequest(root, request.url);
    const info = file && (await stat(file).catch(() => null));
    if (!info || !info.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    // The browser keeps the page's files and asks each time whether they changed: a new build
    // is seen at once, an unchanged 40 MiB content package is not sent again.
    const lastModified = info.mtime.toUTCString();
    if (request.headers['if-modified-since'] === lastModified) {
      response.writeHead(304, { 'Last-Modified': lastModified, 'Cache-Control': 'no-cache' }).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
      'Content-Length': info.size,
      'Last-Modified': lastModified,
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const option = (name, fallback) => {
    const at = process.argv.indexOf(name);
    return at > 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
  };
  const server = await startServer({
    root: option('--root', '.'),
    host: option('--host', '127.0.0.1'),
    port: Number(option('--port', '8080')),
  });
  const { address, port } = server.address();
  console.log(`serving ${option('--root', '.')} on http://${address}:${port}/`);
}
