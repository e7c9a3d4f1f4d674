// The page's file server: right types for the browser, nothing outside its folder.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { request } from 'node:http';
import { brotliCompressSync, brotliDecompressSync, gunzipSync, gzipSync } from 'node:zlib';
import { acceptedEncodings, resolveRequest, startServer } from './serve.mjs';

const SCRIPT = 'console.log("zanthorel");\n'.repeat(200);

// A request as a browser makes it, without fetch's own decoding: status, headers and raw body.
function get(url, headers) {
  return new Promise((resolve, reject) => {
    request(url, { headers }, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject).end();
  });
}

describe('web: the page server', () => {
  let root;
  let server;
  let base;
  before(async () => {
    const parent = mkdtempSync(path.join(tmpdir(), 'zanthorel-serve-'));
    root = path.join(parent, 'page');
    mkdirSync(root);
    writeFileSync(path.join(root, 'index.html'), '<!doctype html>');
    writeFileSync(path.join(root, 'index.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d]));
    writeFileSync(path.join(parent, 'secret.txt'), 'outside the page');
    writeFileSync(path.join(root, 'index.js'), SCRIPT);
    writeFileSync(path.join(root, 'index.js.br'), brotliCompressSync(SCRIPT));
    writeFileSync(path.join(root, 'index.js.gz'), gzipSync(SCRIPT));
    server = await startServer({ root, host: '127.0.0.1', port: 0 });
    base = `http://127.0.0.1:${server.address().port}`;
  });
  after(() => {
    server?.close();
    rmSync(path.dirname(root), { recursive: true, force: true });
  });

  test('web.serve_keeps_requests_inside_the_page_folder', () => {
    const cases = [
      ['/', path.join(root, 'index.html')],
      ['/index.wasm?v=2', path.join(root, 'index.wasm')],
      ['/../secret.txt', path.join(root, 'secret.txt')], // the URL itself drops the '..'
      ['/..%2fsecret.txt', null],
      ['/%2e%2e%2f%2e%2e%2fetc%2fpasswd', null],
      ['/%E0%A4%A', null], // not decodable
    ];
    for (const [url, expected] of cases) assert.equal(resolveRequest(root, url), expected, url);
  });

  test('web.serve_answers_with_the_types_browsers_need', async () => {
    const cases = [
      ['/', 200, 'text/html; charset=utf-8'],
      ['/index.wasm', 200, 'application/wasm'],
      ['/index.data', 404, 'text/plain'],
      ['/..%2fsecret.txt', 404, 'text/plain'],
    ];
    for (const [url, status, type] of cases) {
      const response = await fetch(base + url);
      assert.equal(response.status, status, url);
      assert.equal(response.headers.get('content-type'), type, url);
      await response.arrayBuffer();
    }
  });

  test('web.serve_sends_an_unchanged_file_only_once', async () => {
    const first = await fetch(base + '/index.wasm');
    await first.arrayBuffer();
    const since = first.headers.get('last-modified');
    const again = await fetch(base + '/index.wasm', { headers: { 'If-Modified-Since': since } });
    assert.equal(again.status, 304);
    assert.equal((await again.arrayBuffer()).byteLength, 0);

    // A new version within the same second is told by its tag.
    const tag = first.headers.get('etag');
    assert.equal((await fetch(base + '/index.wasm', { headers: { 'If-None-Match': tag } })).status, 304);
    const file = path.join(root, 'index.wasm');
    writeFileSync(file, Buffer.from([0, 0x61, 0x73, 0x6e])); // the same size
    utimesSync(file, new Date(since), new Date(Date.parse(since) + 300));
    const changed = await fetch(base + '/index.wasm', { headers: { 'If-None-Match': tag, 'If-Modified-Since': since } });
    assert.equal(changed.status, 200);
    assert.deepEqual([...Buffer.from(await changed.arrayBuffer())], [0, 0x61, 0x73, 0x6e]);
  });

  test('web.serve_sends_the_compressed_copy_the_browser_accepts', async () => {
    const decode = { br: brotliDecompressSync, gzip: gunzipSync, undefined: (b) => b };
    const cases = [
      ['gzip, deflate, br', 'br'],
      ['gzip, deflate', 'gzip'],
      ['br;q=0, gzip;q=0.8', 'gzip'],
      ['identity', undefined],
      [undefined, undefined],
    ];
    for (const [accept, encoding] of cases) {
      const response = await get(base + '/index.js', accept ? { 'Accept-Encoding': accept } : {});
      assert.equal(response.status, 200, accept);
      assert.equal(response.headers['content-encoding'], encoding, accept);
      assert.equal(response.headers['vary'], 'Accept-Encoding');
      assert.equal(Number(response.headers['content-length']), response.body.length, accept);
      assert.equal(decode[encoding](response.body).toString(), SCRIPT, accept);
    }
    // A file without compressed copies goes as it is.
    const wasm = await get(base + '/index.wasm', { 'Accept-Encoding': 'br, gzip' });
    assert.equal(wasm.headers['content-encoding'], undefined);
    assert.deepEqual([...acceptedEncodings('BR ; q=0.5, gzip;q=0')], ['br']);
  });
});
