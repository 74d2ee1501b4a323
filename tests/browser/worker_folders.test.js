// The service worker answers for the site's own folder only, in Chromium and
// Firefox: the site hosted at an origin's root beside another app, and in a
// folder beside another app and with one in a folder of its own. Once the
// game was played, another app's folder still plays that app, a folder that
// does not exist gets the server's 404, and the game's folder plays with the
// server gone.
//
// Run by make test-web: node --test tests/browser/worker_folders.test.js
'use strict';

const { engines, startStaticServer, useBrowser } = require('../harness/driver.js');
const { site } = require('../harness/facts.js');
const { FIRST, START, waitForPrompt } = require('../harness/game.js');

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');

let work;
before(() => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-folders-'));
});
after(() => fs.rmSync(work, { recursive: true, force: true }));

const OTHER = 'Une autre application';
const otherApp = `<!doctype html><html lang="fr"><head><meta charset="utf-8"><title>${OTHER}</title></head><body><h1>${OTHER}</h1></body></html>`;

// Each layout: the game's folder on the origin, the other apps' folders, and
// folders that hold nothing; all paths from the origin's root.
const layouts = [
  { name: 'at the origin’s root', game: '', apps: ['other/'], missing: ['no-such-folder/', 'other/nested/'] },
  { name: 'in a folder', game: 'ct/', apps: ['other/', 'ct/app/'], missing: ['ct/no-such-folder/', 'no-such-folder/'] },
];

function host({ game, apps }) {
  const root = fs.mkdtempSync(path.join(work, 'host-'));
  fs.cpSync(site, path.join(root, game), { recursive: true });
  for (const app of apps) {
    fs.mkdirSync(path.join(root, app), { recursive: true });
    fs.writeFileSync(path.join(root, app, 'index.html'), otherApp);
  }
  return root;
}

for (const engine of engines.filter((one) => one.preload)) {
  describe(engine.name, () => {
    const browser = useBrowser(engine);
    for (const layout of layouts) {
      test(`the site ${layout.name}: other folders as the server has them, the game’s own offline`, async (t) => {
        const server = await startStaticServer(host(layout));
        t.after(server.stop);
        const game = server.base + layout.game;
        // Other apps' pages and the server's 404s are what this test asks for.
        const page = await browser.open(t, { url: game, failing: true });
        await waitForPrompt(page, START);
        await page.waitFor(() => navigator.serviceWorker.controller !== null);

        const tab = page.puppeteer;
        for (const folder of layout.apps) {
          const response = await tab.goto(server.base + folder);
          const shown = await tab.evaluate(() => document.querySelector('h1')?.textContent);
          assert.deepEqual([response.status(), shown], [200, OTHER], folder);
        }
        for (const folder of layout.missing) {
          const response = await tab.goto(server.base + folder);
          assert.equal(response.status(), 404, folder);
        }

        await server.stop();
        await tab.goto(game);
        await waitForPrompt(page, START);
        await page.press('Enter');
        await waitForPrompt(page, FIRST);
      });
    }
  });
}
