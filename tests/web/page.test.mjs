// The maze page in headless Chromium, driven as a user would: keys, the Save button, the tab hidden.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, rmSync, existsSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import puppeteer from 'puppeteer-core';
import { readIndexedPng } from './png.mjs';

const PAGE = process.env.MAZE_PAGE_URL;
const SHOTS = process.env.MAZE_SHOTS;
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

// A new tab on `url`, with every request it makes kept for the origin check.
async function open(url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 1100 });
  page.requests = [];
  page.on('request', (request) => page.requests.push(request.url()));
  page.failures = [];
  page.on('pageerror', (error) => page.failures.push(error.message));
  await page.goto(url);
  return page;
}

function assertSameOrigin(page) {
  const origin = new URL(PAGE).origin;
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

// Asks `done` every `pauseMs` until it says yes or WAIT_LIMIT_MS have passed; whether it said yes.
async function waitUntil(pauseMs, done) {
  const start = performance.now();
  for (;;) {
    if (await done()) return true;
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
  if (!shown) assert.fail(`the canvas still differs from the native picture in ${wrong} pixels`);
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

async function savedPicture(page) {
  const folder = mkdtempSync(join(tmpdir(), 'maze-download-'));
  try {
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    await page.click('#save');
    const file = join(folder, 'maze.png');
    await waitUntil(10, () => existsSync(file));
    assert.deepEqual(readdirSync(folder), ['maze.png'], 'no picture was downloaded');
    return readIndexedPng(readFileSync(file));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test('the dialogue on the text screen, the picture and the solution equal the native ones', async () => {
  const page = await open(PAGE);
  await waitForText(page, 6, '     Random number seed?');
  await page.keyboard.type('abd');
  await page.keyboard.press('Backspace');
  await page.keyboard.type('c');
  const rows = await waitForText(page, 6, '     Random number seed?  abc');
  assert.deepEqual(rows.slice(0, 6), ['                                 Maze Generator', '', '', '',
    '     After the maze is displayed, press "S" to see the solution.', '']);
  assert.match(rows[6], /^ {5}Random number seed\? {2}abc#?$/);
  assert.deepEqual(rows.slice(7).filter((row) => row !== ''), []);

  await page.keyboard.press('Enter');
  const relief = native('abc');
  const elapsed = await waitForPicture(page, relief);
  console.log(`measured: Enter to the complete picture in ${elapsed.toFixed(0)} ms`);

  const saved = await savedPicture(page);
  assert.equal(saved.width, WIDTH);
  assert.equal(saved.height, HEIGHT);
  assert.ok(saved.palette.equals(relief.palette), 'the saved palette differs');
  assert.equal(mismatches(saved.indices, relief), 0, 'the saved picture differs');

  await page.keyboard.press('s');
  await waitForPicture(page, native('abc-solution'));
  await page.keyboard.press('x');
  await page.waitForFunction(() => document.getElementById('message').textContent.includes('ended'));
  assertSameOrigin(page);
  await page.close();
});

test('?seed= in the address types the seed', async () => {
  const page = await open(`${PAGE}?seed=hexagons`);
  await waitForPicture(page, native('hexagons'));
  assertSameOrigin(page);
  await page.close();
});

// Hidden, the tab switches the program's screen away: the program saves the relief, another
// session's picture takes the adapter, and the solution's painting waits for the screen. Shown
// again, the program's redraw brings back the relief, and the solution is painted over it; a
// pixel of the other session's left anywhere shows in the comparison.
test('hiding the tab before the solution is painted and showing it again leaves the picture exact', async () => {
  const page = await open(`${PAGE}?seed=abc`);
  await waitForPicture(page, native('abc'));
  const other = await browser.newPage();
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

test('a page served without cross-origin isolation says so', async () => {
  const site = new URL('.', PAGE);
  const plain = createServer(async (request, response) => {
    const upstream = await fetch(new URL(request.url.slice(1) || 'index.html', site));
    response.writeHead(upstream.status, { 'Content-Type': upstream.headers.get('content-type') ?? 'text/plain' });
    response.end(Buffer.from(await upstream.arrayBuffer()));
  });
  await new Promise((resolve) => plain.listen(0, '127.0.0.1', resolve));
  try {
    const page = await open(`http://127.0.0.1:${plain.address().port}/`);
    await page.waitForFunction(() => document.getElementById('message').textContent.includes('cannot run'));
    const message = await page.$eval('#message', (element) => element.textContent);
    assert.match(message, /Cross-Origin-Opener-Policy: same-origin/);
    await page.close();
  } finally {
    plain.close();
  }
});
