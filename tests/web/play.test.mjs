// The browser build in Debian's headless Chromium, played with real touch events: the apple
// (fruit level 1) is put together by dragging each part onto its home, with a second finger
// resting on the board during one drag, and the console trace and screenshots are checked.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { openStartedGame, shotsDir } from './browser.mjs';
import { decodePng, distinctColours, meanDifference } from './png.mjs';

// Fruit level 1 in design units (1024 x 768, y up): where each part lies after the split and
// where it belongs. A dragged part rides 100 units above the finger.
const APPLE = {
  starts: [[162, 509], [711, 580], [801, 241], [222, 214], [903, 423]],
  homes: [[610, 417], [588, 258], [448, 507], [486, 332], [418, 300]],
};
const LIFT = 100;
// Once the apple is whole: the character answers a tap at its hint point and folds the settings
// panel out; its share button is the lowest of the three below the gear.
const HINT_POINT = [321, 250];
const SHARE_BUTTON = [959, 416];
const DESIGN = { width: 1024, height: 768 };
// The design area is stretched onto the whole page: in the 1024 x 768 viewport one design unit
// is one pixel.
const toPage = ([x, y], viewport = DESIGN) =>
  [(x * viewport.width) / DESIGN.width, ((DESIGN.height - y) * viewport.height) / DESIGN.height];
// The play screen's board, in page pixels: where the apple is put together.
const BOARD = { left: 312, top: 161, width: 400, height: 400 };

// The screens before the play screen: where the child taps (design units, y up) and how long
// after the screen came in (its transition, slides, intro) the tap is taken.
const PATH = [
  { scene: 'MainScreen', tap: [517.66, 273.57], after: 2.1 }, // the play button; no touch for 2 s
  { scene: 'Level_Type', tap: [266, 396], after: 0.5 }, // easy: the left one of the mode menu at (512, 384)
  { scene: 'Level_Category', tap: [270, 384], after: 0.6 }, // the fruits picture, slid in
  { scene: 'Level_Selection', tap: [149, 500], after: 3.6 }, // level 1 on page 1, after the 3.5 s first-visit intro
];

async function saveShot(page, name) {
  mkdirSync(shotsDir, { recursive: true });
  const png = await page.screenshot({ type: 'png' });
  writeFileSync(path.join(shotsDir, `${name}.png`), png);
  return decodePng(Buffer.from(png));
}

async function tap(page, point) {
  const [x, y] = toPage(point);
  const finger = await page.touchscreen.touchStart(x, y);
  await finger.end();
}

// Drags part i from its start place until it rides on its home, in small steps as a finger does.
async function dragPart(page, i, viewport = DESIGN) {
  const [fromX, fromY] = toPage(APPLE.starts[i], viewport);
  const [toX, toY] = toPage([APPLE.homes[i][0], APPLE.homes[i][1] - LIFT], viewport);
  const finger = await page.touchscreen.touchStart(fromX, fromY);
  const steps = 12;
  for (let s = 1; s <= steps; ++s)
    await finger.move(fromX + ((toX - fromX) * s) / steps, fromY + ((toY - fromY) * s) / steps);
  await finger.end();
}

// Plays the apple from the split on; the play screen must be the running scene.
async function assembleApple(game, sceneLine) {
  const { page, trace } = game;
  const from = trace.indexOf(sceneLine);
  // The parts have flown to their start places 2.0 s after the screen was built.
  await game.waitForGameTime(sceneLine.time + 2.2);
  const scattered = await saveShot(page, 'apple_scattered');

  const isSnap = (l) => l.kind === 'sound' && l.details.startsWith('fruit put.mp3');
  for (let i = 0; i < APPLE.starts.length; ++i) {
    const before = trace.length;
    if (i === 2) {
      // A second finger rests on an empty spot of the board while the third part is dragged.
      const [x, y] = toPage([512, 740]);
      const resting = await page.touchscreen.touchStart(x, y);
      await dragPart(page, i);
      await resting.end();
    } else {
      await dragPart(page, i);
    }
    await game.waitForTrace(isSnap, { from: before });
  }
  const named = await game.waitForTrace((l) => l.kind === 'sound' && l.details.startsWith('Fruits_English_1.mp3'), { from });
  await game.waitForGameTime(named.time + 1.0);
  const assembled = await saveShot(page, 'apple_assembled');
  return { from, named, scattered, assembled };
}

// A page of the game opened with `query` for the tests of one describe block, closed after them.
// Its fields (game, firstScene) are filled in before the first test runs.
function pageFor(query) {
  const opened = {};
  before(async () => Object.assign(opened, await openStartedGame(query)));
  after(() => opened.game?.close());
  return opened;
}

