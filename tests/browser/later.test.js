// The page's second script and style sheet (learn.js, learn.css in the
// site: the explanation and « À vous »'s section), which the page loads
// after the game's first prompt: not before the program first waits for
// the player (Chromium, the page's resource timings), but at once when
// « À vous » is taken before that; and, in each engine that runs a script
// before the page's, when they cannot load (missing, cut short), the reveal
// says so where the explanation would be, and « À vous » where its section
// would be, seen and heard, with a button that loads them again and shows
// the explanation or the section once they are whole.
//
// Run by make test-web: node --test tests/browser/later.test.js
// Screenshot: build-web/explanation-cannot-load.png (Chromium, the script
// missing).
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const { chromium, engines, middleOf, startStaticServer, useBrowser } = require('../harness/driver.js');
const { PROJECTOR, site } = require('../harness/facts.js');
const { START, programInPage, typeToReveal, waitForPrompt } = require('../harness/game.js');
const { EXPLANATION_ARRIVED, EXPLANATION_TITLE } = require('../../web/page/explain/words.js');
const { CANNOT_LOAD, PRACTICE_CANNOT_LOAD, TRY_AGAIN } = require('../../web/page/learn/words.js');
const { OFFER, OPENED } = require('../../web/page/practice/offer_words.js');

const learnFiles = fs.readdirSync(site).filter((name) => /^learn\.\w+\.(js|css)$/.test(name));
const learnScript = learnFiles.find((name) => name.endsWith('.js'));
const learnStyle = learnFiles.find((name) => name.endsWith('.css'));

// Run in the page before its scripts: how many times the program had waited
// for the player when the explanation's files were first asked for.
function watchLearnAsked() {
  new MutationObserver((changes, observer) => {
    if (!document.querySelector('script[src^="learn."], link[href^="learn."]')) return;
    window.readsWhenAsked = Number(document.getElementById('console').dataset.reads || 0);
    observer.disconnect();
  }).observe(document, { subtree: true, childList: true });
}

