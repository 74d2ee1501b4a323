// The browsers of the page's tests behind one page object, so that the same
// player-level cases run in Chromium, Firefox ESR and WebKitGTK (all
// Debian's): Chromium over the DevTools protocol and Firefox over WebDriver
// BiDi, both driven by puppeteer-core, WebKit over classic WebDriver, driven
// by selenium-webdriver (webkit.js).
//
// An engine: { name, touch, preload, scriptedPaste, launch() -> browser },
// where touch says that it emulates a touch screen, preload that it runs a
// script before the page's own, and scriptedPaste that a paste event made by
// a script carries its text. A browser: { open(url, viewport, options) ->
// page, close(), headScript }; viewport { width, height, phone,
// deviceScaleFactor }, phone meaning a touch screen where the engine has one;
// options { prepare, setup, newContext, waitUntil }: prepare is a function to
// run in the page before its own scripts (with preload only), setup(page) an
// async step on the puppeteer page before it loads, newContext a browser
// context of its own. headScript, if there, is a script that the static
// server puts first in each page for the browser to see its errors.
// A page:
//   evaluate(fn, ...args)      fn's value, run in the page (JSON values only)
//   waitFor(fn, arg)           fn's first truthy value, polled in the page
//   type(text), press(key), chord(modifier, key), down(key), up(key)
//   click(x, y), tap(x, y)     at a point of the viewport, in CSS pixels
//   screenshot(file)
//   close()                    the console errors and the requests outside the
//                              page's folder, each as a line
//   chromium                   in Chromium only, the puppeteer Page, for what
//                              only Chromium's protocol can do (touch, the
//                              accessibility tree, installability, offline);
//                              null in the other engines
//   puppeteer                  in Chromium and Firefox, the puppeteer Page
//                              (navigations with their responses)
//
// COLUMN_TRICK_ENGINES=chromium,firefox picks some of the engines.
'use strict';

const { launchChromium: startChromium, recordProblems, startStaticServer } = require('./launch.js');

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { createRequire } = require('node:module');
const { after, before } = require('node:test');
const os = require('node:os');
const path = require('node:path');
const { closeLaunched } = require('./processes.js');
const { KEYS, launchWebKit, sleep } = require('./webkit.js');
const { DESKTOP, FIREFOX, pickEngines, root, site } = require('./facts.js');

const puppeteer = createRequire(path.join(root, 'web/package.json'))('puppeteer-core');
const TIMEOUT = 15000;

const folderOf = (url) => url.slice(0, url.lastIndexOf('/') + 1);

// --- Chromium and Firefox, through puppeteer-core -----------------------------

function puppeteerBrowser(browser, engine, cleanUp) {
  return {
    async open(url, viewport, { prepare, setup, newContext, waitUntil } = {}) {
      const context = newContext ? await browser.createBrowserContext() : null;
      const page = await (context || browser).newPage();
      await page.evaluateOnNewDocument(watchProblems);
      if (prepare) await page.evaluateOnNewDocument(prepare);
      const folder = folderOf(url);
      const problems = recordProblems(page, folder);
      page.on('response', (response) => {
        if (response.status() >= 400) problems.push(`${response.status()}: ${response.url()}`);
      });
      const { phone, ...size } = viewport;
      const touch = phone && engine.touch;
      await page.setViewport({ ...size, ...(touch ? { deviceScaleFactor: 2, isMobile: true, hasTouch: true } : {}) });
      if (setup) await setup(page);
      await page.goto(url, { waitUntil: waitUntil || 'load' });
      return {
        chromium: engine.name === 'chromium' ? page : null,
        puppeteer: page,
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        waitFor: async (fn, arg) =>
          (await page.waitForFunction(fn, { timeout: TIMEOUT }, arg)).jsonValue(),
        type: (text) => page.keyboard.type(text),
        press: (key) => page.keyboard.press(key),
        down: (key) => page.keyboard.down(key),
        up: (key) => page.keyboard.up(key),
        async chord(modifier, key) {
          await page.keyboard.down(modifier);
          await page.keyboard.press(key);
          await page.keyboard.up(modifier);
        },
        click: (x, y) => page.mouse.click(x, y),
        tap: (x, y) => page.touchscreen.tap(x, y),
        screenshot: (file) => page.screenshot({ path: file }),
        async close() {
          if (!page.isClosed()) problems.push(...(await page.evaluate(problemsSeen, folder)));
          await (context || page).close();
          return [...new Set(problems)];
        },
      };
    },
    async close() {
      try {
        await closeLaunched(browser, engine.name);
      } finally {
        cleanUp();
      }
    },
  };
}

