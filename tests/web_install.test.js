// The built page as an installable web app in headless Chromium: Chromium's
// own installability check, the whole trick played again with the server gone
// and the network off, a new build taking the old one's place, and file://
// left as it was.
//
// Run by make test-web: node --test tests/web_install.test.js
'use strict';

const { CLOSING, REVEAL, START, columnOf, gridRows } = require('./program_text.js');
const { launchChromium, recordProblems, startStaticServer } = require('./web_support.js');

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { pathToFileURL } = require('node:url');

const root = path.join(__dirname, '..');
const site = process.env.COLUMN_TRICK_SITE || path.join(root, 'build-web/site');

const QUESTION = 'trouve votre numero ?  :  ';

let browser;
let profile;
let work;

before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-install-'));
  profile = path.join(work, 'profile');
  browser = await launchChromium(profile);
});

after(async () => {
  if (browser) await browser.close();
  if (work) fs.rmSync(work, { recursive: true, force: true });
});

// Runs cleanup when test t ends, the last registered first: a page closes
// before the server it came from stops.
const cleanups = new WeakMap();
function atEnd(t, cleanup) {
  if (!cleanups.has(t)) {
    const list = [];
    cleanups.set(t, list);
    t.after(async () => {
      for (const step of list.reverse()) await step();
    });
  }
  cleanups.get(t).push(cleanup);
}

// Serves folder on 127.0.0.1 until the test ends or stop() is called.
async function serve(t, folder) {
  const server = await startStaticServer(folder);
  atEnd(t, server.stop);
  return { url: server.base, stop: server.stop };
}

// A page that fails the test if it logs an error or asks for anything outside
// its folder. Each test serves the site at a port of its own: an origin of its
// own, with its own service worker and caches. (Chromium installs nothing from
// an incognito context, so all share the browser's profile.)
// prepare, if given, runs in the page before its scripts; a page that fails
// on purpose may log errors (failing: true).
async function openPage(t, url, { prepare = null, failing = false } = {}) {
  const page = await browser.newPage();
  if (prepare) await page.evaluateOnNewDocument(prepare);
  const problems = recordProblems(page, url.slice(0, url.lastIndexOf('/') + 1));
  atEnd(t, async () => {
    await page.close();
    if (!failing) assert.deepEqual(problems, [], 'the page logged an error or left its folder');
  });
  await page.setViewport({ width: 1000, height: 900 });
  await page.goto(url);
  return page;
}

// Until the service worker has kept the site's files and controls the page.
async function waitForServiceWorker(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 15000 });
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

// Until the console's text ends with ending (a string or a regular
// expression), count times if a string: until the program waits after it.
async function waitForText(page, ending, count = 1) {
  const source = typeof ending === 'string' ? { text: ending } : { regex: ending.source };
  await page.waitForFunction(
    ({ text, regex, count }) => {
      const shown = document.getElementById('output').textContent;
      if (regex !== undefined) return new RegExp(regex).test(shown);
      return shown.endsWith(text) && shown.split(text).length > count;
    },
    { timeout: 15000 },
    { ...source, count },
  );
  return page.$eval('#output', (output) => output.textContent);
}

// Plays from the start prompt to the program's end, answering truthfully for
// the number in the middle of the first grid.
async function playWholeTrick(page) {
  await waitForText(page, START);
  await page.keyboard.press('Enter');
  let chosen;
  for (let question = 1; question <= 3; question++) {
    const text = await waitForText(page, QUESTION, question);
    const grid = gridRows(text).slice(-9);
    chosen ??= grid[4][1];
    await page.keyboard.type(String(columnOf(grid, chosen)));
    await page.keyboard.press('Enter');
  }
  const text = await waitForText(page, REVEAL);
  assert.equal(Number(text.match(REVEAL)[1]), chosen, 'the revealed number is the one chosen');
  await page.keyboard.press('Enter');
  await waitForText(page, CLOSING);
  await page.keyboard.press('Enter');
  const status = await page.waitForFunction(() => document.getElementById('status').textContent, {
    timeout: 15000,
  });
  assert.match(await status.jsonValue(), /code de sortie 0/);
}

