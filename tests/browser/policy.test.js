// The page's Content-Security-Policy, in each engine of driver.js: a built
// page into which a script is put that the policy does not allow (written
// in the page, or from another origin) refuses it, says so by a
// securitypolicyviolation event, and plays on. That nothing the page itself
// does is refused, every browser test checks: driver.js counts each
// violation as a problem of the page.
//
// Run by make test-web: node --test tests/browser/policy.test.js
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
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-policy-'));
});
after(() => fs.rmSync(work, { recursive: true, force: true }));

const ran = "document.documentElement.dataset.injected = 'ran';";
// Each script put at the end of the page, and what the violation names.
const injected = [
  { name: 'written in the page', markup: `<script>${ran}</script>`, blocked: 'inline' },
  { name: 'from another origin', markup: '<script src="http://127.0.0.2:9/elsewhere.js"></script>', blocked: 'http://127.0.0.2:9' },
];

for (const engine of engines) {
  describe(engine.name, () => {
    const shared = useBrowser(engine);
    for (const { name, markup, blocked } of injected) {
      test(`a script ${name} is refused, and the page plays`, async (t) => {
        const folder = fs.mkdtempSync(path.join(work, `${engine.name}-`));
        fs.cpSync(site, folder, { recursive: true });
        const page = path.join(folder, 'index.html');
        const html = fs.readFileSync(page, 'utf8');
        assert.match(html, /<head>\s*<meta http-equiv="Content-Security-Policy"/, 'the policy first in the head');
        fs.writeFileSync(page, html.replace('</body>', `${markup}</body>`));
        const server = await startStaticServer(folder, shared.browser.headScript);
        t.after(server.stop);
        const tab = await shared.open(t, { url: server.base + 'index.html', failing: true });

        await waitForPrompt(tab, START);
        await tab.press('Enter');
        await waitForPrompt(tab, FIRST);
        const seen = await tab.evaluate(() => [document.documentElement.dataset.injected ?? null, window.__problems]);
        assert.equal(seen[0], null, 'the script did not run');
        // WebKit reports a script from elsewhere twice.
        const refused = [...new Set(seen[1].filter((problem) => problem.startsWith('policy: ')))];
        assert.equal(refused.length, 1, `one violation: ${seen[1]}`);
        assert.match(refused[0], new RegExp(`^policy: script-src(-elem)? refused ${blocked}`));
      });
    }
  });
}