async function launchChromium(engine) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-chromium-'));
  const browser = await startChromium(profile);
  return puppeteerBrowser(browser, engine, () => fs.rmSync(profile, { recursive: true, force: true }));
}

// puppeteer makes and removes a temp profile of its own for Firefox.
async function launchFirefox(engine) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: FIREFOX,
    headless: true,
  });
  return puppeteerBrowser(browser, engine, () => {});
}

// --- WebKit, through classic WebDriver ----------------------------------------

// The page's errors as the page itself sees them, and what it fetched, read
// from its resource timings at the end. Classic WebDriver shows no console,
// so for WebKit this is all there is: the static server puts the watching
// first in each page; from file:// it starts once the page has loaded, and an
// error while loading shows there as a page that does not play. In the other
// engines it adds the loads that the browser refuses before any request (a
// blocked port). In all, what the page's Content-Security-Policy refuses.
function watchProblems() {
  if (window.__problems) return;
  const problems = [];
  window.__problems = problems;
  for (const kind of ['error', 'warn']) {
    const original = console[kind];
    console[kind] = function (...args) {
      problems.push(`console: ${args.join(' ')}`);
      return original.apply(this, args);
    };
  }
  const assert = console.assert;
  console.assert = function (condition, ...args) {
    if (!condition) problems.push(`console assert: ${args.join(' ')}`);
    return assert.call(this, condition, ...args);
  };
  window.addEventListener(
    'error',
    (event) => problems.push(`page error: ${event.message || event.target.src || event.target.href}`),
    true,
  );
  window.addEventListener('unhandledrejection', (event) => problems.push(`page error: ${event.reason}`));
  // Whether the page is scrolling, read by middleOf: from a key that the
  // browser scrolls the page for (its default left to it, the focus on no
  // field or control, the page not at its end that way) to the first scroll
  // event, which may come frames later; from there to the end of the scroll,
  // where the engine says so. And how many scrolls have ended.
  window.__scrolling = false;
  window.__scrollAwaited = false;
  window.__scrollsEnded = 0;
  const UP = ['PageUp', 'ArrowUp', 'Home'];
  const DOWN = ['PageDown', 'ArrowDown', 'End', ' '];
  window.addEventListener('keydown', (event) => {
    if (event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey) return;
    if (!UP.includes(event.key) && !DOWN.includes(event.key)) return;
    const focused = document.activeElement;
    if (focused && focused.closest('input, textarea, select, button, summary, a[href], [contenteditable], [role="listbox"]')) return;
    const page = document.scrollingElement;
    const up = UP.includes(event.key) !== (event.key === ' ' && event.shiftKey);
    if (up ? page.scrollTop > 0 : page.scrollTop + innerHeight < page.scrollHeight - 1) window.__scrollAwaited = true;
  });
  window.addEventListener(
    'scroll',
    () => {
      window.__scrollAwaited = false;
      window.__scrolling = 'onscrollend' in window;
    },
    { capture: true, passive: true },
  );
  window.addEventListener(
    'scrollend',
    () => {
      window.__scrolling = false;
      window.__scrollsEnded++;
    },
    { capture: true, passive: true },
  );
  // Whatever the page's policy refuses, fired at the document or at the
  // element refused, which bubbles to it.
  document.addEventListener(
    'securitypolicyviolation',
    (event) => problems.push(`policy: ${event.effectiveDirective} refused ${event.blockedURI || 'inline'}`),
    true,
  );
}

function problemsSeen(folder) {
  const asked = performance
    .getEntriesByType('resource')
    .map((entry) => entry.name)
    .filter((name) => !name.startsWith(folder) && !name.startsWith('data:'))
    .map((name) => `request: ${name}`);
  return [...(window.__problems || ['the page was reloaded']), ...asked];
}

