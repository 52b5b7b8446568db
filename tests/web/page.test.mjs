// The maze page in headless Chromium, driven as a user would: keys, typed text and taps, the
// Save button, the tab hidden, window sizes, a plain server, offline, a new bundle, another maze.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, existsSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, afterEach, before, test } from 'node:test';
import puppeteer from 'puppeteer-core';
import { readIndexedPng } from './png.mjs';

const PAGE = process.env.MAZE_PAGE_URL;
const SITE = process.env.MAZE_SITE;
const SHOTS = process.env.MAZE_SHOTS;
// Where the captures of what a person sees go, when asked for.
const CAPTURES = process.env.MAZE_CAPTURES;
const FONT = readFileSync(process.env.MAZE_FONT);
const WIDTH = 640;
const HEIGHT = 480;
const TEXT_TOP = 40;
// How long any wait for the page lasts, by the clock, however busy the machine is.
const WAIT_LIMIT_MS = 30000;

const native = (name) => readIndexedPng(join(SHOTS, `${name}.png`));

let browser;
before(async () => {
  browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM,
    headless: true,
    // Chromium's sandbox refuses to start as root; a user's run keeps it.
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-quic',
      '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
});
after(() => browser?.close());
// A test that failed leaves no tab behind to hide the next one's.
const openPages = new Set();
afterEach(async () => {
  for (const page of openPages) await page.close().catch(() => {});
  openPages.clear();
});

// A new tab on `url`, in a browser context of its own (its own service worker and cache), with
// every request it makes kept for the origin check.
async function open(url, viewport = { width: 1400, height: 1100 }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  openPages.add(page);
  page.once('close', () => context.close().catch(() => {}));
  await page.setViewport(viewport);
  await page.bringToFront();
  page.requests = [];
  page.on('request', (request) => page.requests.push(request.url()));
  page.failures = [];
  page.on('pageerror', (error) => page.failures.push(error.message));
  await page.goto(url);
  return page;
}

function assertSameOrigin(page) {
  const origin = new URL(page.url()).origin;
  const elsewhere = page.requests.filter((url) => !url.startsWith('blob:') && new URL(url).origin !== origin);
  assert.deepEqual(elsewhere, [], 'requests left the page\'s origin');
  assert.deepEqual(page.failures, [], 'the page threw');
}

// The canvas's pixels as colour indices through `palette` (3 bytes a colour); 255 for a
// colour the palette does not have.
async function canvasIndices(page, palette) {
  const bytes = await page.evaluate((colours) => {
    const index = new Map();
    for (let i = colours.length / 3 - 1; i >= 0; i--) index.set(colours[3 * i] << 16 | colours[3 * i + 1] << 8 | colours[3 * i + 2], i);
    const canvas = document.getElementById('screen');
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let out = '';
    for (let o = 0; o < rgba.length; o += 4) {
      out += String.fromCharCode(index.get(rgba[o] << 16 | rgba[o + 1] << 8 | rgba[o + 2]) ?? 255);
    }
    return out;
  }, [...palette]);
  return Buffer.from(bytes, 'latin1');
}

function mismatches(indices, expected) {
  let count = 0;
  for (let i = 0; i < expected.indices.length; i++) if (indices[i] !== expected.indices[i]) count++;
  return count;
}

// Asks `done` every `pauseMs` until it says yes or WAIT_LIMIT_MS have passed; whether it said
// yes. A page that is being reloaded cannot answer: that is a no.
async function waitUntil(pauseMs, done) {
  const start = performance.now();
  for (;;) {
    if (await done().catch(() => false)) return true;
    if (performance.now() - start >= WAIT_LIMIT_MS) return false;
    await new Promise((resolve) => setTimeout(resolve, pauseMs));
  }
}

// Milliseconds until the canvas shows `expected` index for index.
async function waitForPicture(page, expected) {
  const start = performance.now();
  let wrong = -1;
  const shown = await waitUntil(5, async () => {
    wrong = mismatches(await canvasIndices(page, expected.palette), expected);
    return wrong === 0;
  });
  if (!shown) {
    assert.fail(`the canvas still differs from the native picture in ${wrong} pixels; the page says "${await message(page)}"`);
  }
  return performance.now() - start;
}

