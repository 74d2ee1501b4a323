// Time from navigation start to the first prompt on screen, in headless
// Chromium on a desktop viewport with the CPU slowed down 4 times as a phone's
// would be, for each page given, and where that time goes. Each load is in a
// fresh browser context, so nothing comes from a cache. Loads of the pages
// alternate, so that a busy moment of the machine falls on all of them.
// With --network=NAME, the loads go through one of puppeteer's emulated
// networks ('Slow 4G' is a phone's as Lighthouse measures one), where each
// file the first frame waits for costs a round trip.
//
// Prints, for each page, one line per moment reached: the page's number (from
// 1), the moment's name and its median in milliseconds since navigation start,
// tab-separated. The moments, when the page has them:
//   html        the HTML has arrived
//   parsed      the HTML is parsed (domInteractive)
//   wasm-start  the WebAssembly starts compiling
//   scripts     the page's scripts have run (DOMContentLoaded)
//   wasm-ready  the WebAssembly is compiled and instantiated
//   prompt      the page's text holds the prompt
//   shown       the next frame after that is painted: the prompt is on screen
//
// Usage: node bench/page_timing.js [--network=NAME] PROMPT RUNS URL...
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { createRequire } = require('node:module');
const { LAPTOP } = require('../tests/harness/facts.js');
const { launchChromium } = require('../tests/harness/launch.js');

const { PredefinedNetworkConditions } = createRequire(path.join(__dirname, '..', 'web', 'package.json'))('puppeteer-core');
const args = process.argv.slice(2);
const networkName = args[0]?.startsWith('--network=') ? args.shift().slice('--network='.length) : null;
const network = networkName && PredefinedNetworkConditions[networkName];
if (networkName && !network) throw new Error(`no network named ${networkName}`);
const [prompt, runs, ...urls] = args;

// Runs in the page before any of its scripts.
function watch(prompt) {
  const marks = (window.benchMarks = {});
  const mark = (name) => {
    if (!(name in marks)) marks[name] = performance.now();
  };
  for (const name of ['compile', 'instantiate', 'compileStreaming', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      mark('wasm-start');
      return original.apply(this, args).then((result) => {
        if (name.startsWith('instantiate')) mark('wasm-ready');
        return result;
      });
    };
  }
  document.addEventListener('DOMContentLoaded', () => mark('scripts'));
  new MutationObserver((changes, observer) => {
    if (!document.body || !document.body.textContent.includes(prompt)) return;
    observer.disconnect();
    mark('prompt');
    // A task queued from the next frame's callbacks runs once that frame is
    // laid out and painted.
    requestAnimationFrame(() => setTimeout(() => mark('shown')));
  }).observe(document, { childList: true, subtree: true, characterData: true });
}

const order = ['html', 'parsed', 'wasm-start', 'scripts', 'wasm-ready', 'prompt', 'shown'];
const median = (values) => values.sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

async function load(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(LAPTOP);
    await page.emulateCPUThrottling(4);
    if (network) await page.emulateNetworkConditions(network);
    await page.evaluateOnNewDocument(watch, prompt);
    await page.goto(url);
    await page.waitForFunction(() => window.benchMarks.shown, { timeout: 30000 });
    return await page.evaluate(() => {
      const navigation = performance.getEntriesByType('navigation')[0];
      return {
        html: navigation.responseEnd,
        parsed: navigation.domInteractive,
        ...window.benchMarks,
      };
    });
  } finally {
    await context.close();
  }
}

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-bench-'));
  const browser = await launchChromium(profile);
  try {
    const loads = urls.map(() => []);
    for (let i = 0; i < Number(runs); i++) {
      for (const [index, url] of urls.entries()) loads[index].push(await load(browser, url));
    }
    loads.forEach((marks, index) => {
      for (const name of order) {
        const times = marks.map((one) => one[name]).filter((time) => time !== undefined);
        if (times.length === marks.length) {
          console.log(`${index + 1}\t${name}\t${median(times).toFixed(1)}`);
        }
      }
    });
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
