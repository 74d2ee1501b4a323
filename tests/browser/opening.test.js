// The program's opening, written into the page at build time, in headless
// Chromium: on screen before the program's script has loaded, laid out as the
// program's own output is, taken over by the program without a change, lines
// typed meanwhile kept for it, and replaced should the program write
// something else.
//
// Run by make test-web: node --test tests/browser/opening.test.js
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { useBrowser } = require('../harness/driver.js');
const { BANNER_RULE, BANNER_WORDS, FIRST, START, betweenPageAndProgram, screenText, waitForPrompt } = require('../harness/game.js');

const shared = useBrowser();

// Opens the page, in a browser context of its own so that nothing comes from
// an earlier page, with the program's script held back until release() is
// called; prepare runs in the page first.
async function openHeld(t, prepare = undefined) {
  let held = null;
  let requested;
  const setup = async (raw) => {
    requested = new Promise((resolve) => {
      raw.on('request', (request) => {
        if (!/\/column-trick\.\w+\.js$/.test(request.url())) return request.continue();
        held = request;
        resolve();
      });
    });
    await raw.setRequestInterception(true);
  };
  const page = await shared.open(t, { newContext: true, setup, prepare, waitUntil: 'domcontentloaded' });
  await requested;
  return { page, release: () => held.continue() };
}

const occurrences = (text, part) => text.split(part).length - 1;

test('the opening is on screen before the program, which takes it over unchanged', async (t) => {
  const { page, release } = await openHeld(t);
  const opening = await page.evaluate(() => {
    const output = document.getElementById('output');
    // The nodes written in, to find them again once the program runs.
    window.openingNodes = [...output.childNodes];
    const range = document.createRange();
    range.selectNodeContents(output.lastChild);
    const box = range.getBoundingClientRect();
    return {
      html: output.innerHTML,
      text: output.textContent,
      running: typeof ColumnTrickPage !== 'undefined',
      promptInView: box.height > 0 && box.bottom <= innerHeight,
      lineShown: document.getElementById('typed').getClientRects().length > 0,
      focused: document.activeElement.id,
    };
  });
  assert.equal(opening.running, false, 'the program has not loaded');
  assert.ok(opening.lineShown, 'the line to type on is shown once the program is asked for');
  assert.equal(opening.focused, 'typed', 'and has the focus, for what is typed ahead');
  assert.ok(opening.text.endsWith(START), 'the console ends with the start prompt');
  assert.ok(opening.text.includes(BANNER_RULE + '\n'), 'with the banner, its centring kept');
  assert.ok(opening.promptInView, 'the prompt is on screen');

  // Enter pressed before the program has loaded is kept for it.
  await page.press('Enter');
  release();
  const text = await waitForPrompt(page, FIRST);
  assert.equal(occurrences(text, START), 1, 'the opening is shown once');
  const kept = await page.evaluate(() => window.openingNodes.every((node) => node.isConnected));
  assert.ok(kept, 'the nodes written in are the ones on screen: nothing was drawn again');
  const html = await page.evaluate(() => document.getElementById('output').innerHTML);
  assert.ok(
    html.startsWith(opening.html + '<span class="echo">\n</span>'),
    'laid out as written in, followed by the echo of the line typed ahead',
  );
});

test('a program that writes another opening has it shown in place of the one written in', async (t) => {
  const [welcome] = BANNER_WORDS;
  // The wrapper runs in the page: the words go in as a literal.
  const changeWrites = betweenPageAndProgram(`(settings) => ({
    ...settings,
    consoleWrite: (stream, bytes) => {
      const text = new TextDecoder().decode(bytes).replace(${JSON.stringify(welcome)}, 'Au revoir');
      settings.consoleWrite(stream, new TextEncoder().encode(text));
    },
  })`);
  const { page, release } = await openHeld(t, changeWrites);
  assert.ok((await screenText(page)).includes(welcome));
  release();
  const text = await waitForPrompt(page, START);
  assert.ok(!text.includes(welcome));
  assert.match(text, /Au revoir/);
  assert.equal(occurrences(text, START), 1);
  assert.ok(text.endsWith(START));
});

// The page's first frame held back, as on a slow phone, until the test lets
// it come: its requestAnimationFrame callbacks wait for window.letFrameCome().
function holdFirstFrame() {
  const frame = window.requestAnimationFrame.bind(window);
  const held = [];
  window.requestAnimationFrame = (callback) => held.push(callback);
  window.letFrameCome = () => {
    window.requestAnimationFrame = frame;
    held.forEach((callback) => frame(callback));
  };
}

test('keys pressed before the line to type on is shown are typed on it, Enter ending the line', async (t) => {
  const page = await shared.open(t, { newContext: true, prepare: holdFirstFrame, waitUntil: 'domcontentloaded' });
  for (const key of ['x', 'Backspace', '7', 'Enter', '4']) await page.press(key);
  await page.evaluate(() => window.letFrameCome());
  const text = await waitForPrompt(page, FIRST);
  assert.ok(text.includes(START + '7\n'), 'the line 7 typed before the line was shown started the game');
  assert.equal(await page.evaluate(() => document.getElementById('typed').value), '4', 'and 4 waits on the line');
});
