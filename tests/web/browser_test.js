// The game's page in headless Chromium, played through touch only: the menu appears, sound
// starts with the first touch, a run is started through the menus and its song plays from the
// sounds the page composed, the hero walks two cells, a pinch zooms and a long press pans the
// floor, the run is saved and after a reload continues where the hero stood, a battle card is
// dragged onto a foe, the run ends, and after another reload its record is still in the
// history. The driver answers (state, where an entity lies on the page) only tell the test
// where to touch and what happened.
// The run is seeded through the page's address, so every run walks the same floor, and every
// wait is on a state the game reports (the floor lit, the hero placed, nothing moving), never
// on the time a slow machine takes.
//   node browser_test.js SITE_FOLDER
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve');

const site = path.resolve(process.argv[2] || 'build/web/site');
const shots = path.join(site, '..', 'screenshots');
// A common phone's screen (CSS pixels and pixel density): 1080 by 2400 device pixels.
const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
// The run's seed, given to the page as ?seed=N.
const seed = 24;

function check(condition, message) {
  if (!condition) {
    throw new Error(message);
  }
}

// Waits go by the page's frames (the game steps once each), never by the clock.
let gamePage = null;
const nextFrame = () =>
  gamePage.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())))
    .catch(() => {});

// Polls until the test answers something truthy; the browser plays in real time, so the limit
// only bounds a game that has stopped answering.
async function until(what, test, seconds = 120) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) {
      return value;
    }
    if (Date.now() > end) {
      throw new Error(`timed out waiting for ${what}`);
    }
    await nextFrame();
  }
}

class Game {
  constructor(page) {
    this.page = page;
  }

  // Driver command lines run in the page; one answer each.
  async ask(...commands) {
    const lines = commands.map((command) => JSON.stringify(command)).join('\n');
    return this.page.evaluate((text) => window.vellumfall.driver(text), lines);
  }

  async state() {
    const [answer] = await this.ask({ cmd: 'state' });
    return answer;
  }

  async started() {
    return this.page.evaluate(() => {
      try {
        return window.vellumfall.frames().drawn > 0;
      } catch (notYet) {
        return false;
      }
    });
  }

  async shown(entity) {
    const state = await this.state();
    return state.entities.find((e) => e.name === entity);
  }

  // Where a driver point lies on the page.
  async pagePoint(point) {
    const [at] = await this.ask({ cmd: 'locate', ...point });
    check(!at.error, `cannot locate ${JSON.stringify(point)}: ${at.error}`);
    const canvas = await this.page.$eval('#canvas', (c) => {
      const r = c.getBoundingClientRect();
      return { left: r.left, top: r.top };
    });
    return { x: canvas.left + at.x, y: canvas.top + at.y };
  }

  async touch(point) {
    const at = await this.pagePoint(point);
    await this.page.touchscreen.tap(at.x, at.y);
  }

  // Nothing slides, fades, walks or waits to happen: what is shown stays where it is.
  async idle() {
    return (await this.state()).idle;
  }

  // Waits for the entity to be shown with nothing moving, and touches it.
  async touchEntity(entity) {
    await until(`${entity} to be shown and still`, async () => {
      const state = await this.state();
      return state.idle && state.entities.some((e) => e.name === entity);
    });
    await this.touch({ entity });
  }

  // Holds a pressed finger for that long on the game's clock, which a busy machine slows.
  async hold(seconds) {
    const from = (await this.state()).time;
    await until(`${seconds} s to pass in the game`,
      async () => (await this.state()).time >= from + seconds);
  }

  // A finger pressed on one point, held, moved across in steps and lifted on the other.
  async drag(from, to) {
    const a = await this.pagePoint(from);
    const b = await this.pagePoint(to);
    const touch = this.page.touchscreen;
    await touch.touchStart(a.x, a.y);
    await this.hold(0.15);
    for (let step = 1; step <= 8; ++step) {
      await touch.touchMove(a.x + ((b.x - a.x) * step) / 8, a.y + ((b.y - a.y) * step) / 8);
      await nextFrame();
    }
    await touch.touchEnd();
  }

