// The built page played as a person would, by keyboard, by paste, by taps or
// clicks on a phone-wide screen, from a static server on 127.0.0.1 and from
// file://: one list of cases run in each engine of driver.js (Chromium,
// Firefox ESR, WebKitGTK). No page may log an error or ask for anything
// outside its folder. What an engine's driver cannot do is skipped there,
// with the reason, and done in the others.
//
// Run by make test-web: node --test tests/browser/page.test.js
// Screenshots go to build-web/: screenshot-desktop-ENGINE.png at the reveal,
// screenshot-360-ENGINE.png at the reveal on a 360 px wide screen.
'use strict';
const { random } = require('../harness/random.js');

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, test } = require('node:test');
const { pathToFileURL } = require('node:url');
const { engines, useBrowser } = require('../harness/driver.js');
const { KEY_LABELS, REPLAY, TITLE } = require('../harness/page_words.js');
const { DESKTOP, PHONE, site } = require('../harness/facts.js');
const { ERROR_CUE } = require('../../web/page/words.js');
const { GAME_OVER, STOPPED_ON_ERROR } = require('../../web/page/run/words.js');
const {
  ANSWER_HINT,
  CLOSING,
  FIRST,
  INCORRECT_NUMBER,
  LATER,
  REPROMPT,
  REVEALED,
  START,
  UNEXPECTED_END,
  errorReport,
  exitStatusOf,
  lastGrid,
  playToReveal,
  programInPage,
  revealedIn,
  revealedNumber,
  screenText,
  shapeLine,
  statusText,
  typeToReveal,
  waitForExit,
  waitForNextPrompt,
  waitForPrompt,
  waitForStatus,
  waitForTaps,
} = require('../harness/game.js');

const shots = path.dirname(site);

const cannot = {
  preload: 'classic WebDriver runs no script before the page’s own; done in Chromium and Firefox',
  scriptedPaste: 'a paste event made by a script carries no text in Firefox, and its driver has no clipboard',
};

// The console's text of one kind, without the page's own labels: the
// program's output, the echo of what was typed, or standard error.
const textOf = (page, kind) =>
  page.evaluate(
    (kind) =>
      [...document.getElementById('output').childNodes]
        .filter((node) => (node.nodeType === Node.TEXT_NODE ? kind === 'stdout' : node.classList.contains(kind)))
        .map((node) => {
          const copy = node.cloneNode(true);
          if (copy.querySelectorAll) copy.querySelectorAll('[data-page]').forEach((label) => label.remove());
          return copy.textContent;
        }),
    kind,
  );
const focusedText = (page) => page.evaluate(() => document.activeElement.textContent);

// A point of an element that a selector finds (a cell of the newest grid's
// column, where it finds several), brought into view, as a point of the
// viewport at least 12 px from the point avoided, so that two clicks in a row
// are never taken for a double-click; null when there is none.
const pointOf = (page, selector, avoid = { x: -100, y: -100 }) =>
  page.evaluate(
    (selector, avoid, draw) => {
      const elements = [...document.querySelectorAll(selector)];
      if (elements.length === 0) return null;
      const element = elements[Math.floor(draw * elements.length)];
      element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      const box = element.getBoundingClientRect();
      const points = [0.5, 0.2, 0.8].map((at) => ({ x: box.x + box.width * at, y: box.y + box.height / 2 }));
      return points.find((point) => Math.hypot(point.x - avoid.x, point.y - avoid.y) >= 12) || points[0];
    },
    selector,
    avoid,
    random(),
  );

