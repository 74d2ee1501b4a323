// Time from navigation start to the first prompt on screen, in headless
// Chromium, for each page given: the moment the page's text first holds
// the prompt, then the next frame. Each load is in a fresh browser context,
// so nothing comes from a cache. Prints the median in milliseconds of each
// page, one a line.
//
// Usage: node bench/page_timing.js PROMPT RUNS URL...
'use strict';

const { createRequire } = require('node:module');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const puppeteer = createRequire(path.join(__dirname, '../web/package.json'))('puppeteer-core');
const [prompt, runs, ...urls] = process.argv.slice(2);

// Runs in the page before any of its scripts.
function watchForPrompt(prompt) {
  new MutationObserver((changes, observer) => {
    if (!document.body || !document.body.textContent.includes(prompt)) return;
    observer.disconnect();
    requestAnimationFrame(() => (window.promptShownAt = performance.now()));
  }).observe(document, { childList: true, subtree: true, characterData: true });
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-bench-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-quic'],
  });
  try {
    for (const url of urls) {
      const times = [];
      for (let i = 0; i < Number(runs); i++) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.evaluateOnNewDocument(watchForPrompt, prompt);
        await page.goto(url);
        const handle = await page.waitForFunction(() => window.promptShownAt, { timeout: 15000 });
        times.push(await handle.jsonValue());
        await context.close();
      }
      console.log(median(times).toFixed(1));
    }
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
