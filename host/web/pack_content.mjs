// Packs the generated content for the page: pictures palette-reduced for the browser (pngquant,
// kept as they are where it cannot hold its quality), then every file in one of the content's
// parts (see catalogue/content_parts.h): first the part the game starts with (every file no
// level owns), then one part per level in the order a child is likely to reach it. A part is one
// file, content/<n>.bin, its files one after another; content/index.json lists the parts.
//
//   node host/web/pack_content.mjs <content-dir> <parts.json> <page-dir> <picture-cache-dir>
import { execFile } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync, copyFileSync } from 'node:fs';
import { cpus } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);
const [contentDir, partsFile, pageDir, cacheDir] = process.argv.slice(2);
if (!cacheDir) {
  console.error('usage: pack_content.mjs <content-dir> <parts.json> <page-dir> <picture-cache-dir>');
  process.exit(2);
}

// Not the game's: the review sheets are for people, the icons for the desktop and the manifest,
// the dot files are the generators' stamps.
const leftOut = (name) => name.startsWith('.') || name.startsWith('review_') || name.startsWith('zanthorel-icon-');
// pngquant's quality range (0-100): it aims at the top and keeps a picture it cannot reduce
// above the floor as it is; tests/web/pictures.test.mjs bounds the difference this gives.
const QUALITY = '70-90';
const SPEED = '4';

function stem(name) {
  const dot = name.lastIndexOf('.');
  return dot < 0 ? name : name.slice(0, dot);
}

// The browser's copy of a picture: made once per changed picture, in the cache folder.
async function browserPicture(name) {
  const source = path.join(contentDir, name);
  const copy = path.join(cacheDir, `q${QUALITY}-s${SPEED}`, name);
  const made = statSync(copy, { throwIfNoEntry: false });
  if (made && made.mtimeMs >= statSync(source).mtimeMs) return copy;
  try {
    await run('pngquant', ['--quality', QUALITY, '--speed', SPEED, '--strip', '--force', '--output', copy, '--', source]);
  } catch (error) {
    if (error.code !== 99) throw error; // 99: the quality floor cannot be held
    copyFileSync(source, copy);
  }
  return copy;
}

async function inParallel(items, work) {
  const results = new Array(items.length);
  let next = 0;
  const workers = Array.from({ length: Math.min(8, cpus().length) }, async () => {
    while (next < items.length) {
      const i = next++;
      results[i] = await work(items[i]);
    }
  });
  await Promise.all(workers);
  return results;
}

mkdirSync(path.join(cacheDir, `q${QUALITY}-s${SPEED}`), { recursive: true });
const names = readdirSync(contentDir, { withFileTypes: true }).filter((e) => e.isFile() && !leftOut(e.name)).map((e) => e.name).sort();
const paths = await inParallel(names, (name) => (name.endsWith('.png') ? browserPicture(name) : path.join(contentDir, name)));
const source = new Map(names.map((name, i) => [name, paths[i]]));

const levelParts = JSON.parse(readFileSync(partsFile, 'utf8'));
const owner = new Map();
for (const part of levelParts)
  for (const s of part.stems) {
    // A level's part must hold all of its own files: one file in two parts would be missing
    // from one of them.
    if (owner.has(s)) throw new Error(`${s} is in both ${owner.get(s)} and ${part.name}`);
    owner.set(s, part.name);
  }
const parts = [{ name: 'start', files: [] }, ...levelParts.map((p) => ({ name: p.name, files: [] }))];
const byName = new Map(parts.map((p) => [p.name, p]));
for (const name of names) byName.get(owner.get(stem(name)) ?? 'start').files.push(name);

const out = path.join(pageDir, 'content');
rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
const index = { parts: [] };
parts.forEach((part, n) => {
  const bytes = part.files.map((name) => readFileSync(source.get(name)));
  const file = `${n}.bin`;
  writeFileSync(path.join(out, file), Buffer.concat(bytes));
  index.parts.push({ name: part.name, file, files: part.files.map((name, i) => [name, bytes[i].length]) });
});
writeFileSync(path.join(out, 'index.json'), JSON.stringify(index));
const size = (part) => statSync(path.join(out, part.file)).size;
console.log(`content packed: ${parts.length} parts, the start part ${(size(index.parts[0]) / 1e6).toFixed(2)} MB, ` +
  `all ${(index.parts.reduce((sum, p) => sum + size(p), 0) / 1e6).toFixed(2)} MB`);