describe('web: the apple in headless Chromium', () => {
  const opened = pageFor('scene=PlayArea&level=1&seed=1');
  let game;
  let sceneLine;
  let nameLine;
  before(() => {
    ({ game, firstScene: sceneLine } = opened);
  });

  test('web.opens_the_screen_named_in_the_page_arguments', async () => {
    assert.equal(sceneLine.details, 'PlayArea');
    assert.ok(game.trace.some((l) => l.kind === 'music' && l.details === 'MUSIC.mp3 loop'));
    // Headless Chromium lets sound play at once; a phone's browser holds it until the first
    // touch, which the page's audio is put back into here.
    const state = await game.page.evaluate(async () => {
      await Module.SDL2.audioContext.suspend();
      return Module.SDL2.audioContext.state;
    });
    assert.equal(state, 'suspended');
  });

  test('web.touches_put_the_apple_together', async () => {
    const { from, named, scattered, assembled } = await assembleApple(game, sceneLine);
    nameLine = named;
    const since = game.trace.slice(from);
    // One snap per part: a finger counted twice (a touch and the mouse copy the browser makes
    // of it) or the resting second finger would pick, drop or snap more.
    assert.equal(since.filter((l) => l.kind === 'sound' && l.details.startsWith('fruit put.mp3')).length, 5);
    assert.equal(since.filter((l) => l.kind === 'sound' && l.details.startsWith('fruit tap.mp3')).length, 5);
    // Only touch points and the language index are logged: a file that failed to load says so.
    const unexpected = since.filter((l) => l.kind === 'log' && !/^(ccp\(|Lan : )/.test(l.details));
    assert.deepEqual(unexpected, []);
    assert.deepEqual(game.errors, []);

    // The screenshots show the game, and the board changed from the scattered parts to the apple.
    assert.ok(distinctColours(scattered) > 200, 'the scattered board is drawn');
    assert.ok(distinctColours(assembled, BOARD) > 200, 'the assembled apple is drawn');
    assert.ok(meanDifference(scattered, assembled, BOARD) > 4, 'the board changed');
  });

  test('web.the_first_touch_turns_the_sound_on', async () => {
    const state = await game.page.evaluate(() => Module.SDL2?.audioContext?.state ?? 'none');
    assert.equal(state, 'running'); // suspended since the page opened, until the touches
  });

  test('web.share_downloads_the_picture', async (t) => {
    assert.ok(nameLine, 'the apple was put together first');
    const folder = mkdtempSync(path.join(tmpdir(), 'zanthorel-download-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    const cdp = await game.browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
    const downloads = {};
    const downloaded = new Promise((resolve) => {
      cdp.on('Browser.downloadWillBegin', (e) => { downloads[e.guid] = e.suggestedFilename; });
      cdp.on('Browser.downloadProgress', (e) => { if (e.state === 'completed') resolve(downloads[e.guid]); });
    });

    // The voice gate reopens after the name; then the character takes the tap.
    await game.waitForGameTime(nameLine.time + 3.3);
    await tap(game.page, HINT_POINT);
    const tapped = await game.gameTime();
    await game.waitForGameTime(tapped + 1.2); // the panel has slid out and takes touches
    const from = game.trace.length;
    await tap(game.page, SHARE_BUTTON);
    await game.waitForTrace((l) => l.kind === 'bridge' && l.details === 'Open_Share_Sheet', { from });
    const name = await downloaded;
    assert.match(name, /^zanthorel-\d{4}-\d{2}-\d{2}-\d{6}\.png$/);
    const picture = decodePng(readFileSync(path.join(folder, name)));
    assert.ok(distinctColours(picture) > 200, 'the shared picture shows the screen');
  });

  test('web.escape_and_the_browser_back_button_are_the_back_key', async () => {
    for (const press of [() => game.page.keyboard.press('Escape'), () => game.page.evaluate(() => history.back())]) {
      const from = game.trace.length;
      await press();
      await game.waitForTrace((l) => l.kind === 'stopall', { from });
      const scene = await game.waitForTrace((l) => l.kind === 'scene', { from });
      // The back key leads on through a 1.0 s fade, during which it is not taken again.
      await game.waitForGameTime(scene.time + 1.2);
    }
    // The page itself stays.
    assert.match(await game.page.url(), /scene=PlayArea/);
  });
});

describe('web: a phone-shaped screen', () => {
  const opened = pageFor('scene=PlayArea&level=1&seed=1');

  test('web.the_picture_is_stretched_onto_a_resized_page_and_touches_follow', async () => {
    const { game, firstScene: sceneLine } = opened;
    // A wide phone at twice the pixel density, after the game has started on another size.
    const phone = { width: 900, height: 400 };
    await game.page.setViewport({ ...phone, deviceScaleFactor: 2, hasTouch: true, isMobile: true, isLandscape: true });
    // The canvas follows the page, in device pixels.
    await game.page.waitForFunction(() => Module.canvas.width === 1800 && Module.canvas.height === 800);

    await game.waitForGameTime(sceneLine.time + 2.2);
    const before = game.trace.length;
    await dragPart(game.page, 0, phone);
    await game.waitForTrace((l) => l.kind === 'sound' && l.details.startsWith('fruit put.mp3'), { from: before });
    const shot = await saveShot(game.page, 'phone_first_part');
    assert.deepEqual([shot.width, shot.height], [1800, 800]);
    assert.ok(distinctColours(shot) > 200, 'the stretched board is drawn');
  });
});

// The whole path from the home screen, as a child plays it. Runs once the home screen is the
// first scene of the page; before that the page opens straight on the play screen.
describe('web: from the home screen to the apple', () => {
  const opened = pageFor('');

  test('web.plays_the_path_from_the_home_screen', async (t) => {
    const { game, firstScene } = opened;
    if (firstScene.details !== 'MainScreen') {
      t.skip(`the page opens on ${firstScene.details}, not yet on the home screen`);
      return;
    }
    let screen = firstScene;
    for (let i = 0; i < PATH.length; ++i) {
      assert.equal(screen.details, PATH[i].scene);
      await game.waitForGameTime(screen.time + PATH[i].after);
      const from = game.trace.length;
      await tap(game.page, PATH[i].tap);
      const nextScene = i + 1 < PATH.length ? PATH[i + 1].scene : 'PlayArea';
      screen = await game.waitForTrace((l) => l.kind === 'scene' && l.details === nextScene, { from });
    }
    await assembleApple(game, screen);
  });
});
