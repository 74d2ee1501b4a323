// The page in headless Chromium as different players meet it: a finger on
// the grid's columns, a French keyboard, Ctrl+Z reached for as "undo", a key
// pressed once too often at the end, a browser without WebAssembly or
// without JavaScript, and a copy of the console.
//
// Run by make test-web: node --test tests/web_player.test.js
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const {
  CLOSING,
  DESKTOP,
  FIRST,
  LATER,
  PHONE,
  START,
  columnOf,
  lastGrid,
  openPage,
  playToReveal,
  pressWith,
  screenText,
  waitForEnd,
  waitForStatus,
  wrapProgramSettings,
} = require('./web_helpers.js');

const shared = require('./web_helpers.js').useBrowser();

const active = (page) =>
  page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
const typedValue = (page) => page.$eval('#typed', (typed) => typed.value);
const statusText = (page) => page.$eval('#status', (status) => status.textContent);
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The screen box of the cell of the newest grid at row, column (1-based).
function cellBox(page, row, column) {
  return page.evaluate(
    (row, column) => {
      const grids = document.querySelectorAll('#output [role=table]');
      const rows = grids[grids.length - 1].querySelectorAll('[role=row]');
      return rows[row].children[2 * column - 1].getBoundingClientRect().toJSON();
    },
    row,
    column,
  );
}

test('on a phone a whole game is played by taps on the columns of the grid asked', async (t) => {
  const page = await openPage(t, shared, PHONE);
  await waitForEnd(page, START);
  assert.notEqual(await active(page), 'typed', 'no on-screen keyboard opened at the start');
  const typedFont = await page.$eval('#typed', (box) => parseFloat(getComputedStyle(box).fontSize));
  assert.ok(typedFont >= 16, `the text box's text is ${typedFont}px, a phone zooms in below 16`);

  let olderGridTapped = false;
  await playToReveal(
    page,
    () => page.tap('#keys button[data-line=""]'),
    async (column, question) => {
      const widths = [];
      for (let each = 1; each <= 3; each++) widths.push((await cellBox(page, 1, each)).width);
      assert.ok(Math.min(...widths) >= 44, `columns ${widths} px wide`);
      if (question === 2 && !olderGridTapped) {
        // The first grid is no longer asked about: a tap on it sends nothing.
        olderGridTapped = true;
        const before = await screenText(page);
        await page.$eval('#output [role=table] [role=cell]', (cell) => cell.scrollIntoView());
        const box = await page.$eval('#output [role=table] [role=cell]', (cell) =>
          cell.getBoundingClientRect().toJSON(),
        );
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
        await pause(200);
        assert.equal(await screenText(page), before, 'a tap on an older grid answers nothing');
        await page.evaluate(() => document.getElementById('line').scrollIntoView({ block: 'end' }));
      }
      // Anywhere on the column: a random row, off the number's centre.
      const box = await cellBox(page, 1 + Math.floor(Math.random() * 9), column);
      await page.touchscreen.tap(box.x + box.width * 0.85, box.y + box.height / 2);
      const mark = await page.evaluate((question) => {
        const grid = document.querySelectorAll('#output [role=table]')[question - 1];
        const background = (column) => {
          const cell = grid.querySelector(`[role=cell][data-column="${column}"]`);
          return getComputedStyle(cell).backgroundColor;
        };
        return { chosen: grid.dataset.chosen, colours: [1, 2, 3].map(background) };
      }, question);
      assert.equal(mark.chosen, String(column), 'the chosen column is marked');
      const others = mark.colours.filter((_, at) => at !== column - 1);
      assert.ok(!others.includes(mark.colours[column - 1]), `marked apart: ${mark.colours}`);
      assert.notEqual(await active(page), 'typed', 'a tap does not open the on-screen keyboard');
    },
  );
  const echoes = await page.$$eval('#output .echo', (echo) => echo.map((span) => span.textContent));
  assert.equal(echoes.length, 4);
  assert.ok(echoes.slice(1).every((echo) => /^[123]\n$/.test(echo)), `echoed as typed: ${echoes}`);
});

