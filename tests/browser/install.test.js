// The built page as an installable web app in headless Chromium: Chromium's
// own installability check, the whole trick played again with the server gone
// and the network off, a player who comes back after a new build was put
// online, a new build whose files the server answers with other bytes, and
// file:// left as it was; and in Chromium and Firefox, a tab that asks for
// its script only after newer builds took it over.
//
// Run by make test-web: node --test tests/browser/install.test.js
'use strict';

const { chromium, engines, startStaticServer, useBrowser } = require('../harness/driver.js');
const { DESKTOP, site } = require('../harness/facts.js');
const { TITLE } = require('../harness/page_words.js');
const { FIRST, LATER, START, exitStatusOf, typeToEnd, waitForPrompt, waitForStatus } = require('../harness/game.js');

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const { pathToFileURL } = require('node:url');

const root = path.join(__dirname, '..', '..');
// One Chromium for the file: Chromium installs nothing from an incognito
// context, so all tests share its profile; each serves the site at a port of
// its own, an origin with its own service worker and caches.
const shared = useBrowser();

let work;
before(() => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-install-'));
});
after(() => fs.rmSync(work, { recursive: true, force: true }));

// Serves folder on 127.0.0.1 (options as startStaticServer's) and opens a page
// at path in it with the driver's open (options as its own), in Chromium or
// in the browser given; the server stops once the page has closed, at the
// end of test t, or before if the test calls stop().
async function openServed(t, folder, { path: at = 'index.html', hosted, slow, ...options } = {}, browser = shared) {
  const server = await startStaticServer(folder, null, { hosted, slow });
  try {
    const page = await browser.open(t, { ...options, url: server.base + at });
    return { page, url: server.base, stop: server.stop };
  } finally {
    t.after(server.stop);
  }
}

// Until the service worker has kept the site's files and controls the page.
const waitForServiceWorker = (page) => page.waitFor(() => navigator.serviceWorker.controller !== null);

const cacheNames = (page) => page.evaluate(() => caches.keys());

// The URLs of the responses that the page gets from now on, each with whether
// the service worker gave it.
function recordResponses(page) {
  const served = [];
  page.chromium.on('response', (response) => {
    if (!response.url().startsWith('data:')) served.push([response.url(), response.fromServiceWorker()]);
  });
  return served;
}

