// Finishes the built page for a web server: the app's manifest and icons beside it, the service
// worker with this build's version and file list, and each compressible file also as .br and
// .gz for servers that send the compressed copy (see docs/web.md).
//
//   node host/web/finish_page.mjs <page-dir> <content-dir>
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const here = path.dirname(fileURLToPath(import.meta.url));
const [pageDir, contentDir] = process.argv.slice(2);
if (!pageDir || !contentDir) {
  console.error('usage: finish_page.mjs <page-dir> <content-dir>');
  process.exit(2);
}

// Text and code shrink, and so do the content parts a little (their font and skeleton files);
// pictures and sounds are compressed already. The parts are most of the bytes: brotli's top
// quality would take minutes on them for a few per cent.
const COMPRESSIBLE = { '.html': 11, '.js': 11, '.wasm': 11, '.webmanifest': 11, '.json': 11, '.bin': 9 };

const manifest = JSON.parse(readFileSync(path.join(here, 'manifest.webmanifest'), 'utf8'));
mkdirSync(path.join(pageDir, 'icons'), { recursive: true });
for (const icon of manifest.icons) copyFileSync(path.join(contentDir, path.basename(icon.src)), path.join(pageDir, icon.src));
copyFileSync(path.join(here, 'manifest.webmanifest'), path.join(pageDir, 'manifest.webmanifest'));

// Every file the page is made of, as the page names them (compressed copies are the same files).
function pageFiles(dir, prefix = '') {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const name = prefix + entry.name;
    if (entry.isDirectory()) return pageFiles(path.join(dir, entry.name), name + '/');
    return /\.(br|gz)$/.test(name) || name === 'sw.js' ? [] : [name];
  }).sort();
}
const files = pageFiles(pageDir);
const sha256 = (file) => createHash('sha256').update(readFileSync(path.join(pageDir, file))).digest('hex');
const hash = createHash('sha256');
for (const file of files) hash.update(file).update(readFileSync(path.join(pageDir, file)));
const version = hash.digest('hex').slice(0, 16);
// The page itself is kept as './', the address it is opened by.
const kept = files.map((file) => [file === 'index.html' ? './' : file, sha256(file)]);
const worker = readFileSync(path.join(here, 'service_worker.js'), 'utf8')
  .replace('@VERSION@', version)
  .replace('@FILES@', JSON.stringify(kept));
writeFileSync(path.join(pageDir, 'sw.js'), worker);

for (const file of [...files, 'sw.js']) {
  const full = path.join(pageDir, file);
  for (const old of [full + '.br', full + '.gz']) rmSync(old, { force: true });
  const quality = COMPRESSIBLE[path.extname(file)];
  if (!quality) continue;
  const bytes = readFileSync(full);
  writeFileSync(full + '.br', brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: quality, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }));
  writeFileSync(full + '.gz', gzipSync(bytes, { level: 9 }));
}
console.log(`page finished: build ${version}, ${files.length} files`);