  // Two fingers spreading apart (or closing) around a page point, through raw touch events.
  async pinch(centre, fromApart, toApart) {
    const client = await this.page.createCDPSession();
    const fingers = (apart) => [
      { x: centre.x - apart / 2, y: centre.y, id: 1 },
      { x: centre.x + apart / 2, y: centre.y, id: 2 },
    ];
    await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(fromApart) });
    for (let step = 1; step <= 8; ++step) {
      await nextFrame();
      const apart = fromApart + ((toApart - fromApart) * step) / 8;
      await client.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(apart) });
    }
    await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await client.detach();
  }

  // A finger held still past a tap's time, then moved.
  async longPressMove(from, by) {
    const touch = this.page.touchscreen;
    await touch.touchStart(from.x, from.y);
    await this.hold(0.8);
    for (let step = 1; step <= 8; ++step) {
      await touch.touchMove(from.x + (by.x * step) / 8, from.y + (by.y * step) / 8);
      await nextFrame();
    }
    await touch.touchEnd();
  }

  async audioState() {
    return this.page.evaluate(() => {
      const sdl = window.Module.SDL2;
      return sdl && sdl.audioContext ? sdl.audioContext.state : 'none';
    });
  }

  async screenshot(name) {
    await this.page.screenshot({ path: path.join(shots, `${name}.png`) });
  }

  async scene(name) {
    await until(`the ${name} scene`, async () => (await this.state()).scene === name);
  }
}

async function openPage(browser, url, problems) {
  const page = await browser.newPage();
  gamePage = page;
  await page.setViewport(phone);
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    // The game's score requests find no server here; only the page's own files must load.
    const where = message.location()?.url || '';
    const elsewhere = where !== '' && !where.startsWith(url);
    if (message.type() === 'error' && !elsewhere) {
      problems.push(`console: ${message.text()} ${where}`);
    }
  });
  return page;
}

async function load(game, url) {
  const began = Date.now();
  await game.page.goto(url);
  await until('the first frame', () => game.started());
  const runSeed = (await game.state()).runSeed;
  check(runSeed === seed, `the page's run seed is ${runSeed}, not ${seed}`);
  const frames = await game.page.evaluate(() => window.vellumfall.frames());
  return { wallMillis: Date.now() - began, firstDrawnAtMillis: frames.firstDrawnAtMillis };
}

// The floor shown to the player: the hero stands on it lit, the loading panel has gone and
// nothing moves; null until then.
async function floorShown(game) {
  const state = await game.state();
  const floor = state.floor;
  return floor && floor.heroPlaced && floor.lit && !floor.loading.shown && !floor.walking &&
    state.idle ? floor : null;
}

// Two cells from the hero in a straight line of known floor ('.').
function cellTwoAway(floor) {
  const bound = floor.map.length / 2;
  const at = (x, y) => {
    const row = bound - 1 - y;
    const column = x + bound;
    return floor.map[row]?.[column] === '.' && floor.explored[row]?.[column] === '1';
  };
  const { x, y } = floor.hero;
  for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
    if (at(x + dx, y + dy) && at(x + 2 * dx, y + 2 * dy)) {
      return { x: x + 2 * dx, y: y + 2 * dy };
    }
  }
  throw new Error(`no straight walk of two cells from ${JSON.stringify(floor.hero)}`);
}

