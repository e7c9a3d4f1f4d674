// The page as an installed app: Chromium finds nothing missing for installing it, and after the
// first visit a second one starts and plays with the page's server gone.
import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { openStartedGame, pageDir, startGame } from './browser.mjs';

// Waits until the page's service worker is active, which it is once it has kept every file of
// the build; fails after a while when there is none.
function workerReady(page) {
  return page.evaluate(() => Promise.race([
    navigator.serviceWorker.ready.then(() => true),
    new Promise((resolve) => setTimeout(() => resolve(false), 30000)),
  ])).then((ready) => assert.ok(ready, 'a service worker is active'));
}

describe('web: installable, and offline after one visit', () => {
  let game;
  before(async () => ({ game } = await openStartedGame('scene=PlayArea&level=1&seed=1')));
  after(() => game?.close());

  test('web.the_page_is_installable', async () => {
    await workerReady(game.page);
    const cdp = await game.page.createCDPSession();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
  });

  test('web.a_second_visit_plays_without_the_network', async () => {
    await workerReady(game.page);
    game.goOffline();
    // A level other than the first visit's, and the last of its category.
    for (const [query, scene] of [['scene=PlayArea_Vegetables&level=39&seed=1', 'PlayArea_Vegetables'], ['', 'MainScreen']]) {
      const from = game.trace.length;
      await startGame(game, game.urlWith(query));
      const started = await game.waitForScene({ from });
      assert.equal(started.details, scene);
      await game.waitForGameTime(started.time + 2.2);
      const since = game.trace.slice(from);
      assert.deepEqual(since.filter((l) => l.kind === 'log' && !/^(ccp\(|Lan : |waiting: )/.test(l.details)), [], query);
    }
    assert.deepEqual(game.errors, []);
  });
});

describe('web: a page whose files are of two builds', () => {
  test('web.the_worker_keeps_no_set_that_mixes_two_builds', async (t) => {
    // As if a new build's icon had been deployed while the first visit's worker fetched its set.
    const copy = mkdtempSync(path.join(tmpdir(), 'zanthorel-mixed-'));
    t.after(() => rmSync(copy, { recursive: true, force: true }));
    cpSync(pageDir, copy, { recursive: true });
    appendFileSync(path.join(copy, 'icons/zanthorel-icon-128.png'), 'of another build');
    const { game } = await openStartedGame('scene=PlayArea&level=1&seed=1', { root: copy });
    t.after(() => game.close());
    // The worker is registered once the page has all its content; its install then fails.
    const outcome = await game.page.evaluate(() => new Promise((resolve) => {
      const settle = (worker) => {
        if (!worker) return resolve('no worker');
        const check = () => {
          if (worker.state === 'redundant' || worker.state === 'activated') resolve(worker.state);
        };
        worker.addEventListener('statechange', check);
        check();
      };
      const look = async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        if (!registration) return setTimeout(look, 100);
        settle(registration.installing || registration.waiting || registration.active);
      };
      look();
      setTimeout(() => resolve('undecided'), 30000);
    }));
    assert.equal(outcome, 'redundant');
    assert.deepEqual(await game.page.evaluate(() => caches.keys()), []);
    assert.deepEqual(game.errors, []);
  });
});
