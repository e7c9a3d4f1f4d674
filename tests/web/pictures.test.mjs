// The browser's pictures are palette-reduced copies of the desktop's: every picture in the page's
// content parts is checked against the generated one it was made from, as it looks drawn (colour
// weighted by coverage, and the coverage itself), and the largest difference is bounded.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { pageDir, repoRoot } from './browser.mjs';
import { decodePng } from './png.mjs';

const contentDir = process.env.ZANTHOREL_CONTENT ?? path.join(repoRoot, 'build/content');
// The worst picture's mean absolute difference per channel, 0 to 255; measured 0.94 with
// pngquant at quality 70-90 (docs/web.md).
const MEAN_BOUND = 2;
// The largest share of a picture's channel values off by more than a sixteenth; measured 0.15 %.
const FAR_SHARE_BOUND = 0.005;

function difference(desktop, browser) {
  assert.deepEqual([browser.width, browser.height], [desktop.width, desktop.height]);
  const [p, q] = [desktop.pixels, browser.pixels];
  const [m, n] = [desktop.channels, browser.channels];
  let sum = 0;
  let far = 0;
  const count = desktop.width * desktop.height;
  for (let i = 0; i < count; ++i) {
    const alphaP = m === 4 ? p[i * m + 3] : 255;
    const alphaQ = n === 4 ? q[i * n + 3] : 255;
    let d = Math.abs(alphaP - alphaQ);
    sum += d;
    if (d > 16) ++far;
    for (let k = 0; k < 3; ++k) {
      d = Math.abs(p[i * m + k] * alphaP - q[i * n + k] * alphaQ) / 255;
      sum += d;
      if (d > 16) ++far;
    }
  }
  return { mean: sum / (count * 4), far: far / (count * 4) };
}

test('web.browser_pictures_stay_close_to_the_desktop_pictures', () => {
  const index = JSON.parse(readFileSync(path.join(pageDir, 'content/index.json'), 'utf8'));
  let worst = { mean: 0, far: 0, name: '' };
  let worstFar = { mean: 0, far: 0, name: '' };
  let pictures = 0;
  let reduced = 0;
  for (const part of index.parts) {
    const bytes = readFileSync(path.join(pageDir, 'content', part.file));
    let offset = 0;
    for (const [name, size] of part.files) {
      const shipped = bytes.subarray(offset, offset + size);
      offset += size;
      if (!name.endsWith('.png')) continue;
      const original = readFileSync(path.join(contentDir, name));
      ++pictures;
      if (original.equals(shipped)) continue;
      ++reduced;
      const d = { ...difference(decodePng(original), decodePng(shipped)), name };
      if (d.mean > worst.mean) worst = d;
      if (d.far > worstFar.far) worstFar = d;
    }
  }
  console.log(`${reduced} of ${pictures} pictures reduced; largest mean difference ${worst.mean.toFixed(2)} (${worst.name}), ` +
    `largest share far off ${(worstFar.far * 100).toFixed(2)} % (${worstFar.name})`);
  assert.ok(reduced > pictures / 2, 'most pictures are reduced');
  assert.ok(worst.mean <= MEAN_BOUND, `${worst.name}: mean difference ${worst.mean}`);
  assert.ok(worstFar.far <= FAR_SHARE_BOUND, `${worstFar.name}: ${worstFar.far} of its values far off`);
});