// The text screen read off the canvas: each 8 x 16 cell as the character whose glyph it
// shows exactly (lit pixels against black), or "#" for a cell that matches none.
async function canvasText(page) {
  const lit = await canvasIndices(page, [0, 0, 0]);
  const glyphs = new Map();
  for (let code = 126; code >= 32; code--) glyphs.set(FONT.subarray(4 + code * 16, 4 + code * 16 + 16).toString('hex'), String.fromCharCode(code));
  const rows = [];
  for (let row = 0; row < 25; row++) {
    let text = '';
    for (let col = 0; col < 80; col++) {
      const bits = Buffer.alloc(16);
      for (let line = 0; line < 16; line++) {
        for (let x = 0; x < 8; x++) {
          if (lit[(TEXT_TOP + row * 16 + line) * WIDTH + col * 8 + x] !== 0) bits[line] |= 0x80 >> x;
        }
      }
      text += glyphs.get(bits.toString('hex')) ?? '#';
    }
    rows.push(text.trimEnd());
  }
  return rows;
}

async function waitForText(page, row, wanted) {
  let rows = [];
  if (!await waitUntil(10, async () => (rows = await canvasText(page))[row].startsWith(wanted))) {
    assert.fail(`row ${row} of the text screen never read "${wanted}": ${JSON.stringify(rows)}`);
  }
  return rows;
}

async function capture(page, name) {
  if (CAPTURES) await page.screenshot({ path: join(CAPTURES, `${name}.png`) });
}

async function message(page) {
  return page.$eval('#message', (element) => element.textContent);
}

async function waitForMessage(page, wanted) {
  let said = '';
  if (!await waitUntil(10, async () => wanted.test(said = await message(page)))) {
    assert.fail(`the page never said ${wanted}: it says "${said}"`);
  }
}

