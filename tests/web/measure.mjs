// Measures the browser build for docs/performance.md, in headless Chromium on this machine:
// - the page's size on the wire (each file as the server sends it: its compressed copy where
//   the build made one), and the part the game starts with;
// - a first visit on an emulated 10 Mbit/s, 40 ms network (Chromium's network emulation): the
//   bytes transferred before the first frame and the time from navigation to it;
// - a second visit with the page's server gone: the time to the first frame from the service
//   worker's copy;
// - the time the game's work takes per browser frame on the fruit play screen (from the
//   break-apart on, with its particles), on loopback.
//
//   node tests/web/measure.mjs
import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { openGame, openStartedGame, pageDir, startGame } from './browser.mjs';

const FRAMES = 300;
const NETWORK = { offline: false, latency: 40, downloadThroughput: (10e6 / 8), uploadThroughput: (10e6 / 8) };
const MB = (bytes) => `${(bytes / 1e6).toFixed(2).padStart(6)} MB`;

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];
}

// Every file of the page with the bytes a browser that takes gzip receives for it.
function wireSizes(dir, prefix = '') {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const name = prefix + entry.name;
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) return wireSizes(full, name + '/');
    if (/\.(br|gz)$/.test(name)) return [];
    const gz = statSync(full + '.gz', { throwIfNoEntry: false });
    return [[name, (gz ?? statSync(full)).size]];
  });
}

const files = wireSizes(pageDir);
const total = files.reduce((sum, [, size]) => sum + size, 0);
const code = files.filter(([name]) => /^index\./.test(name)).reduce((sum, [, size]) => sum + size, 0);
console.log(`page on the wire      ${MB(total)} (${files.length} files; code ${MB(code).trim()})`);

// First visit on the emulated network, then a second one without the server.
{
  const game = await openGame('');
  try {
    const cdp = await game.page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', NETWORK);
    let received = 0;
    let atFirstFrame = null;
    cdp.on('Network.loadingFinished', (e) => { if (atFirstFrame === null) received += e.encodedDataLength; });
    await game.page.exposeFunction('zanthorelMeasureFirstFrame', () => { atFirstFrame = received; });
    await game.page.evaluateOnNewDocument(() => {
      const wait = setInterval(() => {
        if (window.zanthorelFirstFrameMs === undefined) return;
        clearInterval(wait);
        window.zanthorelMeasureFirstFrame();
      }, 5);
    });
    const firstFrameMs = await startGame(game);
    await game.page.waitForFunction(() => window.zanthorelFirstFrameMs !== undefined);
    while (atFirstFrame === null) await new Promise((resolve) => setTimeout(resolve, 10));
    console.log(`first visit, 10 Mbit/s 40 ms: first frame after ${MB(atFirstFrame).trim()}, ${(firstFrameMs / 1000).toFixed(2)} s after navigation`);

    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    // The worker keeps the whole page before it is active; then the server goes.
    game.goOffline();
    const offlineMs = await startGame(game, game.urlWith(''));
    console.log(`second visit, offline: first frame ${(offlineMs / 1000).toFixed(2)} s after navigation`);
  } finally {
    await game.close();
  }
}

const { game } = await openStartedGame('scene=PlayArea&level=1&seed=1');
try {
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