// Width and height from a PNG's header.
function pngSize(file) {
  const bytes = fs.readFileSync(file);
  assert.equal(bytes.toString('latin1', 1, 4), 'PNG', `${file} is a PNG`);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

test('Chromium finds the page installable, with its manifest and icons', async (t) => {
  const { url } = await serve(t, site);
  const page = await openPage(t, url + 'index.html');
  await waitForServiceWorker(page);
  const session = await page.createCDPSession();
  const manifest = await session.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, [], 'the manifest parses without error');
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);

  const icons = JSON.parse(manifest.data).icons;
  for (const icon of icons.filter((one) => one.type === 'image/png')) {
    assert.equal(pngSize(path.join(site, icon.src)).join('x'), icon.sizes, icon.src);
  }
});

test('after one visit, the page plays the whole trick with the server gone and offline', async (t) => {
  const server = await serve(t, site);
  const page = await openPage(t, server.url + 'index.html');
  await waitForServiceWorker(page);
  await server.stop();
  await page.setOfflineMode(true);

  const served = [];
  page.on('response', (response) => {
    if (!response.url().startsWith('data:')) served.push([response.url(), response.fromServiceWorker()]);
  });
  await page.reload();
  await playWholeTrick(page);
  for (const file of ['index.html', 'style.css', 'column-trick.js']) {
    assert.ok(served.some(([url]) => url.endsWith('/' + file)), `${file} served`);
  }
  for (const [file, fromServiceWorker] of served) assert.ok(fromServiceWorker, `${file} from the cache`);
});

test('a new build of the site replaces the old cache', async (t) => {
  const copy = path.join(work, 'site');
  fs.cpSync(site, copy, { recursive: true });
  atEnd(t, () => fs.rmSync(copy, { recursive: true, force: true }));
  // The build's last step, which writes the service worker.
  const worker = path.join(copy, 'service-worker.js');
  const files = fs.readFileSync(worker, 'utf8').match(/const siteFiles = '([^']*)'/)[1];
  const stamp = () =>
    execFileSync('cmake', [
      `-DSITE=${copy}`,
      `-DFILES=${files}`,
      `-DTEMPLATE=${path.join(root, 'web/service-worker.js')}`,
      `-DOUTPUT=${worker}`,
      '-P',
      path.join(root, 'web/stamp_service_worker.cmake'),
    ]);
  stamp();
  const { url } = await serve(t, copy);
  const page = await openPage(t, url + 'index.html');
  await waitForServiceWorker(page);
  const [before] = await cacheNames(page);
  assert.equal((await cacheNames(page)).length, 1);

  // The build again, with one file changed.
  fs.appendFileSync(path.join(copy, 'column-trick.js'), '// rebuilt\n');
  stamp();
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((one) => one.update()));
  await page.waitForFunction(
    async (before) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] !== before;
    },
    { timeout: 15000 },
    before,
  );
  const kept = await page.evaluate(() => caches.match('column-trick.js').then((response) => response.text()));
  assert.ok(kept.endsWith('// rebuilt\n'), 'the cache holds the new build');
});

// The program's WebAssembly comes embedded in column-trick.js and is compiled
// as that script runs.
test('the embedded program starts in a browser without Uint8Array.fromBase64', async (t) => {
  const { url } = await serve(t, site);
  const page = await openPage(t, url + 'index.html', { prepare: () => delete Uint8Array.fromBase64 });
  await waitForText(page, START);
});

test('a program that cannot be compiled ends the run on the page', async (t) => {
  const { url } = await serve(t, site);
  const refuse = () => (WebAssembly.compile = () => Promise.reject(new Error('refused')));
  const page = await openPage(t, url + 'index.html', { prepare: refuse, failing: true });
  // The page says so and offers another run.
  await page.waitForFunction(() => document.getElementById('status').textContent, { timeout: 15000 });
  assert.equal(await page.$eval('#replay', (replay) => replay.hidden), false);
});

test('from file:// the page registers nothing and logs no error', async (t) => {
  const page = await openPage(t, pathToFileURL(path.join(site, 'index.html')).href);
  await waitForText(page, START);
  // The page sets itself up as an app once loaded and idle: wait past that,
  // and a moment more for a refused registration to be reported.
  await page.waitForFunction(() => document.readyState === 'complete');
  await page.evaluate(() => new Promise((resolve) => requestIdleCallback(() => setTimeout(resolve, 300))));
  assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
});
