// What a careless link and a child pressing back do to the page: a known page argument with a
// bad value is left out with a warning and the game starts as without it, and no number of back
// presses leaves the page.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { openStartedGame } from './browser.mjs';

describe('web: a link with bad values, then back presses without a touch', () => {
  let game;
  let firstScene;
  before(async () => ({ game, firstScene } = await openStartedGame('scene=PlayArea&level=0&seed=abc&until=nan&utm_source=x')));
  after(() => game?.close());

  test('web.bad_page_arguments_are_left_out_with_a_warning', async () => {
    // level=0 left out: the play screen opens on its usual level; until=nan left out: the game
    // runs on past any time it could have meant.
    assert.equal(firstScene.details, 'PlayArea');
    for (const [name, value] of [['level', '0'], ['seed', 'abc'], ['until', 'nan']])
      assert.ok(game.warnings.some((w) => w.includes(`page argument left out: --${name}: bad value '${value}'`)),
        `a warning names ${name}=${value}; warnings: ${game.warnings.join(' | ')}`);
    await game.waitForGameTime(firstScene.time + 1.0);
    assert.deepEqual(game.errors, []);
  });

  test('web.back_presses_in_a_row_never_leave_the_page', async () => {
    // Two back steps with no touch before or between them: each is the game's back key, from
    // the play screen to the level selection, from there to the category screen.
    for (const next of ['Level_Selection', 'Level_Category']) {
      const from = game.trace.length;
      await game.page.evaluate(() => history.back());
      const scene = await game.waitForTrace((l) => l.kind === 'scene' && l.details === next, { from });
      // The back key leads on through a fade, during which it is not taken again.
      await game.waitForGameTime(scene.time + 1.2);
    }
    assert.match(await game.page.url(), /scene=PlayArea/);
    assert.ok(await game.page.evaluate(() => typeof Module._zanthorel_game_time === 'function'));
  });
});
