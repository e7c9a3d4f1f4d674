// The deploy check: the project's own server with the build passes it; a copy with a changed file
// and a server that sends nothing compressed are told, file by file.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { pageDir } from './browser.mjs';
import { checkDeployment } from './check-deploy.mjs';
import { startServer } from './serve.mjs';

async function checkServed(root) {
  const server = await startServer({ root, host: '127.0.0.1', port: 0 });
  try {
    return await checkDeployment(`http://127.0.0.1:${server.address().port}/`, pageDir);
  } finally {
    server.close();
  }
}

test('web.the_deploy_check_passes_the_build_and_tells_each_fault', async (t) => {
  assert.deepEqual(await checkServed(pageDir), []);

  const copy = mkdtempSync(path.join(tmpdir(), 'zanthorel-deployed-'));
  t.after(() => rmSync(copy, { recursive: true, force: true }));
  // No compressed copies on this server, and one level's part changed.
  cpSync(pageDir, copy, { recursive: true, filter: (f) => !/\.(br|gz)$/.test(f) });
  writeFileSync(path.join(copy, 'content/7.bin'), 'not the part');
  const problems = await checkServed(copy);
  assert.ok(problems.includes('content/7.bin: not the same bytes as the build\'s'), problems.join('\n'));
  assert.ok(problems.includes('index.wasm: sent uncompressed'), problems.join('\n'));
  assert.ok(!problems.some((p) => p.startsWith('content/8.bin: not the same')), problems.join('\n'));
});