async function launchWebKitEngine() {
  const { driver, close } = await launchWebKit();
  // selenium runs a function as the body "return (fn).apply(null, arguments)".
  const evaluate = (fn, ...args) => driver.executeScript(fn, ...args);
  const actions = () => driver.actions({ async: true });
  const code = (key) => KEYS[key] || key;
  const stroke = (keys, key) => keys.keyDown(code(key)).keyUp(code(key));
  const click = (x, y) =>
    actions()
      .move({ x: Math.round(x), y: Math.round(y), duration: 0 })
      .press()
      .release()
      .perform();

  // The page's viewport after a resize: X applies it asynchronously, so the
  // size is read until it stops changing (or is the one asked for).
  async function settledViewport(width, height) {
    let last = await evaluate(() => [innerWidth, innerHeight]);
    for (let reads = 0; reads < 40; reads++) {
      if (last[0] === width && last[1] === height) break;
      await sleep(50);
      const now = await evaluate(() => [innerWidth, innerHeight]);
      if (reads >= 4 && now[0] === last[0] && now[1] === last[1]) break;
      last = now;
    }
    return last;
  }

  // The window is sized so that the page's viewport is the one asked for.
  async function setViewport({ width, height }) {
    let want = { width, height };
    for (let tries = 0; tries < 5; tries++) {
      await driver.manage().window().setRect(want);
      const [inner, tall] = await settledViewport(width, height);
      if (inner === width && tall === height) return;
      want = { width: want.width + width - inner, height: want.height + height - tall };
    }
    throw new Error(`WebKit's viewport stays away from ${width}x${height}`);
  }

  return {
    async open(url, viewport) {
      await driver.get('about:blank');
      await setViewport(viewport);
      await driver.get(url);
      await evaluate(watchProblems);
      return {
        chromium: null,
        evaluate,
        // As puppeteer's, across the page's own navigations (a reload that
        // a click asked for): a poll that the page's unload cut short is
        // polled again in the page that follows.
        async waitFor(fn, arg) {
          const deadline = Date.now() + TIMEOUT;
          for (;;) {
            const value = await evaluate(fn, arg).catch((error) => {
              if (error.name !== 'NoSuchFrameError') throw error;
              return null;
            });
            if (value) return value;
            if (Date.now() > deadline) throw new Error(`waited ${TIMEOUT} ms for ${fn}`);
            await sleep(50);
          }
        },
        type: (text) => actions().sendKeys(text).perform(),
        press: (key) => stroke(actions(), key).perform(),
        down: (key) => actions().keyDown(code(key)).perform(),
        up: (key) => actions().keyUp(code(key)).perform(),
        chord: (modifier, key) =>
          stroke(actions().keyDown(code(modifier)), key).keyUp(code(modifier)).perform(),
        click,
        tap() {
          throw new Error('WebKit under WebDriver has no touch screen');
        },
        async screenshot(file) {
          fs.writeFileSync(file, Buffer.from(await driver.takeScreenshot(), 'base64'));
        },
        async close() {
          const problems = await evaluate(problemsSeen, folderOf(url));
          await driver.get('about:blank');
          return problems;
        },
      };
    },
    close,
    headScript: `(${watchProblems})();`,
  };
}

const all = [
  { name: 'chromium', touch: true, preload: true, scriptedPaste: true, launch: launchChromium },
  { name: 'firefox', touch: false, preload: true, scriptedPaste: false, launch: launchFirefox },
  { name: 'webkit', touch: false, preload: false, scriptedPaste: true, launch: launchWebKitEngine },
];
const picked = pickEngines(all.map((engine) => engine.name));
const engines = all.filter((engine) => picked.includes(engine.name));
for (const engine of all) {
  const launch = engine.launch;
  engine.launch = () => launch(engine);
}

const chromium = all[0];


// One engine's browser and the static server on 127.0.0.1 for the tests of a
// file (or of a describe block), both stopped after them. open(t, options)
// opens a page, index.html by default, that fails test t if it logged an
// error or left its folder (unless options.failing); options as a browser's
// open, with url and viewport (DESKTOP by default).
function useBrowser(engine = chromium) {
  const shared = { engine };
  let server;
  before(async () => {
    shared.browser = await engine.launch();
    server = await startStaticServer(site, shared.browser.headScript);
    shared.base = server.base;
  });
  after(async () => {
    try {
      if (shared.browser) await shared.browser.close();
    } finally {
      if (server) await server.stop();
    }
  });
  shared.open = async (t, options = {}) => {
    // A screen named but undefined (imported from where it is not) would
    // silently test the desktop instead.
    if ('viewport' in options && !options.viewport) throw new Error('open: no viewport given (the screens: facts.js)');
    const url = options.url || shared.base + 'index.html';
    const page = checkedPoints(await shared.browser.open(url, options.viewport || DESKTOP, options));
    t.after(async () => {
      const problems = await page.close();
      if (!options.failing) assert.deepEqual(problems, [], 'the page logged an error or left its folder');
    });
    return page;
  };
  return shared;
}