describe('chromium', () => {
  const shared = useBrowser(chromium);
  test('the explanation’s script and style sheet are asked for only once the program waits for the player', async (t) => {
    const page = await shared.open(t, { prepare: watchLearnAsked });
    await waitForPrompt(page, START);
    const loaded = await page.waitFor(() => {
      const loaded = performance
        .getEntriesByType('resource')
        .filter((entry) => /\/learn\.\w+\.(js|css)$/.test(entry.name) && entry.responseEnd > 0)
        .map((entry) => entry.name.replace(/.*\//, ''));
      return loaded.length === 2 && loaded;
    });
    assert.deepEqual(loaded.sort(), learnFiles.sort());
    assert.equal(await page.evaluate(() => window.readsWhenAsked), 1, 'asked for at the first wait');
  });

  // On a slow network the reveal may come before the script: once it comes,
  // its cue is in view under the console, as at a reveal.
  test('the explanation\'s script coming after the reveal: its cue in view once shown, on a projector', async (t) => {
    let held = null;
    const arrived = new Promise((resolve) => (held = resolve));
    // A context of its own: no worker installed by an earlier test answers
    // for the network.
    const page = await shared.open(t, {
      viewport: PROJECTOR,
      newContext: true,
      setup: async (tab) => {
        await tab.setRequestInterception(true);
        tab.on('request', (request) => (/\/learn\.\w+\.js$/.test(request.url()) ? arrived.then(() => request.continue()) : request.continue()));
      },
    });
    await typeToReveal(page);
    assert.equal(await page.evaluate(() => document.getElementById('explanation-cue').hidden), true, 'no cue before the script');
    held();
    await page.waitFor(() => !document.getElementById('explanation-cue').hidden);
    await middleOf(page, '#explanation-cue');
  });
});

let work;
before(() => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-later-'));
});
after(() => fs.rmSync(work, { recursive: true, force: true }));

// What each case does to a copy of the site: the file it spoils and how.
const spoilers = {
  'its script missing': [learnScript, (file) => fs.rmSync(file)],
  'its script cut short': [learnScript, (file) => fs.truncateSync(file, Math.floor(fs.statSync(file).size / 2))],
  'its style sheet missing': [learnStyle, (file) => fs.rmSync(file)],
};

// The explanation's section as it shows, once it shows.
const sectionShown = (page) =>
  page.waitFor(() => {
    const section = document.getElementById('explanation');
    if (section.hidden) return null;
    return {
      title: section.querySelector('h2')?.textContent,
      words: section.querySelector('.alert p')?.textContent,
      button: section.querySelector('.alert button')?.textContent,
      cue: !document.getElementById('explanation-cue').hidden,
      said: [...document.getElementById('spoken').children].map((said) => said.textContent),
    };
  });

for (const engine of engines.filter((one) => one.preload)) {
  describe(engine.name, () => {
    const shared = useBrowser(engine);
    for (const [kind, [name, spoil]] of Object.entries(spoilers)) {
      test(`the explanation with ${kind}: said at the reveal where it would be, and Réessayer shows it`, async (t) => {
        const folder = fs.mkdtempSync(path.join(work, `${engine.name}-`));
        fs.cpSync(site, folder, { recursive: true });
        const file = path.join(folder, name);
        const whole = fs.readFileSync(file);
        spoil(file);
        const server = await startStaticServer(folder, shared.browser.headScript);
        t.after(server.stop);
        const page = await shared.open(t, { url: server.base + 'index.html', failing: true });
        await typeToReveal(page);

        const shown = await sectionShown(page);
        assert.deepEqual(
          { ...shown, said: shown.said.some((said) => said.includes(CANNOT_LOAD)) },
          { title: EXPLANATION_TITLE, words: CANNOT_LOAD, button: TRY_AGAIN, cue: true, said: true },
          'the notice in the section, its cue shown, its words said',
        );

        if (engine === chromium && name === learnScript && kind.includes('missing')) {
          await page.evaluate(() => document.getElementById('explanation').scrollIntoView());
          await page.screenshot(path.join(path.dirname(site), 'explanation-cannot-load.png'));
        }
        fs.writeFileSync(file, whole);
        for (const selector of ['#explanation-cue', '#explanation .alert button']) {
          const { x, y } = await middleOf(page, selector);
          await page.click(x, y);
        }
        const steps = await page.waitFor(() => document.querySelectorAll('#explanation .step').length);
        assert.ok(steps > 1, `${steps} steps`);
        await page.waitFor(
          (said) => [...document.getElementById('spoken').children].some((node) => node.textContent.includes(said)),
          EXPLANATION_ARRIVED,
        );
        assert.equal(await page.evaluate(() => document.activeElement.id), 'explanation', 'the focus on the section');
      });
    }

    // The offer by its words, on the line under the console.
    const offerButton = '#end .practice-offer';
    const practiceShown = (page) =>
      page.waitFor(() => {
        const section = document.getElementById('practice');
        return section && !section.hidden && section.getClientRects().length > 0;
      });
    const heard = (page, words) =>
      page.waitFor(
        (words) => [...document.getElementById('spoken').children].some((node) => node.textContent.includes(words)),
        words,
      );

    test('« À vous » taken before the game’s first prompt: its section loads then, and opens', async (t) => {
      // A program that never starts: no first prompt comes.
      const never = programInPage('() => () => new Promise(() => {})');
      const page = await shared.open(t, { prepare: never });
      // The offer, once the page's first script has put it there.
      assert.equal(await page.waitFor((selector) => document.querySelector(selector)?.textContent, offerButton), OFFER);
      assert.equal(await page.evaluate(() => document.querySelector('script[src^="learn."]')), null, 'not loaded yet');
      const { x, y } = await middleOf(page, offerButton);
      await page.click(x, y);
      await practiceShown(page);
      await heard(page, OPENED);
    });

    test('« À vous » with its script missing: said where its section would be, and Réessayer opens it', async (t) => {
      const folder = fs.mkdtempSync(path.join(work, `${engine.name}-`));
      fs.cpSync(site, folder, { recursive: true });
      const file = path.join(folder, learnScript);
      const whole = fs.readFileSync(file);
      fs.rmSync(file);
      const server = await startStaticServer(folder, shared.browser.headScript);
      t.after(server.stop);
      const page = await shared.open(t, { url: server.base + 'index.html', failing: true });
      await waitForPrompt(page, START);
      let point = await middleOf(page, offerButton);
      await page.click(point.x, point.y);
      const notice = await page.waitFor(() => {
        const notice = document.querySelector('#explanation + .alert');
        return notice && { words: notice.firstElementChild.textContent, focused: document.activeElement === notice.lastElementChild };
      });
      assert.deepEqual(notice, { words: PRACTICE_CANNOT_LOAD, focused: true }, 'the notice after the explanation, its button focused');
      await heard(page, PRACTICE_CANNOT_LOAD);

      fs.writeFileSync(file, whole);
      point = await middleOf(page, '#explanation + .alert button');
      await page.click(point.x, point.y);
      await practiceShown(page);
      await heard(page, OPENED);
      assert.equal(await page.evaluate(() => document.querySelector('#explanation + .alert')), null, 'the notice gone');
    });
  });
}