async function startRun(game) {
  await game.scene('NewMenu');
  await game.screenshot('1-menu');
  // Phones start sound only from a touch, and SDL resumes it on the first one; headless
  // Chromium may let it run from the start, so only the state after the touches is certain.
  const before = await game.audioState();
  check(before === 'suspended' || before === 'running', `no sound: ${before}`);
  for (const entity of ['PlayButton', 'NewGameButton', 'ClassCrusader', 'GoButton']) {
    await game.touchEntity(entity);
  }
  const after = await game.audioState();
  check(after === 'running', `sound after the first touches: ${after}`);
  await game.touchEntity('SecondAvatar');
  await game.touchEntity('StartGameButton');
  await game.scene('Floor');
  await until('the floor to be shown lit', () => floorShown(game));
  await game.screenshot('2-floor');
  // The page downloads no sounds; SDL_mixer plays the song from the files it composed.
  const { audio, speakers } = await game.state();
  check(audio.song !== '' && speakers.song === audio.song,
    `the floor's song "${audio.song}" is not playing: the speakers play "${speakers.song}"`);
  return before;
}

// The spacing of the display refreshes while the hero walks (every frame is drawn then).
async function recordRefreshes(page) {
  await page.evaluate(() => {
    window.refreshes = [];
    const note = (at) => {
      window.refreshes.push(at);
      if (window.refreshes.length < 10000) {
        requestAnimationFrame(note);
      }
    };
    requestAnimationFrame(note);
  });
}

async function refreshSpacing(page) {
  return page.evaluate(() => {
    const at = window.refreshes;
    const gaps = at.slice(1).map((t, i) => t - at[i]).sort((a, b) => a - b);
    window.refreshes = [];
    return {
      count: gaps.length,
      median: gaps[Math.floor(gaps.length / 2)] || 0,
      slowest: gaps[gaps.length - 1] || 0,
    };
  });
}

async function walkTwoCells(game) {
  const floor = await until('the floor to be shown lit', () => floorShown(game));
  const target = cellTwoAway(floor);
  await recordRefreshes(game.page);
  await game.touch({ cell: target });
  await until('the hero to walk two cells', async () => {
    const now = (await game.state()).floor;
    return now.hero.x === target.x && now.hero.y === target.y && !now.walking;
  });
  const spacing = await refreshSpacing(game.page);
  await game.screenshot('3-walked');
  return { spacing, hero: target };
}

async function dataStored(game) {
  await until('the data folder to be stored', () =>
    game.page.evaluate(() => !window.Module.vfDataPending()));
}

// Save and Exit from the floor's settings, a reload, and Continue: the hero stands where the
// walk left him.
async function continueAfterReload(game, url, hero) {
  await game.touchEntity('SettingsIcon');
  await game.touchEntity('SaveAndExitButton');
  await game.scene('NewMenu');
  await dataStored(game);
  await load(game, url);
  await game.scene('NewMenu');
  await game.touchEntity('PlayButton');
  await game.touchEntity('ContinueButton');
  await game.scene('Floor');
  const floor = await until('the saved floor to be shown lit', () => floorShown(game));
  check(floor.hero.x === hero.x && floor.hero.y === hero.y,
    `the run continued with the hero at ${JSON.stringify(floor.hero)}, not ${JSON.stringify(hero)}`);
  await game.screenshot('5-continued-after-reload');
}

// Spreading two fingers zooms the floor in; a long press pans it.
async function zoomAndPan(game) {
  const camera = async () => (await game.state()).floor.camera;
  const start = await camera();
  const middle = await game.pagePoint({ screenX: 270, screenY: 480 });
  await game.pinch(middle, 80, 240);
  const zoomed = await until('the pinch to zoom in', async () => {
    const now = await camera();
    return now.size < start.size ? now : null;
  });
  await game.longPressMove(middle, { x: 0, y: 150 });
  await until('the long press to pan', async () => {
    const now = await camera();
    return now.x !== zoomed.x || now.y !== zoomed.y;
  });
  await game.screenshot('4-zoomed-and-panned');
}

