// The built page as an installable web app in headless Chromium: Chromium's
// own installability check, the whole trick played again with the server gone
// and the network off, a new build taking the old one's place, and file://
// left as it was.
//
// Run by make test-web: node --test tests/web_install.test.js
'use strict';

const { site, useBrowser, startStaticServer } = require('./web_driver.js');
const { FIRST, START, exitStatusShown, typeToEnd, waitForPrompt, waitForStatus } = require('./web_game.js');

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { pathToFileURL } = require('node:url');

const root = path.join(__dirname, '..');
// One Chromium for the file: Chromium installs nothing from an incognito
// context, so all tests share its profile; each serves the site at a port of
// its own, an origin with its own service worker and caches.
const shared = useBrowser();

let work;
before(() => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-install-'));
});
after(() => fs.rmSync(work, { recursive: true, force: true }));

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
// its folder, unless it fails on purpose (failing: true); prepare, if given,
// runs in the page before its scripts.
async function openPage(t, url, { prepare, failing = false } = {}) {
  const page = await shared.browser.open(url, { width: 1000, height: 900 }, { prepare });
  atEnd(t, async () => {
    const problems = await page.close();
    if (!failing) assert.deepEqual(problems, [], 'the page logged an error or left its folder');
  });
  return page;
}

// Until the service worker has kept the site's files and controls the page.
const waitForServiceWorker = (page) => page.waitFor(() => navigator.serviceWorker.controller !== null);

const cacheNames = (page) => page.evaluate(() => caches.keys());

// Plays the whole trick by keyboard, to the program's end.
async function playWholeTrick(page) {
  await typeToEnd(page);
  assert.equal(await exitStatusShown(page), 0);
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
  const session = await page.chromium.createCDPSession();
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
  await page.chromium.setOfflineMode(true);

  const served = [];
  page.chromium.on('response', (response) => {
    if (!response.url().startsWith('data:')) served.push([response.url(), response.fromServiceWorker()]);
  });
  await page.chromium.reload();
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
  await page.waitFor(async (before) => {
    const names = await caches.keys();
    return names.length === 1 && names[0] !== before;
  }, before);
  const kept = await page.evaluate(() => caches.match('column-trick.js').then((response) => response.text()));
  assert.ok(kept.endsWith('// rebuilt\n'), 'the cache holds the new build');
});

// The program's WebAssembly comes embedded in column-trick.js and is compiled
// as that script runs; it runs if it deals the first grid.
test('the embedded program runs in a browser without Uint8Array.fromBase64', async (t) => {
  const { url } = await serve(t, site);
  const page = await openPage(t, url + 'index.html', { prepare: () => delete Uint8Array.fromBase64 });
  assert.equal(await page.evaluate(() => typeof Uint8Array.fromBase64), 'undefined');
  await waitForPrompt(page, START);
  await page.press('Enter');
  await waitForPrompt(page, FIRST);
});

test('a program that cannot be compiled ends the run on the page', async (t) => {
  const { url } = await serve(t, site);
  const refuse = () => (WebAssembly.compile = () => Promise.reject(new Error('refused')));
  const page = await openPage(t, url + 'index.html', { prepare: refuse, failing: true });
  // The page says so and offers another run.
  assert.match(await waitForStatus(page), /n’a pas pu démarrer/);
  assert.equal(await page.evaluate(() => document.getElementById('replay').hidden), false);
});

test('from file:// the page registers nothing and logs no error', async (t) => {
  const countRegistrations = () => {
    window.registrations = 0;
    const worker = navigator.serviceWorker;
    if (!worker) return;
    const register = worker.register.bind(worker);
    worker.register = (...args) => (window.registrations++, register(...args));
  };
  const page = await openPage(t, pathToFileURL(path.join(site, 'index.html')).href, { prepare: countRegistrations });
  await waitForPrompt(page, START);
  // Over http the page sets itself up as an app once loaded and idle; from
  // file:// it must not: wait past that point.
  await page.waitFor(() => document.readyState === 'complete');
  await page.evaluate(() => new Promise((resolve) => requestIdleCallback(() => requestIdleCallback(resolve))));
  assert.deepEqual(
    await page.evaluate(() => [window.registrations, document.querySelectorAll('link[rel=manifest]').length]),
    [0, 0],
  );
  assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
});