test('the columns are no extra tab stops: the console, then the keys', async (t) => {
  const page = await openPage(t, shared);
  await waitForEnd(page, START);
  await page.keyboard.press('Enter');
  await waitForEnd(page, FIRST);
  // From the top of the page.
  await page.evaluate(() => {
    const title = document.querySelector('h1');
    title.tabIndex = -1;
    title.focus();
  });
  const stops = [];
  for (let stop = 0; stop < 6; stop++) {
    await page.keyboard.press('Tab');
    const focused = () => document.activeElement.id || document.activeElement.textContent;
    stops.push(await page.evaluate(focused));
  }
  assert.deepEqual(stops, ['typed', '1', '2', '3', 'Entrée', 'Comment ça marche']);
});

// Plays to the closing line by keyboard.
async function typeToClosing(page) {
  await playToReveal(
    page,
    () => page.keyboard.press('Enter'),
    async (column) => {
      await page.keyboard.type(String(column));
      await page.keyboard.press('Enter');
    },
  );
  await page.keyboard.press('Enter');
  await waitForEnd(page, CLOSING);
}

test('the end stays through a held or doubled Enter; a later key press plays again', async (t) => {
  const page = await openPage(t, shared);
  await typeToClosing(page);
  // Held: the first press ends the run, the repeats come after.
  await page.keyboard.down('Enter');
  await waitForStatus(page);
  await page.keyboard.down('Enter');
  await page.keyboard.down('Enter');
  await page.keyboard.up('Enter');
  await page.keyboard.press('Enter');
  await pause(300);
  assert.match(await statusText(page), /code de sortie 0/);
  assert.ok((await screenText(page)).endsWith(CLOSING + '\n'), 'the end of the run is still shown');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Rejouer');

  // The line is gone: not shown, not in the accessibility tree, takes nothing.
  const line = await page.$eval('#typed', (typed) => typed.getClientRects().length);
  assert.equal(line, 0, 'the typing line is not on screen');
  const tree = await page.accessibility.snapshot();
  assert.ok(!JSON.stringify(tree).includes('Votre saisie'), 'nor heard');
  await page.keyboard.type('x');
  assert.equal(await typedValue(page), '');

  await pause(400);
  await page.keyboard.press('Enter');
  const again = await waitForEnd(page, START);
  assert.equal(again.split(START).length, 2, 'a new run on a cleared console');
  assert.equal(await active(page), 'typed', 'typing goes to the console again');
});

test('Rejouer tapped on a phone leaves the text box alone; clicked, focuses it', async (t) => {
  for (const [viewport, tap, focused] of [
    [PHONE, (page) => page.tap('#replay'), false],
    [DESKTOP, (page) => page.click('#replay'), true],
  ]) {
    const page = await openPage(t, shared, viewport);
    await waitForEnd(page, START);
    await page.focus('#typed');
    await pressWith(page, 'Control', 'd');
    await waitForStatus(page);
    await tap(page);
    await waitForEnd(page, START);
    assert.equal((await active(page)) === 'typed', focused, JSON.stringify(viewport));
  }
});

// A key of the digit row as a French AZERTY keyboard sends it, without Shift.
async function azertyKey(page, digit) {
  const keys = { 1: '&', 2: 'é', 3: '"' };
  const session = await page.createCDPSession();
  const key = { key: keys[digit], code: `Digit${digit}`, windowsVirtualKeyCode: 48 + digit };
  await session.send('Input.dispatchKeyEvent', { type: 'keyDown', text: keys[digit], ...key });
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  await session.detach();
}

test('on an AZERTY keyboard the digit row types digits; a wrong answer gets a hint', async (t) => {
  const page = await openPage(t, shared);
  await waitForEnd(page, START);
  await page.keyboard.press('Enter');
  let text = await waitForEnd(page, FIRST);
  await azertyKey(page, 2);
  assert.equal(await typedValue(page), '2');
  await page.keyboard.press('Enter');
  text = await waitForEnd(page, LATER, text.length);
  assert.ok(text.includes(FIRST + '2\n'), 'the answer 2 is taken');

  await page.keyboard.type('a');
  await page.keyboard.press('Enter');
  assert.match(await waitForStatus(page), /code de sortie 1\)\. .*1, 2 ou 3/);
});

