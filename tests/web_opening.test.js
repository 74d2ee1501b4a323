// The program's opening, written into the page at build time, in headless
// Chromium: on screen before the program's script has loaded, laid out as the
// program's own output is, taken over by the program without a change, lines
// typed meanwhile kept for it, and replaced should the program write
// something else.
//
// Run by make test-web: node --test tests/web_opening.test.js
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { BANNER } = require('./program_text.js');
const {
  DESKTOP,
  FIRST,
  START,
  screenText,
  waitForEnd,
  wrapProgramSettings,
} = require('./web_helpers.js');
const { recordProblems } = require('./web_support.js');

const shared = require('./web_helpers.js').useBrowser();

// Opens the page, in a browser context of its own so that nothing comes from
// an earlier page, with the program's script held back until release() is
// called; prepare(page) runs first. The test fails if the page logged an
// error or left its folder.
async function openHeld(t, prepare = null) {
  const context = await shared.browser.createBrowserContext();
  const page = await context.newPage();
  const problems = recordProblems(page, shared.base);
  t.after(async () => {
    await context.close();
    assert.deepEqual(problems, [], 'the page logged an error or left its folder');
  });
  if (prepare) await prepare(page);
  let held = null;
  const requested = new Promise((resolve) => {
    page.on('request', (request) => {
      if (!request.url().endsWith('/column-trick.js')) return request.continue();
      held = request;
      resolve();
    });
  });
  await page.setRequestInterception(true);
  await page.setViewport(DESKTOP);
  await page.goto(shared.base + 'index.html', { waitUntil: 'domcontentloaded' });
  await requested;
  return { page, release: () => held.continue() };
}

const occurrences = (text, part) => text.split(part).length - 1;

test('the opening is on screen before the program, which takes it over unchanged', async (t) => {
  const { page, release } = await openHeld(t);
  const opening = await page.evaluate(() => ({
    html: document.getElementById('output').innerHTML,
    text: document.getElementById('output').textContent,
    running: typeof createColumnTrick !== 'undefined',
    promptInView: (() => {
      const range = document.createRange();
      range.selectNodeContents(document.getElementById('output').lastChild);
      const box = range.getBoundingClientRect();
      return box.height > 0 && box.bottom <= innerHeight;
    })(),
  }));
  assert.equal(opening.running, false, 'the program has not loaded');
  assert.ok(opening.text.endsWith(START), 'the console ends with the start prompt');
  assert.ok(opening.text.includes(BANNER + '\n'), 'with the banner, its centring kept');
  assert.ok(opening.promptInView, 'the prompt is on screen');

  // Enter pressed before the program has loaded is kept for it.
  await page.keyboard.press('Enter');
  release();
  const text = await waitForEnd(page, FIRST);
  assert.equal(occurrences(text, START), 1, 'the opening is shown once');
  const html = await page.$eval('#output', (output) => output.innerHTML);
  assert.ok(
    html.startsWith(opening.html + '<span class="echo">\n</span>'),
    'laid out as written in, followed by the echo of the line typed ahead',
  );
});

test('a program that writes another opening has it shown in place of the one written in', async (t) => {
  const changeWrites = (page) =>
    wrapProgramSettings(page, (settings) => ({
      ...settings,
      consoleWrite: (stream, bytes) => {
        const text = new TextDecoder().decode(bytes).replace('Bienvenue', 'Au revoir');
        settings.consoleWrite(stream, new TextEncoder().encode(text));
      },
    }));
  const { page, release } = await openHeld(t, changeWrites);
  assert.match(await screenText(page), /Bienvenue/);
  release();
  await page.waitForFunction(() => document.getElementById('prompt').textContent !== '');
  const text = await screenText(page);
  assert.doesNotMatch(text, /Bienvenue/);
  assert.match(text, /Au revoir/);
  assert.equal(occurrences(text, START), 1);
  assert.ok(text.endsWith(START));
});
