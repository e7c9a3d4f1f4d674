// The settings a family expects to find again: what the game stores survives a reload through
// the browser's IndexedDB, and a broken or missing store gives the defaults, never a stuck page.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { openStartedGame } from './browser.mjs';

// Level 1's button on the fruit selection's first page (design units, y up), and when a tap
// there is taken on a visit after the first: the selection remembers its page, plays no intro
// and takes touches at once.
const LEVEL_1_BUTTON = [149, 500];
const INTRO_SECONDS = 3.5;

async function tapDesign(page, [x, y]) {
  const finger = await page.touchscreen.touchStart(x, 768 - y); // the 1024 x 768 viewport
  await finger.end();
}

// Reloads the page and waits for its first scene.
async function reload(game) {
  const from = game.trace.length;
  await game.page.reload({ waitUntil: 'load' });
  return game.waitForScene({ from });
}

describe('web: settings after a reload', () => {
  let game;
  let firstScene;
  before(async () => ({ game, firstScene } = await openStartedGame('scene=Level_Selection')));
  after(() => game?.close());

  test('web.the_remembered_page_survives_a_reload', async () => {
    // First visit: the intro runs, then level 1 is chosen, which remembers page 1.
    await game.waitForGameTime(firstScene.time + INTRO_SECONDS + 0.1);
    await tapDesign(game.page, LEVEL_1_BUTTON);
    await game.waitForTrace((l) => l.kind === 'scene' && l.details === 'PlayArea', { from: game.trace.indexOf(firstScene) + 1 });
    await game.page.waitForFunction(() => Module.zanthorelDataKept >= 1);

    // After the reload the page is remembered: no intro, and the tap is taken at once.
    const scene = await reload(game);
    assert.equal(scene.details, 'Level_Selection');
    await game.waitForGameTime(scene.time + 0.5);
    const from = game.trace.length;
    await tapDesign(game.page, LEVEL_1_BUTTON);
    const played = await game.waitForTrace((l) => l.kind === 'scene' && l.details === 'PlayArea', { from });
    assert.ok(played.time < scene.time + INTRO_SECONDS, `chosen at ${played.time}, before an intro could have ended`);
    const stored = await game.page.evaluate(() => JSON.parse(FS.readFile('/data/UserDefault.json', { encoding: 'utf8' })));
    assert.equal(stored.Fruits_Which_Page, 1);
  });

  test('web.a_broken_settings_file_gives_the_defaults', async () => {
    await game.page.evaluate(() => new Promise((resolve, reject) => {
      FS.writeFile('/data/UserDefault.json', '{"Fruits_Which_Page": 1, "level_co');
      FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
    }));
    const warned = game.warnings.length;
    const scene = await reload(game);
    assert.equal(scene.details, 'Level_Selection');
    // Read before the game's trace starts, so the line is among the console's warnings.
    assert.ok(game.warnings.slice(warned).some((w) => /settings file .* is broken/.test(w)), game.warnings.join(' | '));
    await game.waitForGameTime(scene.time + 1.0);
    assert.deepEqual(game.errors, []);
  });
});

describe('web: a browser without a usable store', () => {
  test('web.no_store_still_starts_the_game', async () => {
    // IndexedDB refused, as in some private windows: the game starts with its defaults.
    const { game, firstScene } = await openStartedGame('scene=PlayArea&level=1&seed=1', {
      beforeLoad: (page) => page.evaluateOnNewDocument(() => {
        Object.defineProperty(window, 'indexedDB', { get() { throw new Error('no store here'); } });
      }),
    });
    try {
      assert.equal(firstScene.details, 'PlayArea');
      assert.ok(game.warnings.some((w) => /no kept settings read|kept for this visit only/.test(w)), game.warnings.join(' | '));
      await game.waitForGameTime(firstScene.time + 1.0);
    } finally {
      await game.close();
    }
  });
});
