// The page on a 390 by 844 phone at three device pixels per CSS pixel, by touch only: the game
// fills the screen with no bars, the menu has no Quit, every screen the menu leads to has a way
// back that a finger can reach, a name is typed into a real text field, and after a first visit
// the page loads and starts a run with the network gone.
//   node phone_test.js SITE_FOLDER
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve');

const site = path.resolve(process.argv[2] || 'build/web/site');
const shots = path.join(site, '..', 'screenshots');
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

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

async function until(what, test, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test().catch(() => false);
    if (value) {
      return value;
    }
    if (Date.now() > end) {
      throw new Error(`timed out waiting for ${what}`);
    }
    await nextFrame();
  }
}

async function ask(page, command) {
  const [answer] = await page.evaluate((line) => window.vellumfall.driver(line),
    JSON.stringify(command));
  return answer;
}

async function shown(page, entity) {
  const state = await ask(page, { cmd: 'state' });
  return state.entities.find((e) => e.name === entity);
}

// Nothing slides, fades or waits to happen: what is drawn is where it stays.
async function settled(page, what) {
  await until(what, async () => (await ask(page, { cmd: 'state' })).idle);
}

async function touch(page, entity) {
  await until(`${entity} to be shown`, () => shown(page, entity));
  await settled(page, `the game to settle before touching ${entity}`);
  const at = await ask(page, { cmd: 'locate', entity });
  check(!at.error, `cannot locate ${entity}: ${at.error}`);
  const canvas = await page.$eval('#canvas', (c) => c.getBoundingClientRect().toJSON());
  const x = canvas.left + at.x;
  const y = canvas.top + at.y;
  check(x >= 0 && y >= 0 && x <= phone.width && y <= phone.height,
    `${entity} lies off the phone's screen at ${x}, ${y}`);
  await page.touchscreen.tap(x, y);
}

async function loaded(page, url) {
  await page.goto(url);
  await until('the first frame', () => page.evaluate(() => window.vellumfall.frames().drawn > 0));
  await until('the main menu', () => shown(page, 'PlayButton'));
}

// The canvas covers the phone and the logical screen reaches all four edges of it.
async function fillsTheScreen(page) {
  const canvas = await page.$eval('#canvas', (c) => c.getBoundingClientRect().toJSON());
  check(canvas.width === phone.width && canvas.height === phone.height,
    `the canvas is ${canvas.width} by ${canvas.height}`);
  const height = Math.round((540 * phone.height) / phone.width);
  const corner = await ask(page, { cmd: 'locate', screenX: 540, screenY: height });
  const origin = await ask(page, { cmd: 'locate', screenX: 0, screenY: 0 });
  for (const [point, x, y] of [[origin, 0, 0], [corner, phone.width, phone.height]]) {
    check(Math.abs(point.x - x) < 2 && Math.abs(point.y - y) < 2,
      `the screen's corner lies at ${point.x}, ${point.y} instead of ${x}, ${y}: bars`);
  }
}

// Each screen the menu opens, and the touches that lead back to the main menu from it.
const ways = [
  { to: ['PlayButton'], back: ['PlayBackButton'] },
  { to: ['RankingButton'], back: ['RankingBackButton'] },
  { to: ['AlmanacButton'], back: ['AlmanacBackButton'] },
  { to: ['AboutButton'], back: ['AboutBackButton'] },
  { to: ['GuardianButton'], back: ['CloseGuardianButton'] },
  { to: ['PlayButton', 'NewGameButton'], back: ['BackButton'] },
  { to: ['RankingButton', 'HistoryButton'], back: ['BackButton'] },
  { to: ['RankingButton', 'HighScoresButton'], back: ['BackButton'] },
  { to: ['RankingButton', 'HighScoresButton', 'AllClassesButton'], back: ['BackButton', 'BackButton'] },
];

async function everyScreenLeadsBack(page) {
  for (const way of ways) {
    for (const entity of way.to) {
      await touch(page, entity);
    }
    const name = way.to.join('-');
    await settled(page, `${name} to settle`);
    await page.screenshot({ path: path.join(shots, `phone-${name}.png`) });
    for (const entity of way.back) {
      await touch(page, entity);
    }
    await until(`the main menu after ${name}`, () => shown(page, 'PlayButton'));
  }
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vellumfall-phone-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--ignore-gpu-blocklist', '--disable-dev-shm-usage'],
  });
  try {
    const page = await browser.newPage();
    gamePage = page;
    await page.emulate({ viewport: phone, userAgent: await browser.userAgent() });
    await loaded(page, url);
    await page.screenshot({ path: path.join(shots, 'phone-menu.png') });
    await fillsTheScreen(page);
    check(!(await shown(page, 'QuitButton')), 'the page offers Quit');
    await everyScreenLeadsBack(page);

    // At a run's end the name is typed into a real text field, so a phone shows its keyboard.
    await ask(page, { cmd: 'battle', endRun: true, foes: [{ name: 'Undead Lord', level: 60 }] });
    await until('the results', async () => {
      if ((await ask(page, { cmd: 'state' })).scene === 'YouDied') {
        return true;
      }
      await ask(page, { cmd: 'tap', entity: 'Clock' });
      return false;
    }, 120);
    await touch(page, 'ProceedButton');
    await until('the name field', () => page.$eval('#textfield',
      (field) => getComputedStyle(field).display === 'block'));
    await page.tap('#textfield');
    check(await page.$eval('#textfield', (field) => document.activeElement === field),
      'the name field takes no focus');
    await page.keyboard.type('Ann');
    await until('the typed name in the game', async () =>
      ((await shown(page, 'NameField')) || {}).text === 'Ann');
    await page.screenshot({ path: path.join(shots, 'phone-name.png') });
    await touch(page, 'SubmitButton');
    await until('the menu after the name', () => shown(page, 'PlayButton'));
    check(await page.$eval('#textfield', (field) => getComputedStyle(field).display === 'none'),
      'the name field stays over the menu');

    // The worker has kept the build; with the network gone the page still starts a run.
    await until('the offline copy', () => page.evaluate(async () =>
      (await navigator.serviceWorker.ready).active !== null));
    await loaded(page, url);
    await page.setOfflineMode(true);
    await loaded(page, url);
    await touch(page, 'PlayButton');
    await touch(page, 'TutorialButton');
    await until('the tutorial floor offline', async () =>
      (await ask(page, { cmd: 'state' })).scene === 'Floor');
    await settled(page, 'the tutorial floor to settle');
    await page.screenshot({ path: path.join(shots, 'phone-offline-floor.png') });
    console.log(`phone test: passed; screenshots in ${shots}`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`phone test: ${error.message}`);
  process.exit(1);
});
