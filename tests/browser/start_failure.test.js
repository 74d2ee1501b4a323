// The page whose program cannot run, in each engine of driver.js, on a laptop
// and on a phone: its script missing (a 404, or a first visit that loses the
// network), cut short (a deploy caught halfway), or its start throwing. In
// place of the console, the page shows its notice in view, in the words that
// index.html holds for it, says them through its spoken log, leaves no text
// box to type into and puts the focus on Recharger; Recharger, clicked or
// tapped where it is, loads the page again, which plays once its script is
// whole.
//
// Run by make test-web: node --test tests/browser/start_failure.test.js
// Screenshot: build-web/cannot-start-phone.png (Chromium, the script missing).
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const { axeViolations, engines, middleOf, startStaticServer, useBrowser } = require('../harness/driver.js');
const { LAPTOP, PHONE, site } = require('../harness/facts.js');
const { START, waitForPrompt } = require('../harness/game.js');

// The notice's words and its button's, from index.html, which shows them
// without the page's script.
const { CANNOT_START: WORDS, RELOAD: AGAIN } = require('../harness/page_words.js');
const script = fs.readdirSync(site).find((name) => /^column-trick\.\w+\.js$/.test(name));

// What each case does to the script in a copy of the site.
const spoilers = {
  missing: (file) => fs.rmSync(file),
  'cut short': (file) => fs.truncateSync(file, Math.floor(fs.statSync(file).size / 2)),
  'throwing at its start': (file) =>
    fs.appendFileSync(file, '\n;ColumnTrickPage = { start() { throw new Error("no start"); } };\n'),
};

let work;
before(() => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-start-'));
});
after(() => fs.rmSync(work, { recursive: true, force: true }));

// The notice as the page shows it, once it shows it.
const noticeShown = (page) =>
  page.waitFor(() => {
    const notice = document.getElementById('cannot-start');
    if (notice.hidden) return null;
    const box = notice.getBoundingClientRect();
    const button = notice.querySelector('button');
    return {
      words: notice.firstElementChild.textContent.replace(/\s+/g, ' ').trim(),
      button: button.textContent,
      inView: box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight && box.right <= innerWidth,
      said: [...document.getElementById('spoken').children].map((said) => said.textContent),
      consoleShown: document.getElementById('console').getClientRects().length > 0,
      typing: document.getElementById('typed').getClientRects().length > 0,
      focused: document.activeElement === button,
    };
  });

for (const engine of engines) {
  describe(engine.name, () => {
    const shared = useBrowser(engine);
    for (const [kind, spoil] of Object.entries(spoilers)) {
      for (const [size, viewport] of [['laptop', LAPTOP], ['phone', PHONE]]) {
        test(`its script ${kind}, on a ${size}: the page says the trick cannot start, and Recharger starts it`, async (t) => {
          const folder = fs.mkdtempSync(path.join(work, `${engine.name}-`));
          fs.cpSync(site, folder, { recursive: true });
          const file = path.join(folder, script);
          const whole = fs.readFileSync(file);
          spoil(file);
          const server = await startStaticServer(folder, shared.browser.headScript);
          t.after(server.stop);
          const page = await shared.open(t, { url: server.base + 'index.html', viewport, failing: true });

          const shown = await noticeShown(page);
          assert.deepEqual(
            shown,
            { words: WORDS, button: AGAIN, inView: true, said: [WORDS], consoleShown: false, typing: false, focused: true },
            'the notice in view, said, in place of the console and its text box, the focus on its button',
          );
          if (engine.name === 'chromium' && size === 'phone' && kind === 'missing') {
            await page.screenshot(path.join(path.dirname(site), 'cannot-start-phone.png'));
          }
          // WebKit's driver runs functions only, not axe's source.
          if (engine.name !== 'webkit') assert.deepEqual(await axeViolations(page), []);

          fs.writeFileSync(file, whole);
          const { x, y } = await middleOf(page, '#cannot-start button');
          await (viewport.phone && engine.touch ? page.tap(x, y) : page.click(x, y));
          await waitForPrompt(page, START);
        });
      }
    }
  });
}
