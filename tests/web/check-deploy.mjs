// Checks a deployed copy of the page against the build: every file the service worker lists is
// there with the same bytes and the type browsers insist on, code and content come compressed to
// a browser that accepts it, and the files that name a build are not cached without asking.
// One line per problem; the exit status is 1 when there is one (docs/web.md).
//
//   node tests/web/check-deploy.mjs https://games.example.org/zanthorel/ [--page build-web/game/page]
import { createHash } from 'node:crypto';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { TYPES } from './serve.mjs';

// The files a browser must fetch afresh to see a new build.
const REVALIDATED = ['./', 'sw.js', 'content/index.json'];

const sha = (bytes) => createHash('sha256').update(bytes).digest('hex');

function workerFiles(text) {
  const m = /const FILES = (\[.*\]);/.exec(text);
  return m ? JSON.parse(m[1]) : null;
}

// The problems found with the copy at `base` (ending in '/'), compared with the build in `pageDir`.
export async function checkDeployment(base, pageDir) {
  const problems = [];
  const get = async (name) => {
    try {
      return await fetch(new URL(name, base), { headers: { 'Accept-Encoding': 'br, gzip' } });
    } catch (error) {
      problems.push(`${name}: cannot be fetched (${error.cause?.code ?? error.cause?.message ?? error.message})`);
      return null;
    }
  };
  const worker = await get('sw.js');
  if (!worker) return problems;
  const listed = worker.ok ? workerFiles(await worker.text()) : null;
  if (!listed) return [...problems, `sw.js: ${worker.ok ? 'lists no files' : 'answers ' + worker.status}`];
  const local = workerFiles(readFileSync(path.join(pageDir, 'sw.js'), 'utf8'));
  if (JSON.stringify(local) !== JSON.stringify(listed)) problems.push('sw.js: not the one of this build');

  for (const [name, recorded] of [['sw.js', null], ...listed]) {
    const response = await get(name);
    if (!response) continue;
    if (!response.ok) {
      problems.push(`${name}: answers ${response.status}`);
      continue;
    }
    const file = name === './' ? 'index.html' : name;
    const bytes = Buffer.from(await response.arrayBuffer());
    const built = sha(readFileSync(path.join(pageDir, file)));
    if (sha(bytes) !== built) problems.push(`${name}: not the same bytes as the build's`);
    else if (recorded && recorded !== built) problems.push(`${name}: sw.js records another SHA-256 for it`);
    const type = TYPES[path.extname(file)];
    const sent = response.headers.get('content-type') ?? '';
    if (type && sent.split(';')[0].trim() !== type.split(';')[0]) problems.push(`${name}: sent as "${sent}", not ${type.split(';')[0]}`);
    const compressed = existsSync(path.join(pageDir, file + '.br')) || existsSync(path.join(pageDir, file + '.gz'));
    if (compressed && !response.headers.get('content-encoding')) problems.push(`${name}: sent uncompressed`);
    if (REVALIDATED.includes(name) && !/no-cache|max-age=0/.test(response.headers.get('cache-control') ?? ''))
      problems.push(`${name}: may be kept without asking (Cache-Control "${response.headers.get('cache-control') ?? ''}")`);
  }
  return problems;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const at = args.indexOf('--page');
  const pageDir = at >= 0 ? args.splice(at, 2)[1] : path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build-web/game/page');
  if (args.length !== 1) {
    console.error('usage: check-deploy.mjs URL [--page DIR]');
    process.exit(2);
  }
  const base = args[0].endsWith('/') ? args[0] : args[0] + '/';
  const problems = await checkDeployment(base, pageDir);
  for (const problem of problems) console.log(problem);
  console.log(problems.length ? `${problems.length} problems` : 'the deployed copy is this build, served as it should be');
  process.exit(problems.length ? 1 : 0);
}