// Each case gets { engine, page(url, viewport, options), base }: page() opens
// a page (index.html over http by default) that is checked for errors when
// the case ends.
const cases = [
  {
    name: 'plays the whole trick by keyboard, with a re-prompt and Backspace',
    async run({ engine, open }) {
      const page = await open();
      const head = await page.evaluate(() => [document.title, document.documentElement.lang]);
      assert.deepEqual(head, [TITLE, 'fr']);
      await waitForPrompt(page, START);
      const focused = await page.evaluate(() => document.activeElement.id);
      assert.equal(focused, 'typed', 'typing goes to the console');

      let reprompted = false;
      await playToReveal(
        page,
        () => page.press('Enter'),
        async (column) => {
          if (!reprompted) {
            reprompted = true;
            await page.type('4');
            await page.press('Enter');
            await waitForPrompt(page, REPROMPT);
          }
          await page.type(`x${column}`);
          await page.press('ArrowLeft');
          await page.press('Backspace');
          await page.press('Enter');
        },
      );
      await page.screenshot(path.join(shots, `screenshot-desktop-${engine.name}.png`));

      await page.press('Enter');
      await waitForPrompt(page, CLOSING);
      await page.press('Enter');
      assert.equal(await waitForStatus(page), GAME_OVER, 'in a player\'s words');
      assert.equal(await exitStatusOf(page), 0, 'the exit status kept');
      assert.equal(await focusedText(page), REPLAY);
      const reports = await page.evaluate(() => document.querySelectorAll('#output .stderr').length);
      assert.equal(reports, 0);
    },
  },
  {
    name: 'an answer that is not a number shows the report apart, and status 1',
    async run({ open }) {
      const page = await openAtFirstQuestion(open);
      await page.type('abc');
      await page.press('Enter');
      assert.equal(
        await waitForStatus(page),
        `${STOPPED_ON_ERROR} ${ANSWER_HINT}`,
      );
      assert.equal(await exitStatusOf(page), 1);

      const report = await page.evaluate(() => {
        const block = document.querySelector('#output .stderr');
        return {
          text: block.textContent,
          role: block.getAttribute('role'),
          color: getComputedStyle(block).color,
          outputColor: getComputedStyle(document.getElementById('output')).color,
        };
      });
      assert.equal(
        report.text,
        `${ERROR_CUE}\n` + errorReport(INCORRECT_NUMBER),
      );
      assert.equal(report.role, null, 'the page\'s log says it (web/page/speech/spoken.js), not an alert');
      assert.notEqual(report.color, report.outputColor);
      const program = (await textOf(page, 'stdout')).join('');
      assert.ok(program.endsWith(FIRST), 'nothing more on standard output');
      assert.deepEqual(await textOf(page, 'echo'), ['\n', 'abc\n']);
    },
  },
  {
    name: 'a program that aborts still ends the run on the page',
    needs: 'preload',
    async run({ open }) {
      // The program as if it hit abort() once started.
      const aborting = programInPage(() => (settings) => {
        setTimeout(() => settings.onAbort('abort()'), 0);
        return new Promise(() => {});
      });
      const page = await open(undefined, DESKTOP, { prepare: aborting });
      assert.equal(await waitForExit(page), 1);
      assert.equal(await focusedText(page), REPLAY);
    },
  },
  {
    name: 'Ctrl+D at a question ends the input',
    async run({ open }) {
      const page = await openAtFirstQuestion(open);
      await page.chord('Control', 'd');
      assert.equal(await waitForExit(page), 1);
      assert.ok((await screenText(page)).endsWith(errorReport(UNEXPECTED_END)));
    },
  },
  {
    name: 'Ctrl+D on typed text sends it with no line end, as a terminal does',
    async run({ open }) {
      const page = await openAtFirstQuestion(open);
      // The program has "2" but no line end: it waits for the rest of the
      // answer, and "23" is a column that does not exist.
      await page.type('2');
      await page.chord('Control', 'd');
      await page.type('3');
      await page.press('Enter');
      const text = await waitForPrompt(page, REPROMPT);
      assert.ok(text.endsWith(FIRST + '23\n' + REPROMPT), 'one answer, 23, re-prompted');
      assert.deepEqual(await textOf(page, 'echo'), ['\n', '2', '3\n']);
    },
  },
  {
    name: 'Ctrl+Z sends 0x1A, which ends the input, and the browser does not undo',
    async run({ open }) {
      const page = await open();
      await page.evaluate(() => {
        window.undone = 0;
        document.getElementById('typed').addEventListener('beforeinput', (event) => {
          if (event.inputType === 'historyUndo') window.undone++;
        });
      });
      await typeToReveal(page);
      // Typed and then Ctrl+Z and Enter at the Enter after the reveal: the
      // end of the input there is a normal end, through the closing wait.
      await page.type('ab');
      await page.chord('Control', 'z');
      await page.press('Enter');
      assert.equal(await waitForExit(page), 0);
      assert.ok((await screenText(page)).endsWith('ab^Z\n\n\n' + CLOSING));
      assert.equal(await page.evaluate(() => window.undone), 0);
    },
  },
  {
    name: 'a pasted text of several lines sends those lines',
    needs: 'scriptedPaste',
    async run({ open }) {
      const page = await open();
      await waitForPrompt(page, START);
      await page.evaluate(() => {
        const data = new DataTransfer();
        data.setData('text/plain', '\n2\n2\n2\n\n');
        const typed = document.getElementById('typed');
        typed.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, cancelable: true }));
      });
      await waitForPrompt(page, CLOSING);
      // Echoed at once, as a terminal echoes what is typed ahead.
      assert.deepEqual(await textOf(page, 'echo'), ['\n', '2\n', '2\n', '2\n', '\n']);
      const program = (await textOf(page, 'stdout')).join('');
      assert.equal(program.split(/[?]  :  /).length, 4, 'three questions, no re-prompt');
      const revealed = program.split('\n').map(revealedNumber).find((number) => number !== null);
      assert.equal(revealed, lastGrid(program)[4][1], 'the middle of column 2 of the third grid');
    },
  },
  {
    name: 'a paste is typed as its keys: CR alone ends a line, and after ^Z its line end ends the input',
    needs: 'scriptedPaste',
    async run({ open }) {
      const page = await openAtFirstQuestion(open);
      const paste = (text) =>
        page.evaluate((text) => {
          const data = new DataTransfer();
          data.setData('text/plain', text);
          const typed = document.getElementById('typed');
          typed.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, cancelable: true }));
        }, text);
      await paste('1\r2\r');
      await waitForPrompt(page, LATER, 2);
      assert.deepEqual((await textOf(page, 'echo')).slice(-2), ['1\n', '2\n'], 'two answers, not 12');
      // At the third question: 3, Ctrl+Z, and a pasted 1 and line end, which
      // ends the input after the 3 as Enter would: the program reveals.
      await page.type('3');
      await page.chord('Control', 'z');
      await paste('1\n');
      assert.equal(await waitForExit(page), 0);
      const shown = await screenText(page);
      assert.ok(shown.includes(LATER + '3^Z\n'), 'the answer before ^Z, then the end of input');
      assert.ok(revealedIn(shown.slice(0, shown.lastIndexOf(CLOSING)).trimEnd()) > 0, 'the number revealed');
    },
  },
  {
    name: 'at 360 px: nothing scrolls sideways, taps play the trick, Rejouer deals anew',
    async run({ engine, open }) {
      const page = await open(undefined, PHONE);
      await waitForPrompt(page, START);
      const sizes = await page.evaluate(() =>
        [...document.querySelectorAll('#keys button')].map((key) => {
          const { width, height } = key.getBoundingClientRect();
          return { label: key.textContent, width, height };
        }),
      );
      assert.deepEqual(sizes.map((key) => key.label), KEY_LABELS);
      for (const key of sizes) {
        assert.ok(key.width >= 44 && key.height >= 44, `${key.label} is ${key.width}x${key.height}`);
      }

      // A finger where the engine emulates one, the mouse elsewhere; a column
      // of the grid where the page offers it, else the on-screen key. Two
      // clicks at one point would be a double-click, which selects a word,
      // and a click that selects is not an answer.
      let last;
      const touch = async (selector) => {
        const point = await pointOf(page, selector, last);
        assert.ok(point, `${selector} is on the page`);
        last = point;
        if (engine.touch) return page.tap(point.x, point.y);
        await page.click(point.x, point.y);
      };
      const answer = async (column) => {
        await waitForTaps(page);
        const onGrid = `[data-current] [role=cell][data-column="${column}"]`;
        await touch((await pointOf(page, onGrid)) ? onGrid : `#keys button[data-line="${column}"]`);
      };
      const enter = async () => {
        await waitForTaps(page);
        await touch('#keys button[data-line=""]');
      };
      const { text } = await playToReveal(page, enter, answer);
      const firstGrid = lastGrid(text.slice(0, text.indexOf(FIRST) + FIRST.length));

      // The banner and the grid rows each on one line, the banner whole in view.
      const layout = await page.evaluate(() => {
        const console_ = document.getElementById('console');
        const output = document.getElementById('output');
        const range = document.createRange();
        range.selectNodeContents(output.querySelector('[data-kind=banner] [aria-hidden]'));
        const row = output.querySelector('[role=table] [role=row] + [role=row]');
        const tops = [...row.querySelectorAll('[role=cell]')].map(
          (cell) => cell.getBoundingClientRect().top,
        );
        // WebKit adds an empty box at the end of the line before.
        const boxes = [...range.getClientRects()].filter((rect) => rect.width > 0);
        return {
          viewport: window.innerWidth,
          pageOverflow: document.documentElement.scrollWidth - window.innerWidth,
          consoleWidth: console_.clientWidth,
          lines: [
            { line: 'banner', boxes: boxes.length, width: range.getBoundingClientRect().width },
            { line: 'grid row', boxes: new Set(tops).size },
          ],
        };
      });
      assert.equal(layout.viewport, 360);
      assert.ok(layout.pageOverflow <= 0, `the page scrolls sideways by ${layout.pageOverflow}px`);
      for (const line of layout.lines) assert.equal(line.boxes, 1, `wrapped: ${line.line}`);
      assert.ok(layout.lines[0].width <= layout.consoleWidth, 'the banner fits the console');
      await page.screenshot(path.join(shots, `screenshot-360-${engine.name}.png`));

      await enter();
      await waitForPrompt(page, CLOSING);
      await enter();
      assert.equal(await waitForExit(page), 0);
      await touch('#replay');
      const again = await waitForPrompt(page, START);
      assert.equal(shapeLine(again.split('\n')[1]).kind, 'banner', 'a fresh run');
      assert.equal(again.split(START).length, 2, 'on a cleared console');
      assert.equal(await statusText(page), '');
      await enter();
      const newDeal = lastGrid(await waitForPrompt(page, FIRST));
      assert.notDeepEqual(newDeal, firstGrid, 'a new deal');
    },
  },
  {
    name: 'the on-screen keys work from the keyboard, and what is typed on them goes to the line',
    async run({ open }) {
      const page = await open();
      const focus = () => page.evaluate(() => document.activeElement.id || document.activeElement.textContent);
      const line = () => page.evaluate(() => document.getElementById('typed').value);
      await waitForPrompt(page, START);
      // At the start no digit is in use: one Tab reaches Entrée.
      await page.press('Tab');
      assert.equal(await focusedText(page), KEY_LABELS.at(-1));
      await page.press('Enter');
      let text = await waitForPrompt(page, FIRST);
      // From the line, Tab, a digit and Enter: the digit is the answer, not
      // the key's 1.
      await page.evaluate(() => document.getElementById('typed').focus());
      await page.press('Tab');
      assert.equal(await focus(), '1');
      await page.type('3');
      assert.deepEqual([await focus(), await line()], ['typed', '3'], 'typed on the line, the focus back on it');
      await page.press('Tab');
      await page.press('Backspace');
      assert.deepEqual([await focus(), await line()], ['typed', ''], 'Backspace too');
      await page.press('Tab');
      await page.type('2');
      await page.press('Enter');
      text = await waitForPrompt(page, LATER);
      assert.ok(text.includes(FIRST + '2\n'), 'the 2 typed answered');
      // Enter and Space on a key with nothing typed press it.
      await page.press('Tab');
      await page.press('Enter');
      text = await waitForNextPrompt(page, LATER);
      assert.ok(text.includes(LATER + '1\n'), 'Enter on the key 1');
      assert.equal(await focus(), '1', 'the key keeps the focus');
      await page.press('Tab');
      await page.press('Tab');
      await page.press(' ');
      assert.ok((await waitForNextPrompt(page, REVEALED)).includes(LATER + '3\n'), 'Space on the key 3');
      // The digits out of use at the reveal, the key 3 that had the focus
      // too: Enter goes on, to the line.
      assert.equal(await page.evaluate(() => document.querySelector('#keys [data-line="3"]').disabled), true);
      await page.press('Enter');
      assert.ok((await waitForNextPrompt(page, CLOSING)).endsWith('\n\n' + CLOSING), 'Enter continued');
    },
  },
  {
    name: 'plays from file:// too, and explains the game there',
    async run({ open }) {
      const page = await open(pathToFileURL(path.join(site, 'index.html')).href);
      await typeToReveal(page);
      // The explanation's own script and style sheet, loaded from file:// too.
      await page.waitFor(() => document.querySelectorAll('#explanation .step').length > 1);
      await page.waitFor(() => getComputedStyle(document.querySelector('.explain-head')).position === 'sticky');
    },
  },
];

// A fresh page, started with Enter, waiting for the first answer.
async function openAtFirstQuestion(open) {
  const page = await open();
  await waitForPrompt(page, START);
  await page.press('Enter');
  await waitForPrompt(page, FIRST);
  return page;
}

for (const engine of engines) {
  describe(engine.name, () => {
    const shared = useBrowser(engine);
    for (const { name, needs, run } of cases) {
      const skip = needs && !engine[needs] ? cannot[needs] : false;
      test(name, { skip }, async (t) => {
        const open = (url = shared.base + 'index.html', viewport = DESKTOP, options = {}) =>
          shared.open(t, { ...options, url, viewport });
        await run({ engine, open });
      });
    }
  });
}
