// Measures the browser build for docs/performance.md: the page's size, the time from navigation
// to the first frame, and the time the game's work takes per browser frame on the fruit play
// screen (from the break-apart on, with its particles), in headless Chromium on this machine.
//
//   node tests/web/measure.mjs
import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { openStartedGame, pageDir } from './browser.mjs';

const FRAMES = 300;

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];
}

const files = readdirSync(pageDir).filter((f) => f.startsWith('index.'));
let total = 0;
for (const file of files) {
  const size = statSync(path.join(pageDir, file)).size;
  total += size;
  console.log(`${file.padEnd(12)} ${(size / 1024 / 1024).toFixed(2).padStart(7)} MiB`);
}
console.log(`${'page'.padEnd(12)} ${(total / 1024 / 1024).toFixed(2).padStart(7)} MiB`);

const { game, firstFrameMs } = await openStartedGame('scene=PlayArea&level=1&seed=1');
try {
  console.log(`first frame  ${firstFrameMs.toFixed(0)} ms after navigation`);
  await game.waitForGameTime(1.0);
  // emscripten calls these around every iteration of the main loop.
  const { work, interval } = await game.page.evaluate((frames) => new Promise((resolve) => {
    const work = [], interval = [];
    let start = 0, last = 0;
    Module.preMainLoop = () => { start = performance.now(); };
    Module.postMainLoop = () => {
      const now = performance.now();
      work.push(now - start);
      if (last) interval.push(now - last);
      last = now;
      if (work.length >= frames) {
        Module.preMainLoop = Module.postMainLoop = undefined;
        resolve({ work, interval });
      }
    };
  }), FRAMES);
  work.sort((a, b) => a - b);
  interval.sort((a, b) => a - b);
  const line = (name, v) =>
    console.log(`${name.padEnd(12)} median ${percentile(v, 50).toFixed(2)} ms, 95th ${percentile(v, 95).toFixed(2)} ms, max ${v[v.length - 1].toFixed(2)} ms`);
  line('frame work', work);
  line('frame gap', interval);
} finally {
  await game.close();
}
