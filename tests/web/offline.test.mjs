// The page as an installed app: Chromium finds nothing missing for installing it, and after the
// first visit a second one starts and plays with the page's server gone.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { openStartedGame, startGame } from './browser.mjs';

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