// A battle that ends the run, so its record goes into the history.
async function dragACard(game) {
  const [started] = await game.ask({
    cmd: 'battle', class: 'Crusader', avatar: 1, endRun: true,
    foes: [{ name: 'Undead Lord', level: 60 }],
  });
  check(!started.error, `the battle did not start: ${started.error}`);
  const battle = await until('the player\'s turn, the hand dealt', async () => {
    const state = await game.state();
    const b = state.battle;
    return state.idle && b && b.playersTurn && b.hand.some((card) => card) ? b : null;
  });
  // A card that costs something, so its play shows in the energy.
  const slot = battle.hand.findIndex(
    (card) => card && card.cost !== 'X' && Number(card.cost) >= 1 &&
      Number(card.cost) <= battle.energy);
  check(slot >= 0, `no card can be played: ${JSON.stringify(battle.hand)}`);
  await game.drag({ entity: `HandCard${slot}` }, { entity: 'Creature0' });
  await until('the dragged card to be played', async () => {
    const b = (await game.state()).battle;
    return b.energy < battle.energy;
  });
  await game.screenshot('6-card-played');
  // The foe is far too strong; ending turns loses the run.
  await until('the run to end', async () => {
    const state = await game.state();
    if (state.scene === 'YouDied') {
      return true;
    }
    // The clock is touched once the player's turn has come and nothing moves.
    if (state.idle && state.battle && state.battle.playersTurn &&
      state.entities.some((e) => e.name === 'Clock')) {
      await game.touch({ entity: 'Clock' });
    }
    return false;
  }, 300);
  await game.touchEntity('ProceedButton');
  // The score is not sent anywhere: the test has no score server.
  await game.scene('EnterScore');
  await game.touchEntity('SkipButton');
  await game.scene('NewMenu');
  await dataStored(game);
}

async function historyAfterReload(game, url) {
  await load(game, url);
  await game.scene('NewMenu');
  await game.touchEntity('RankingButton');
  await game.touchEntity('HistoryButton');
  await game.scene('History');
  const entry = await until('the past run', () => game.shown('EntryText'));
  check(entry.text.includes(' on floor 1'), `the past run reads "${entry.text}"`);
  await game.screenshot('7-history-after-reload');
}

// What the frames cost while the hero walks (every frame is drawn then).
async function frameCosts(game) {
  return game.page.evaluate(() => window.vellumfall.frames());
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve(site, 0);
  const origin = `http://127.0.0.1:${server.address().port}/`;
  const url = `${origin}?seed=${seed}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vellumfall-browser-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--ignore-gpu-blocklist', '--disable-dev-shm-usage',
      '--autoplay-policy=user-gesture-required'],
  });
  const problems = [];
  try {
    const game = new Game(await openPage(browser, origin, problems));
    const first = await load(game, url);
    const soundBefore = await startRun(game);
    const walk = await walkTwoCells(game);
    const walking = await frameCosts(game);
    await zoomAndPan(game);
    await continueAfterReload(game, url, walk.hero);
    await dragACard(game);
    await historyAfterReload(game, url);
    check(problems.length === 0, problems.join('\n'));
    console.log(`browser test: passed; screenshots in ${shots}`);
    console.log(`sound was ${soundBefore} before the first touch and running after it`);
    console.log(`first frame ${first.firstDrawnAtMillis.toFixed(0)} ms after navigation ` +
      `(${first.wallMillis} ms to the test)`);
    console.log(`frames up to the walk: ${walking.frames} played, ${walking.drawn} drawn, ` +
      `step ${walking.stepMillis.toFixed(2)} ms, draw ${walking.drawMillis.toFixed(2)} ms ` +
      `(worst ${walking.worstDrawMillis.toFixed(1)} ms)`);
    console.log(`display refreshes during the walk: ${walk.spacing.count}, ` +
      `median ${walk.spacing.median.toFixed(1)} ms apart, ` +
      `slowest ${walk.spacing.slowest.toFixed(1)} ms`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`browser test: FAILED: ${error.stack}`);
  process.exit(1);
});
