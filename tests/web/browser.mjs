// Shared by the browser test and the measurement: serves the built page, starts Debian's
// Chromium headless through puppeteer-core, and collects the game's console trace.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { startServer } from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repoRoot = path.resolve(here, '../..');
export const pageDir = process.env.ZANTHOREL_WEB_PAGE ?? path.join(repoRoot, 'build-web/game/page');
export const shotsDir = process.env.ZANTHOREL_WEB_SHOTS ?? path.join(repoRoot, 'build-web/shots');

// The browser on PATH (or $CHROMIUM): users' browsers are not always where Debian puts them.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('chromium not found on PATH (scripts/setup installs it); or set CHROMIUM');
}

// A trace line as the headless runner writes it: "<t> <kind> <details>".
export function parseTraceLine(text) {
  const m = /^(\d+\.\d{3}) (\S+)(?: (.*))?$/.exec(text);
  return m ? { time: Number(m[1]), kind: m[2], details: m[3] ?? '' } : null;
}

// One page of the game in a fresh headless Chromium, with its trace as it arrives.
// `root`: the folder served as the page, the build's own by default.
export async function openGame(query, { root = pageDir } = {}) {
  const server = await startServer({ root, host: '127.0.0.1', port: 0 });
  const profile = mkdtempSync(path.join(tmpdir(), 'zanthorel-chromium-'));
  const args = [
    '--disable-gpu', '--enable-unsafe-swiftshader',
    // This machine's network is closed: no background traffic, updates or sync.
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run',
  ];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    userDataDir: profile,
    args,
    defaultViewport: { width: 1024, height: 768, hasTouch: true, isMobile: true, isLandscape: true },
  });
  const page = await browser.newPage();
  const trace = [];
  const waiters = new Set();
  const errors = [];
  const warnings = [];
  page.on('console', (message) => {
    if (message.type() === 'warn') warnings.push(message.text());
    const line = message.type() === 'log' ? parseTraceLine(message.text()) : null;
    if (!line) return;
    trace.push(line);
    for (const waiter of waiters) waiter();
  });
  page.on('pageerror', (error) => errors.push(error.message));

  const { port } = server.address();
  const game = {
    browser, page, server, trace, errors, warnings,
    url: `http://127.0.0.1:${port}/${query ? '?' + query : ''}`,
    // The page's address with other arguments.
    urlWith(otherQuery) {
      return `http://127.0.0.1:${port}/${otherQuery ? '?' + otherQuery : ''}`;
    },
    // Takes the page's server away, as a phone without network sees it.
    goOffline() {
      server.close();
      server.closeAllConnections();
    },
    // Resolves with the first trace line (from index `from` on) that fits.
    waitForTrace(test, { from = 0, timeout = 30000 } = {}) {
      return new Promise((resolve, reject) => {
        const check = () => {
          const found = trace.slice(from).find(test);
          if (!found) return false;
          waiters.delete(check);
          clearTimeout(timer);
          resolve(found);
          return true;
        };
        const timer = setTimeout(() => {
          waiters.delete(check);
          reject(new Error(`no such trace line within ${timeout} ms; trace so far:\n` +
            trace.map((l) => `${l.time.toFixed(3)} ${l.kind} ${l.details}`).join('\n')));
        }, timeout);
        waiters.add(check);
        check();
      });
    },
    // The next screen (from trace index `from` on), past the waiting screen that stands in for a
    // level whose files are still on their way.
    waitForScene({ from = 0, timeout = 30000 } = {}) {
      return game.waitForTrace((l) => l.kind === 'scene' && l.details !== 'WaitingScreen', { from, timeout });
    },
    // Waits until the game's clock (the trace's time) has reached `seconds`.
    waitForGameTime(seconds, timeout = 30000) {
      return page.waitForFunction((t) => Module._zanthorel_game_time() >= t, { polling: 'raf', timeout }, seconds);
    },
    gameTime() {
      return page.evaluate(() => Module._zanthorel_game_time());
    },
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
  return game;
}

// Loads the page and waits for its first frame; returns the time from navigation to it in ms.
export async function startGame(game, url = game.url) {
  await game.page.goto(url, { waitUntil: 'load' });
  await game.page.waitForFunction(() => window.zanthorelFirstFrameMs !== undefined, { timeout: 60000 });
  return game.page.evaluate(() => window.zanthorelFirstFrameMs);
}

// Opens the page with `query`, waits for its first frame and for its first screen.
// A page that never starts closes its browser, so that the test fails instead of waiting on it.
// `beforeLoad(page)` can prepare the page before the game's files load; `root` is as for openGame.
export async function openStartedGame(query, { beforeLoad, root } = {}) {
  const game = await openGame(query, { root });
  try {
    if (beforeLoad) await beforeLoad(game.page);
    const firstFrameMs = await startGame(game);
    const firstScene = await game.waitForScene();
    return { game, firstFrameMs, firstScene };
  } catch (error) {
    await game.close();
    throw error;
  }
}