// Width and height from a PNG's header.
function pngSize(file) {
  const bytes = fs.readFileSync(file);
  assert.equal(bytes.toString('latin1', 1, 4), 'PNG', `${file} is a PNG`);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

test('Chromium finds the page installable, with its manifest and icons', async (t) => {
  const { page } = await openServed(t, site);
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

// The site's folder address was never asked for on the visit: the service
// worker answers it with the page.
test('after one visit, the site’s address plays the whole trick with the server gone and offline', async (t) => {
  const { page, url, stop } = await openServed(t, site);
  await waitForServiceWorker(page);
  await stop();
  await page.chromium.setOfflineMode(true);

  const served = recordResponses(page);
  await page.chromium.goto(url);
  await typeToEnd(page);
  assert.equal(await exitStatusOf(page), 0);
  assert.ok(await page.evaluate(() => document.querySelectorAll('#explanation .step').length), 'the explanation');
  const named = namedBy(site, 'index.html');
  assert.equal(named.length, 3, `the two scripts and the second one's style sheet: ${named}`);
  for (const file of ['', ...named]) {
    assert.ok(served.some(([asked]) => asked === url + file), `${url + file} served`);
  }
  for (const [file, fromServiceWorker] of served) assert.ok(fromServiceWorker, `${file} from the cache`);
});

// The site's scripts and style sheets that a page of it names.
const namedBy = (folder, page) => {
  const html = fs.readFileSync(path.join(folder, page), 'utf8');
  return fs.readdirSync(folder).filter((file) => /\.\w{8}\.(css|js)$/.test(file) && html.includes(`"${file}"`));
};

// --- a new build put online ------------------------------------------------------

// The build's last step: the scripts and style sheets named after their
// content, the pages pointed at them, and the service worker written with
// each file's hash and a cache named after them all.
function stamp(folder) {
  const files = fs.readdirSync(folder).filter((file) => file !== 'service-worker.js');
  const template = path.join(root, 'web/site/service-worker.js');
  execFileSync(process.execPath, [path.join(root, 'web/build/stamp_site.js'), folder, template, ...files]);
}

// A build of the site as make web gives it, with its number in the page's
// title, where a player sees it, at the end of each script its page loads, which
// then write it on the page as they run, and in the style sheet that comes
// with the second script (the page's own style is in the page); stamped
// again, as the build does.
function numberedBuild(under, number) {
  const folder = path.join(under, `build-${number}`);
  fs.cpSync(site, folder, { recursive: true });
  const page = path.join(folder, 'index.html');
  const html = fs.readFileSync(page, 'utf8');
  const numbered = html.replace(/(<h1>[^<]*)(<\/h1>)/, `$1 (version ${number})$2`);
  assert.notEqual(numbered, html, 'index.html has its title');
  fs.writeFileSync(page, numbered);
  const scripts = namedBy(folder, 'index.html').filter((file) => file.endsWith('.js'));
  const marks = scripts.map((script) => `${script.replace(/\.\w+\.js$/, '.js')} ${number}`);
  scripts.forEach((script, at) => {
    const run = 'document.documentElement.dataset.scriptsRun';
    const mark = `${run} = [${run}, ${JSON.stringify(marks[at])}].filter(Boolean).join(', ');`;
    fs.appendFileSync(path.join(folder, script), `\n;${mark}\n`);
  });
  const style = namedBy(folder, 'index.html').find((file) => file.endsWith('.css'));
  fs.appendFileSync(path.join(folder, style), `\n:root{--build:"${number}"}\n`);
  stamp(folder);
  return { folder, number, title: `${TITLE} (version ${number})`, scripts: marks.sort() };
}

// Points link, the folder that the server serves, at folder in one step.
function serveFrom(link, folder) {
  const next = `${link}.next`;
  fs.symlinkSync(folder, next);
  fs.renameSync(next, link);
}

// The build of what the page shows: its title, the scripts that ran and the
// number of the style sheet that came with the second.
const buildShown = (page) =>
  page.evaluate(() => ({
    title: document.querySelector('h1').textContent,
    scripts: (document.documentElement.dataset.scriptsRun || '').split(', ').filter(Boolean).sort(),
    style: getComputedStyle(document.documentElement).getPropertyValue('--build').trim(),
  }));

// The first prompt shown and answered, as a player would, up to the second
// question; returns the build played, which must be one of builds, whole.
async function playsOneBuild(page, builds, when) {
  await waitForPrompt(page, START);
  await page.press('Enter');
  await waitForPrompt(page, FIRST);
  await page.type('1');
  await page.press('Enter');
  await waitForPrompt(page, LATER);
  // The explanation's script and style sheet, loaded after the first prompt,
  // have come too.
  await page.waitFor(
    () =>
      (document.documentElement.dataset.scriptsRun || '').split(', ').length === 2 &&
      getComputedStyle(document.documentElement).getPropertyValue('--build'),
  );
  const shown = await buildShown(page);
  const build = builds.find(({ title }) => title === shown.title);
  assert.ok(build, `${when}: the page is one of the builds: ${JSON.stringify(shown)}`);
  assert.deepEqual(shown.scripts, build.scripts, `${when}: the scripts are the page's build's`);
  assert.equal(shown.style, `"${build.number}"`, `${when}: the style is the page's build's`);
  return build.number;
}

// A reload of the page, as a player who comes back does; until the page has
// loaded.
async function reload(page) {
  const before = await page.evaluate(() => performance.timeOrigin);
  await page.evaluate(() => setTimeout(() => location.reload()));
  await page.waitFor((before) => performance.timeOrigin !== before && document.readyState === 'complete', before);
}

// Whether a new service worker took over the page since it loaded.
function watchController() {
  window.newWorker = false;
  navigator.serviceWorker?.addEventListener('controllerchange', () => (window.newWorker = true));
}

for (const network of ['plain', 'slow']) {
  const name = `a player who comes back plays a new build at the next load but one, then offline (${network} network)`;
  test(name, async (t) => {
    const under = fs.mkdtempSync(path.join(work, `${network}-`));
    const builds = [numberedBuild(under, 1), numberedBuild(under, 2)];
    const served = path.join(under, 'served');
    serveFrom(served, builds[0].folder);
    const options = { hosted: true, slow: network === 'slow', prepare: watchController };
    // The site's folder address, as a player types it.
    const { page, url, stop } = await openServed(t, served, { path: '', ...options });
    assert.equal(await playsOneBuild(page, builds, 'the first visit'), 1);
    await waitForServiceWorker(page);
    const [firstCache] = await cacheNames(page);

    serveFrom(served, builds[1].folder);
    await reload(page);
    const next = await playsOneBuild(page, builds, 'the next load');
    // The new build installs meanwhile, and takes over the page.
    if (next === 1) {
      await page.waitFor(() => window.newWorker).catch((error) => {
        throw new Error(`no new service worker took over the page: ${error.message}`);
      });
    }
    await reload(page);
    assert.equal(await playsOneBuild(page, builds, 'the load after'), 2);

    await stop();
    await page.chromium.setOfflineMode(true);
    const responses = recordResponses(page);
    await reload(page);
    assert.equal(await playsOneBuild(page, builds, 'offline'), 2);
    assert.ok(responses.some(([asked]) => asked === url), 'the page served');
    for (const [file, fromServiceWorker] of responses) assert.ok(fromServiceWorker, `${file} from the cache`);
    const caches = await cacheNames(page);
    assert.equal(caches.length, 1, 'one cache left');
    assert.notEqual(caches[0], firstCache, 'the first build’s cache is gone');
  });
}

// The versions of the service worker served at url (this test's origin) as
// Chromium reports them, from now on: failed() is settled once a version has
// become redundant without ever having been active, as when its install
// fails (a worker that never fails leaves the test to its timeout). Chromium
// reports the workers of the whole profile, which the other tests of the
// file share at origins of their own: theirs are no sign of this one's.
async function watchWorkers(page, url) {
  const session = await page.chromium.createCDPSession();
  const seen = new Map();
  let failedOne;
  const failed = new Promise((resolve) => (failedOne = resolve));
  session.on('ServiceWorker.workerVersionUpdated', ({ versions }) => {
    for (const { versionId, status, scriptURL } of versions) {
      if (!scriptURL.startsWith(url)) continue;
      const statuses = seen.get(versionId) || new Set();
      seen.set(versionId, statuses.add(status));
      if (status === 'redundant' && !statuses.has('activated')) failedOne(versionId);
    }
  });
  await session.send('ServiceWorker.enable');
  return { failed: () => failed };
}

// A deploy caught halfway, or a proxy's stale copy: build 2 is online but
// its page is answered with build 1's bytes. Build 2's worker must not keep
// it (its page would then ask for a script that no cache holds).
test('a new build whose page the server answers with other bytes is not kept, and the build installed plays on', { timeout: 120000 }, async (t) => {
  const under = fs.mkdtempSync(path.join(work, 'halfway-'));
  const builds = [numberedBuild(under, 1), numberedBuild(under, 2)];
  const halfway = path.join(under, 'halfway');
  fs.cpSync(builds[1].folder, halfway, { recursive: true });
  fs.copyFileSync(path.join(builds[0].folder, 'index.html'), path.join(halfway, 'index.html'));
  const served = path.join(under, 'served');
  serveFrom(served, builds[0].folder);
  const { page, url } = await openServed(t, served, { path: '', hosted: true, prepare: watchController });
  assert.equal(await playsOneBuild(page, builds, 'the first visit'), 1);
  await waitForServiceWorker(page);
  const kept = await cacheNames(page);

  const workers = await watchWorkers(page, url);
  serveFrom(served, halfway);
  await reload(page);
  assert.equal(await playsOneBuild(page, builds, 'the load after the deploy caught halfway'), 1);
  await workers.failed();
  assert.deepEqual(await cacheNames(page), kept, 'nothing of the new build is kept');
  assert.equal(await page.evaluate(() => window.newWorker), false, 'no new worker took the page over');

  // The deploy done, the next visit installs build 2, played at the load after.
  serveFrom(served, builds[1].folder);
  await reload(page);
  assert.equal(await playsOneBuild(page, builds, 'the load after the deploy'), 1);
  await page.waitFor(() => window.newWorker);
  await reload(page);
  assert.equal(await playsOneBuild(page, builds, 'the load after that'), 2);
});

// Counts the new service workers that took the page over; on the load after
// the test set "hold script" in the tab's session storage, the page's
// first script is asked for only once the test calls releaseScript(), as in a tab
// in the background, which asks for it at its first frame and gets none.
function holdScript() {
  window.takenOver = 0;
  navigator.serviceWorker?.addEventListener('controllerchange', () => window.takenOver++);
  if (!sessionStorage.getItem('hold script')) return;
  sessionStorage.removeItem('hold script');
  const append = Element.prototype.append;
  Element.prototype.append = function (...nodes) {
    if (!nodes.some((node) => node.tagName === 'SCRIPT')) return append.apply(this, nodes);
    // Only the first: the explanation's, which that one asks for later, is
    // asked for as it comes.
    Element.prototype.append = append;
    window.releaseScript = () => append.apply(this, nodes);
  };
}

// Until the page has been taken over count times (holdScript counts), for
// 15 s at most; on the event, not by polling, which puppeteer does at each
// frame, and a tab in the background has none.
const takenOver = (page, count) =>
  page.evaluate(
    (count) =>
      new Promise((resolve, reject) => {
        const enough = () => window.takenOver >= count && resolve();
        enough();
        navigator.serviceWorker.addEventListener('controllerchange', enough);
        setTimeout(() => reject(new Error(`taken over ${window.takenOver} times, not ${count}`)), 15000);
      }),
    count,
  );

for (const engine of engines.filter((one) => one.preload)) {
  describe(engine.name, () => {
    const browser = engine === chromium ? shared : useBrowser(engine);
    const name = 'a tab that asks for its script after two newer builds took it over plays its own, then the newest';
    test(name, async (t) => {
      const under = fs.mkdtempSync(path.join(work, `held-${engine.name}-`));
      const builds = [1, 2, 3].map((number) => numberedBuild(under, number));
      const served = path.join(under, 'served');
      serveFrom(served, builds[0].folder);
      // Served with no caching headers: build 1's script can come from the
      // worker's caches only, not from the browser's HTTP cache.
      const options = { path: '', prepare: holdScript };
      const { page: tab, url, stop } = await openServed(t, served, options, browser);
      assert.equal(await playsOneBuild(tab, builds, 'the first visit'), 1);
      await waitForServiceWorker(tab);

      // Build 2 put online; the tab, reloaded, holds its script back; build 2
      // installs meanwhile and takes it over.
      serveFrom(served, builds[1].folder);
      await tab.evaluate(() => sessionStorage.setItem('hold script', 'yes'));
      await reload(tab);
      await takenOver(tab, 1);
      // Another tab, in front, plays build 2, whose pages need none of build
      // 1's files; build 3 put online, its reload has build 3 installed,
      // which takes both tabs over.
      const other = await browser.browser.open(url, DESKTOP, { prepare: holdScript });
      assert.equal(await playsOneBuild(other, builds, 'another tab'), 2);
      serveFrom(served, builds[2].folder);
      await reload(other);
      await takenOver(tab, 2);
      assert.deepEqual(await other.close(), [], 'the other tab logged no error');
      const held = await tab.evaluate(() => [document.querySelector('h1').textContent, typeof ColumnTrickPage]);
      assert.deepEqual(held, [builds[0].title, 'undefined'], 'the held tab is build 1’s page, its script not asked for');

      await tab.evaluate(() => window.releaseScript());
      assert.equal(await playsOneBuild(tab, builds, 'the held tab, its script asked for'), 1);

      await reload(tab);
      assert.equal(await playsOneBuild(tab, builds, 'the tab reloaded'), 3);
      await stop();
      await reload(tab);
      assert.equal(await playsOneBuild(tab, builds, 'the tab reloaded with the server gone'), 3);
      assert.equal((await cacheNames(tab)).length, 1, 'one cache left');
    });
  });
}

// --- what a page without the app still does -------------------------------------

// The program's WebAssembly comes embedded in column-trick.js and is compiled
// as that script runs; it runs if it deals the first grid.
test('the embedded program runs in a browser without Uint8Array.fromHex', async (t) => {
  const { page } = await openServed(t, site, { prepare: () => delete Uint8Array.fromHex });
  assert.equal(await page.evaluate(() => typeof Uint8Array.fromHex), 'undefined');
  await waitForPrompt(page, START);
  await page.press('Enter');
  await waitForPrompt(page, FIRST);
});

// Its WebAssembly refused after the script has loaded: the page says that
// the trick cannot start, as when its script cannot load, and offers
// Recharger, not another run of a program that cannot be compiled.
test('a program that cannot be compiled is said as a page that cannot start', async (t) => {
  const refuse = () => (WebAssembly.compile = () => Promise.reject(new Error('refused')));
  const { page } = await openServed(t, site, { prepare: refuse, failing: true });
  const shown = await page.waitFor(() => {
    const notice = document.getElementById('cannot-start');
    if (notice.hidden) return null;
    const hidden = (id) => document.getElementById(id).getClientRects().length === 0;
    return {
      said: document.getElementById('spoken').textContent.includes(notice.firstElementChild.textContent.trim().slice(0, 30)),
      focused: document.activeElement === notice.querySelector('button'),
      gone: ['console', 'keys', 'restart', 'replay'].every(hidden),
    };
  });
  assert.deepEqual(shown, { said: true, focused: true, gone: true });
});

test('from file:// the page registers nothing and logs no error', async (t) => {
  const countRegistrations = () => {
    window.registrations = 0;
    const worker = navigator.serviceWorker;
    if (!worker) return;
    const register = worker.register.bind(worker);
    worker.register = (...args) => (window.registrations++, register(...args));
  };
  const url = pathToFileURL(path.join(site, 'index.html')).href;
  const page = await shared.open(t, { url, prepare: countRegistrations });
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
