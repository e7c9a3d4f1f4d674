// The content in parts: the first screen comes before the levels' files, and a level chosen
// before its part has arrived shows the waiting screen until it has, then plays, whole.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { openStartedGame, pageDir } from './browser.mjs';
import { distinctColours, decodePng } from './png.mjs';

const index = JSON.parse(readFileSync(path.join(pageDir, 'content/index.json'), 'utf8'));
const partFile = (name) => 'content/' + index.parts.find((p) => p.name === name).file;
const LEVEL_1_BUTTON = [149, 500]; // design units, y up, on the fruit selection's first page
const INTRO_SECONDS = 3.5;

describe('web: a level chosen before its files arrived', () => {
  let game;
  let firstScene;
  let release;
  before(async () => {
    // The first fruit level's part is held back until the test lets it go.
    const held = new Promise((resolve) => { release = resolve; });
    ({ game, firstScene } = await openStartedGame('scene=Level_Selection', {
      beforeLoad: async (page) => {
        await page.setRequestInterception(true);
        page.on('request', (request) => {
          if (request.url().endsWith('/' + partFile('fruit-1'))) held.then(() => request.continue());
          else request.continue();
        });
      },
    }));
  });
  after(() => game?.close());

  test('web.the_waiting_screen_stands_in_until_the_level_is_whole', async () => {
    await game.waitForGameTime(firstScene.time + INTRO_SECONDS + 0.1);
    const from = game.trace.length;
    const finger = await game.page.touchscreen.touchStart(LEVEL_1_BUTTON[0], 768 - LEVEL_1_BUTTON[1]);
    await finger.end();
    const waiting = await game.waitForTrace((l) => l.kind === 'scene' && l.details === 'WaitingScreen', { from });
    await game.waitForGameTime(waiting.time + 1.0);
    assert.ok(!game.trace.slice(from).some((l) => l.kind === 'scene' && l.details === 'PlayArea'), 'no level without its files');
    const shot = decodePng(Buffer.from(await game.page.screenshot({ type: 'png' })));
    assert.ok(distinctColours(shot) > 50, 'the waiting screen is drawn');

    release();
    const played = await game.waitForTrace((l) => l.kind === 'scene' && l.details === 'PlayArea', { from });
    await game.waitForGameTime(played.time + 2.2);
    const since = game.trace.slice(from);
    // The level read every file it needed: a missing one would say so.
    assert.deepEqual(since.filter((l) => l.kind === 'log' && !/^(ccp\(|Lan : |-?\d|waiting: fruit-1 )/.test(l.details)), []);
    assert.ok(since.some((l) => l.kind === 'skeleton' && l.details.startsWith('Apple.json load')));
    assert.deepEqual(game.errors, []);
  });
});
