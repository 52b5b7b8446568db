// Enter to the complete picture in the web page, by the page's own timestamps, run after run.
// Usage: node bench/web_page.mjs URL SEED RUNS; prints one line of milliseconds per run.
import { createRequire } from 'node:module';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const [url, seed, runs] = process.argv.slice(2);

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ...(process.env.MAZE_JS_FLAGS ? [`--js-flags=${process.env.MAZE_JS_FLAGS}`] : [])],
});
try {
  for (let run = 0; run < Number(runs); run++) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1400, height: 1100 });
    await page.goto(`${url}?seed=${encodeURIComponent(seed)}`);
    // The picture is complete when the program waits for its key: the page then says so, and
    // its last frame of the picture is the complete one.
    await page.waitForFunction(() => document.getElementById('message').textContent.startsWith('The maze:'),
      { timeout: 60000, polling: 50 });
    await page.waitForFunction(() => performance.now() - window.mazeTimes.picture > 500, { timeout: 60000, polling: 50 });
    const { enter, picture } = await page.evaluate(() => window.mazeTimes);
    console.log((picture - enter).toFixed(1));
    await page.close();
  }
} finally {
  await browser.close();
}