async function savedPicture(page, name) {
  const folder = mkdtempSync(join(tmpdir(), 'maze-download-'));
  try {
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior',
      { behavior: 'allow', downloadPath: folder, browserContextId: page.browserContext().id });
    await page.click('#save');
    const file = join(folder, name);
    await waitUntil(10, async () => existsSync(file));
    assert.deepEqual(readdirSync(folder), [name], 'no picture of that name was downloaded');
    return readIndexedPng(readFileSync(file));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The seed's prompt as the text screen shows it, the cursor's cell aside (it blinks).
function promptRows(rows) {
  return rows.map((row) => row.replace(/#$/, ''));
}

const FRESH_PROMPT = ['                                 Maze Generator', '', '', '',
  '     After the maze is displayed, press "S" to see the solution.', '', '     Random number seed?',
  ...Array(18).fill('')];

test('the dialogue on the text screen, the picture and the solution equal the native ones', async () => {
  const page = await open(PAGE);
  await waitForText(page, 6, '     Random number seed?');
  await waitForMessage(page, /^Type a seed and press Enter/);
  await page.keyboard.type('abd');
  await page.keyboard.press('Backspace');
  await page.keyboard.type('c');
  const rows = await waitForText(page, 6, '     Random number seed?  abc');
  assert.deepEqual(rows.slice(0, 6), FRESH_PROMPT.slice(0, 6));
  assert.match(rows[6], /^ {5}Random number seed\? {2}abc#?$/);
  assert.deepEqual(rows.slice(7).filter((row) => row !== ''), []);

  await page.keyboard.press('Enter');
  const relief = native('abc');
  const elapsed = await waitForPicture(page, relief);
  console.log(`measured: Enter to the complete picture in ${elapsed.toFixed(0)} ms`);
  await waitForMessage(page, /^The maze: "Solution"/);
  assert.equal(await page.evaluate(() => location.search), '?seed=abc', 'the address does not name the seed');

  const saved = await savedPicture(page, 'maze-abc.png');
  assert.equal(saved.width, WIDTH);
  assert.equal(saved.height, HEIGHT);
  assert.ok(saved.palette.equals(relief.palette), 'the saved palette differs');
  assert.equal(mismatches(saved.indices, relief), 0, 'the saved picture differs');
  assert.deepEqual(saved.texts, relief.texts, 'the saved texts differ from the screenshot\'s');

  await page.keyboard.press('s');
  await waitForPicture(page, native('abc-solution'));
  await waitForMessage(page, /^The solution/);
  await page.keyboard.press('x');
  await waitForMessage(page, /^The program has ended/);
  assertSameOrigin(page);
  await page.close();
});

// Once ended, the program runs again in the same page: a key starts it (and is not typed at the
// new prompt), and the second run is the first one's equal, on the screen and on its way out.
test('another maze after the end: a key gives the fresh prompt, and the same pictures again', async () => {
  const page = await open(`${PAGE}?seed=hexagons`);
  await waitForPicture(page, native('hexagons'));
  await page.keyboard.press('x');
  await waitForMessage(page, /^The program has ended/);
  // The ended screen is still: no cursor blinks on it.
  const still = await canvasIndices(page, [0, 0, 0]);
  for (let look = 0; look < 8; look++) {
    await new Promise((resolve) => setTimeout(resolve, 150));
    assert.ok((await canvasIndices(page, [0, 0, 0])).equals(still), 'the ended screen changes');
  }
  await page.keyboard.press('q');
  await waitForMessage(page, /^Type a seed/);
  assert.equal(await page.evaluate(() => location.search), '', 'the address still names the last seed');
  let rows = [];
  await waitUntil(10, async () => JSON.stringify(promptRows(rows = await canvasText(page))) === JSON.stringify(FRESH_PROMPT));
  assert.deepEqual(promptRows(rows), FRESH_PROMPT, 'the second prompt is not the first one');
  for (const seed of ['abc', 'abc']) {
    await page.keyboard.type(seed);
    await page.keyboard.press('Enter');
    await waitForPicture(page, native(seed));
    await page.keyboard.press('s');
    await waitForPicture(page, native(`${seed}-solution`));
    await page.keyboard.press('Enter');
    await waitForMessage(page, /^The program has ended/);
    await page.keyboard.press('Space');
    await waitForText(page, 6, '     Random number seed?');
  }
  assertSameOrigin(page);
  await page.close();
});

test('?seed= in the address types the seed, as far as its first line end', async () => {
  for (const [query, seed] of [['hexagons', 'hexagons'], ['abc%0Dxyz', 'abc'], ['abc%0Axyz', 'abc']]) {
    const page = await open(`${PAGE}?seed=${query}`);
    await waitForPicture(page, native(seed));
    // Had the rest been typed, its "x" would have ended the program instead of this solution.
    await page.keyboard.press('S');
    if (seed === 'abc') await waitForPicture(page, native('abc-solution'));
    assert.equal(await page.evaluate(() => location.search), `?seed=${seed}`);
    assertSameOrigin(page);
    await page.close();
  }
});

// Hidden, the tab switches the program's screen away: the program saves the relief, another
// session's picture takes the adapter, and the solution's painting waits for the screen. Shown
// again, the program's redraw brings back the relief, and the solution is painted over it; a
// pixel of the other session's left anywhere shows in the comparison.
test('hiding the tab before the solution is painted and showing it again leaves the picture exact', async () => {
  const page = await open(`${PAGE}?seed=abc`);
  await waitForPicture(page, native('abc'));
  const other = await page.browserContext().newPage();
  await other.bringToFront();
  assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
  await page.keyboard.press('s');
  await new Promise((resolve) => setTimeout(resolve, 300));
  await page.bringToFront();
  await other.close();
  await waitForPicture(page, native('abc-solution'));
  assertSameOrigin(page);
  await page.close();
});

const PHONE = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };

// Where the screen is on the page, and how wide the page can be scrolled.
async function layout(page) {
  return page.evaluate(() => {
    const box = document.getElementById('screen-area').getBoundingClientRect();
    const bar = document.getElementById('bar').getBoundingClientRect();
    return { left: box.left, top: box.top, right: box.right, bottom: box.bottom, barTop: bar.top, barBottom: bar.bottom,
      width: innerWidth, height: innerHeight, scrollWidth: document.documentElement.scrollWidth };
  });
}

function assertOnScreen(where) {
  assert.ok(where.left >= 0 && where.top >= 0 && where.right <= where.width && where.bottom <= where.height,
    `the screen is cut off: ${JSON.stringify(where)}`);
  assert.ok(where.barTop >= where.bottom && where.barBottom <= where.height, `the bar hides the screen or is hidden: ${JSON.stringify(where)}`);
  assert.ok(where.scrollWidth <= where.width, `the page scrolls sideways: ${JSON.stringify(where)}`);
}

// A phone: the screen across its whole width, a tap for the keyboard, text that arrives
// without keys (as a touch screen's keyboard sends it), the Solution button and taps.
test('on a phone: the screen fits, a tap opens a text field, typed text and taps drive the program', async () => {
  const page = await open(PAGE, PHONE);
  await waitForText(page, 6, '     Random number seed?');
  const where = await layout(page);
  assertOnScreen(where);
  assert.equal(where.right - where.left, PHONE.width, 'the screen does not take the whole width');
  await page.evaluate(() => document.activeElement.blur());
  await page.tap('#screen-area');
  assert.equal(await page.evaluate(() => document.activeElement.tagName), 'TEXTAREA', 'a tap focuses no text field');
  await capture(page, 'phone-prompt');
  for (const character of 'abd') await page.keyboard.sendCharacter(character);
  await waitForText(page, 6, '     Random number seed?  abd');
  await page.keyboard.press('Backspace');
  await page.keyboard.sendCharacter('c');
  await waitForText(page, 6, '     Random number seed?  abc');
  await capture(page, 'phone-typing');
  await page.keyboard.sendCharacter('\n');
  await waitForPicture(page, native('abc'));
  assert.equal(await page.$eval('#solution', (button) => button.hidden), false, 'no Solution button at the picture');
  await capture(page, 'phone-picture');
  await page.keyboard.sendCharacter('s');
  await waitForPicture(page, native('abc-solution'));
  await capture(page, 'phone-solution');
  await page.tap('#screen-area');
  await waitForMessage(page, /^The program has ended/);
  // Another maze, by a tap; its seed in the PC's own characters.
  await page.tap('#screen-area');
  await waitForText(page, 6, '     Random number seed?');
  await page.keyboard.sendCharacter('été\n');
  await waitForPicture(page, native('ete'));
  await page.tap('#solution');
  await waitForPicture(page, native('ete-solution'));
  assertSameOrigin(page);
  await page.close();
});

test('a phone held sideways keeps the screen and the bar in view', async () => {
  const page = await open(PAGE, { ...PHONE, width: 844, height: 390 });
  await waitForText(page, 6, '     Random number seed?');
  assertOnScreen(await layout(page));
  await page.close();
});

// Wide windows: the screen fills most of the largest 4:3 area that fits.
test('wide windows: the screen fills at least 70 % of the largest 4:3 area', async () => {
  for (const [width, height] of [[1920, 960], [1366, 650], [1400, 1050]]) {
    const page = await open(`${PAGE}?seed=abc`, { width, height });
    await waitForPicture(page, native('abc'));
    const where = await layout(page);
    assertOnScreen(where);
    const largest = Math.min(width / WIDTH, height / HEIGHT) ** 2 * WIDTH * HEIGHT;
    const shown = (where.right - where.left) * (where.bottom - where.top);
    assert.ok(shown >= 0.7 * largest, `${width} x ${height}: the screen fills ${(100 * shown / largest).toFixed(0)} %`);
    if (width === 1920) await capture(page, 'wide-1920x960');
    await page.close();
  }
});

// Python's own static server as it comes (no headers of ours) on `folder`; resolves to its
// address and a function that stops it.
async function plainServer(folder = SITE) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  let said = '';
  const port = await new Promise((resolve, reject) => {
    server.stdout.on('data', (data) => {
      said += data;
      const found = /port (\d+)/.exec(said);
      if (found) resolve(found[1]);
    });
    server.once('exit', () => reject(new Error(`the plain server ended: ${said}`)));
  });
  const stopped = new Promise((resolve) => server.once('exit', resolve));
  return { url: `http://127.0.0.1:${port}/`, stop: () => { server.kill(); return stopped; } };
}

// The page's service worker isolates it, after which it also runs with its server gone.
test('a plain static server runs the page, and after one visit it runs offline', async () => {
  const plain = await plainServer();
  try {
    const page = await open(`${plain.url}?seed=hexagons`);
    await waitForPicture(page, native('hexagons'));
    assert.equal(await page.evaluate(() => crossOriginIsolated), true);
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    await plain.stop();
    await page.goto(`${plain.url}?seed=abc`);
    await waitForPicture(page, native('abc'));
    await page.keyboard.press('s');
    await waitForPicture(page, native('abc-solution'));
    await page.reload();
    await waitForPicture(page, native('abc'));
    assertSameOrigin(page);
  } finally {
    await plain.stop();
  }
});

// The caches the page's service worker keeps, by name.
const keptCaches = (page) => page.evaluate(() => caches.keys());
const bundleMark = (page) => page.evaluate(() => document.querySelector('meta[name="bundle-mark"]')?.content ?? null);

// A new build on the server: a kept file changed (the page marked), and the worker stamped again
// as the build stamps it, from the files it keeps. Its cache-first design promises this: the
// visit after the change is still served the kept bundle, and the browser's check of the worker
// on that visit installs the new one, which keeps the new bundle and drops the old cache; the
// visit after that runs the new bundle.
test('a new bundle on the server replaces the kept one, on the second visit after it', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'maze-site-'));
  const site = join(folder, 'site');
  cpSync(SITE, site, { recursive: true });
  // The kept bundle was built an hour ago: the server's dates (to the second) tell the new from it.
  const anHourAgo = new Date(Date.now() - 3600e3);
  for (const file of readdirSync(site)) utimesSync(join(site, file), anHourAgo, anHourAgo);
  const plain = await plainServer(site);
  try {
    const page = await open(`${plain.url}?seed=hexagons`);
    await waitForPicture(page, native('hexagons'));
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    const [oldCache] = await keptCaches(page);
    assert.deepEqual(await keptCaches(page), [oldCache]);
    assert.equal(await bundleMark(page), null);

    const index = join(site, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8').replace('</head>', '<meta name="bundle-mark" content="new">\n</head>'));
    const kept = /const BUNDLE = \[([^\]]*)\]/.exec(readFileSync(join(site, 'sw.js'), 'utf8'))[1]
      .split(',').map((file) => file.trim().slice(1, -1)).filter((file) => file !== './');
    execFileSync('cmake', [`-DSOURCE=${new URL('../../web/sw.js', import.meta.url).pathname}`, `-DSITE=${site}`,
      `-DFILES=${kept.join(';')}`, '-P', new URL('../../web/stamp_worker.cmake', import.meta.url).pathname]);

    await page.goto(`${plain.url}?seed=abc`);
    await waitForPicture(page, native('abc'));
    assert.equal(await bundleMark(page), null, 'the visit after the change was not served the kept bundle');
    let caches = [];
    await waitUntil(10, async () => (caches = await keptCaches(page)).length === 1 && caches[0] !== oldCache);
    assert.equal(caches.length, 1, `the old cache is still kept: ${caches}`);
    assert.notEqual(caches[0], oldCache, 'the new worker kept no cache of its own');

    await page.goto(`${plain.url}?seed=hexagons`);
    assert.equal(await bundleMark(page), 'new', 'the second visit after the change runs the old bundle');
    await waitForPicture(page, native('hexagons'));
    assert.deepEqual(await keptCaches(page), caches);
    assertSameOrigin(page);
  } finally {
    await plain.stop();
    rmSync(folder, { recursive: true, force: true });
  }
});

test('installable: a manifest with its icons, and a favicon', async () => {
  const page = await open(PAGE);
  await waitForText(page, 6, '     Random number seed?');
  const found = await page.evaluate(async () => {
    const manifest = await (await fetch(document.querySelector('link[rel="manifest"]').href)).json();
    const icons = await Promise.all(manifest.icons.map(async (icon) => (await fetch(icon.src)).status));
    const favicon = (await fetch(document.querySelector('link[rel="icon"]').href)).status;
    return { manifest, icons, favicon };
  });
  assert.equal(found.manifest.display, 'standalone');
  assert.ok(found.manifest.icons.some((icon) => icon.sizes === '512x512'));
  assert.deepEqual(found.icons, found.manifest.icons.map(() => 200));
  assert.equal(found.favicon, 200);
  await page.close();
});

test('opened from a file, the page says how to serve it', async () => {
  const page = await open(`file://${SITE}/index.html`);
  await waitForMessage(page, /python3 -m http\.server/);
  await page.close();
});