// --- axe-core ---------------------------------------------------------------

// The rules every page and every state of it is held to: WCAG 2.0, 2.1 and
// 2.2 at levels A and AA, and axe's best practice.
const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice'];
const axeSource = fs.readFileSync(path.join(root, 'web/node_modules/axe-core/axe.min.js'), 'utf8');

// axe-core's violations on the page as it stands, each as "rule: targets".
async function axeViolations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async (tags) => {
    const result = await window.axe.run(document, { runOnly: { type: 'tag', values: tags } });
    return result.violations.map((rule) => `${rule.id}: ${rule.nodes.map((node) => node.target).join(', ')}`);
  }, AXE_TAGS);
}

// --- Points on the screen ------------------------------------------------------

// The middle of the at-th element that selector matches, in CSS pixels of the
// viewport, where a click or a tap on it lands; null if it has no box. As a
// person does, it waits for the element to stand still: no scroll of the page
// under way (from a key the browser scrolls for, begun or not, to its end
// where the engine tells it) and the same box at two frames in a row. In a
// field the browser may or may not scroll for a page key: a test that presses
// one there waits for that scroll itself. The point must show the element:
// one outside the window or under another element fails at once, naming both.
async function middleOf(page, selector, at = 0) {
  const found = await page.evaluate(
    (selector, at) =>
      new Promise((resolve) => {
        const target = () => document.querySelectorAll(selector)[at];
        const boxOf = () => target()?.getBoundingClientRect();
        const same = (a, b) => a && b && a.left === b.left && a.top === b.top && a.width === b.width;
        const named = (node) =>
          node ? `<${node.localName}${node.id ? '#' + node.id : ''}${node.className && typeof node.className === 'string' ? '.' + node.className.trim().split(/\s+/).join('.') : ''}>` : 'nothing';
        let last = null;
        const look = () => {
          const box = boxOf();
          if (!box || !box.width) return resolve(null);
          if (window.__scrollAwaited || window.__scrolling || !same(box, last)) {
            last = box;
            return requestAnimationFrame(look);
          }
          const x = box.left + box.width / 2;
          const y = box.top + box.height / 2;
          if (x < 0 || y < 0 || x >= innerWidth || y >= innerHeight) {
            return resolve({ x, y, fault: `outside the window (${innerWidth} x ${innerHeight}, scrolled to ${scrollY})` });
          }
          const top = document.elementFromPoint(x, y);
          if (!target().contains(top)) return resolve({ x, y, fault: `under ${named(top)}` });
          resolve({ x, y });
        };
        requestAnimationFrame(look);
      }),
    selector,
    at,
  );
  if (found?.fault) throw new Error(`${selector} (${at}): its middle (${Math.round(found.x)}, ${Math.round(found.y)}) is ${found.fault}`);
  return found && { x: found.x, y: found.y };
}

// A click, or a tap, at the middle of the at-th element that selector
// matches, once it stands still there (middleOf).
async function clickOn(page, selector, at = 0) {
  const point = await middleOf(page, selector, at);
  if (!point) throw new Error(`${selector} (${at}) has no box to click`);
  await page.click(point.x, point.y);
}
async function tapOn(page, selector, at = 0) {
  const point = await middleOf(page, selector, at);
  if (!point) throw new Error(`${selector} (${at}) has no box to tap`);
  await page.tap(point.x, point.y);
}

// What a click or a tap at (x, y) lands on, described; a point outside the
// window fails at once.
async function pointOnScreen(page, x, y, how) {
  const seen = await page.evaluate(
    (x, y) => {
      if (x < 0 || y < 0 || x >= innerWidth || y >= innerHeight) return `outside the window (${innerWidth} x ${innerHeight})`;
      return document.elementFromPoint(x, y) ? '' : 'on no element';
    },
    x,
    y,
  );
  if (seen) throw new Error(`a ${how} at (${Math.round(x)}, ${Math.round(y)}) is ${seen}`);
}

// Each page's click and tap at a point checked first (pointOnScreen).
function checkedPoints(page) {
  const { click, tap } = page;
  page.click = async (x, y) => (await pointOnScreen(page, x, y, 'click'), click(x, y));
  page.tap = async (x, y) => (await pointOnScreen(page, x, y, 'tap'), tap(x, y));
  return page;
}


module.exports = { axeViolations, chromium, clickOn, engines, middleOf, startStaticServer, tapOn, useBrowser };