test('Ctrl+Z shows ^Z, which Backspace removes and Enter sends as the end of input', async (t) => {
  const page = await openPage(t, shared);
  await page.evaluate(() => {
    window.undone = 0;
    document.getElementById('typed').addEventListener('beforeinput', (event) => {
      if (event.inputType === 'historyUndo') window.undone++;
    });
  });
  await waitForEnd(page, START);
  await page.keyboard.press('Enter');
  const text = await waitForEnd(page, FIRST);
  await page.keyboard.type('2');
  await pressWith(page, 'Control', 'z');
  assert.equal(await typedValue(page), '2^Z');
  await page.keyboard.type('3');
  assert.equal(await typedValue(page), '2^Z', 'nothing is typed after ^Z');
  await pause(200);
  assert.equal(await screenText(page), text, 'nothing sent before Enter');
  await page.keyboard.press('Backspace');
  assert.equal(await typedValue(page), '2');
  await pressWith(page, 'Control', 'z');
  await page.keyboard.press('Enter');
  assert.match(await waitForStatus(page), /code de sortie 1/);
  const shown = await screenText(page);
  assert.ok(shown.startsWith(text + '2^Z\n'), 'echoed with ^Z and the line end');
  assert.match(shown, /Fin de saisie inattendue\.\n\n$/);
  assert.equal(await page.evaluate(() => window.undone), 0, 'the browser did not undo');
});

test('without WebAssembly or JavaScript, the page says it cannot run the program', async (t) => {
  const noWebAssembly = (page) => page.evaluateOnNewDocument(() => delete window.WebAssembly);
  let page = await openPage(t, shared, DESKTOP, noWebAssembly);
  assert.match(await waitForStatus(page), /Ce navigateur ne peut pas faire tourner le programme/);
  const shown = await page.evaluate(() =>
    ['console', 'keys', 'replay'].filter(
      (id) => document.getElementById(id).getClientRects().length,
    ),
  );
  assert.deepEqual(shown, [], 'no console, keys or Rejouer that cannot help');

  page = await openPage(t, shared, DESKTOP, (page) => page.setJavaScriptEnabled(false));
  const text = await page.evaluate(() => document.body.innerText);
  assert.match(text, /n’exécute pas JavaScript : le programme ne peut\s+pas y tourner/);
  assert.doesNotMatch(text, /Entrée/, 'no keys that do nothing');
});

test('a copy of the console is the program\'s bytes and the echo, in any layout', async (t) => {
  // The program's output and what it read, as the page receives them.
  const record = (page) =>
    wrapProgramSettings(page, (settings) => {
      window.recorded = '';
      const decoder = new TextDecoder();
      return {
        ...settings,
        consoleWrite: (stream, bytes) => {
          if (stream === 1) window.recorded += decoder.decode(bytes, { stream: true });
          settings.consoleWrite(stream, bytes);
        },
        consoleRead: (capacity) =>
          settings.consoleRead(capacity).then((bytes) => {
            window.recorded += decoder.decode(bytes, { stream: true });
            return bytes;
          }),
      };
    });
  for (const viewport of [{ width: 320, height: 640 }, DESKTOP]) {
    const page = await openPage(t, shared, viewport, record);
    const clipboard = ['clipboard-read', 'clipboard-write'];
    await page.browserContext().overridePermissions(shared.base, clipboard);
    await page.focus('#typed');
    await typeToClosing(page);
    const { copied, recorded } = await page.evaluate(async () => {
      const range = document.createRange();
      range.selectNodeContents(document.getElementById('output'));
      window.getSelection().removeAllRanges();
      window.getSelection().addRange(range);
      document.execCommand('copy');
      return { copied: await navigator.clipboard.readText(), recorded: window.recorded };
    });
    const bannerLine = ' '.repeat(17) + '/'.repeat(43) + '\n';
    assert.ok(copied.includes(bannerLine), 'the banner keeps its indent');
    assert.match(copied, / {32}\|\d\d\|  \|\d\d\|  \|\d\d\|\n/, 'the grid keeps its spacing');
    assert.equal(copied, recorded.replace(/\r\n/g, '\n'), `at ${viewport.width}px`);
  }
});
