// A small static file server for the browser build: the page, its script, its WebAssembly and
// its packed content, with the types browsers insist on, and the build's compressed copy of a
// file (name.br, name.gz) to a browser that accepts it. Used by scripts/web and by the test.
//
//   node tests/web/serve.mjs --root build-web/game/page --host 127.0.0.1 --port 8080
import { createServer } from 'node:http';
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// The compressed copies the build writes, best first.
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

// The encodings an Accept-Encoding header allows ("gzip, deflate, br;q=0.5"; q=0 refuses one).
export function acceptedEncodings(header = '') {
  const accepted = new Set();
  for (const part of header.split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => /^\s*q=([\d.]+)\s*$/.exec(p)).find(Boolean);
    if (name.trim() && !(q && Number(q[1]) === 0)) accepted.add(name.trim());
  }
  return accepted;
}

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
    // is seen at once, an unchanged file is not sent again (the service worker keeps the page
    // for offline play on top of this).
    // The tag tells apart two versions of a file made within the same second, which the
    // modification date alone (whole seconds) does not.
    const lastModified = info.mtime.toUTCString();
    const tag = `"${info.size.toString(16)}-${Math.round(info.mtimeMs * 1000).toString(16)}"`;
    const headers = { 'Last-Modified': lastModified, ETag: tag, 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding' };
    const asked = request.headers['if-none-match'];
    if (asked !== undefined ? asked === tag : request.headers['if-modified-since'] === lastModified) {
      response.writeHead(304, headers).end();
      return;
    }
    let sent = file;
    let size = info.size;
    const accepted = acceptedEncodings(request.headers['accept-encoding']);
    for (const [encoding, suffix] of ENCODINGS) {
      if (!accepted.has(encoding)) continue;
      const copy = await stat(file + suffix).catch(() => null);
      if (!copy?.isFile()) continue;
      sent = file + suffix;
      size = copy.size;
      headers['Content-Encoding'] = encoding;
      break;
    }
    response.writeHead(200, {
      ...headers,
      'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
      'Content-Length': size,
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(sent).pipe(response);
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
