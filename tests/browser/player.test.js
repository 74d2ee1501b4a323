// The page in Chromium as different players meet it: a finger on the grid's
// columns, a tablet's keyboard after a touch, a French keyboard and Shift on
// a US one, Ctrl+Z reached for as "undo", a key held or pressed once too
// often at the end, the phone's keyboard opening, a browser without
// WebAssembly or without JavaScript, a copy of the console, a wrong answer
// re-prompted, a first player told that a column answers a tap, and a
// pointer over the grid.
//
// Run by make test-web: node --test tests/browser/player.test.js
// Screenshot in build-web/: double-tap.png, after a double tap on a column.
'use strict';
const { random } = require('../harness/random.js');

const assert = require('node:assert/strict');
const path = require('node:path');
const { test } = require('node:test');
const { clickOn, middleOf, tapOn, useBrowser } = require('../harness/driver.js');
const { HOW_IT_WORKS, KEY_LABELS, NO_SCRIPT, REPLAY, TYPED_LABEL } = require('../harness/page_words.js');
const { DESKTOP, PHONE, SIDEWAYS, SMALL_PHONE, site } = require('../harness/facts.js');
const { CLICK_HINT, NO_WEBASSEMBLY, TAP_HINT, questionNumber } = require('../../web/page/run/words.js');
const {
  ANSWER_HINT,
  BANNER_RULE,
  CLOSING,
  FIRST,
  GRID_ROW,
  LATER,
  REPROMPT,
  REVEALED,
  START,
  UNEXPECTED_END,
  betweenPageAndProgram,
  exitStatusOf,
  playToReveal,
  readsSoFar,
  screenText,
  timePaste,
  typeLine,
  typeToEnd,
  typeToReveal,
  waitForNextPrompt,
  waitForExit,
  waitForPrompt,
  waitForStatus,
  waitForTaps,
} = require('../harness/game.js');

const { utterance } = require('../../web/page/speech/spoken.js');

const shared = useBrowser();
const shots = path.dirname(site);

const active = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
const typedValue = (page) => page.evaluate(() => document.getElementById('typed').value);
const focusTyped = (page) => page.evaluate(() => document.getElementById('typed').focus());
const echoes = (page) =>
  page.evaluate(() => [...document.querySelectorAll('#output .echo')].map((echo) => echo.textContent));
// The next frame: by then the page has done what a key or a tap made it do.
const nextFrame = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));

// The screen box of the cell of the grid at row, column (1-based), of the
// newest grid or of grid number `grid`.
function cellBox(page, row, column, grid = -1) {
  return page.evaluate(
    (row, column, grid) => {
      const grids = [...document.querySelectorAll('#output [role=table]')];
      const cell = grids.at(grid).querySelectorAll('[role=row]')[row].children[2 * column - 1];
      cell.scrollIntoView({ block: 'nearest' });
      return cell.getBoundingClientRect().toJSON();
    },
    row,
    column,
    grid,
  );
}

// Until as many of the page's programs as count run: a run replaced ends,
// unseen, and one played to its end leaves none running.
const programsRunning = (page, count) =>
  page.waitFor((count) => document.getElementById('console').dataset.programs === String(count), count);

async function tapKey(page, line) {
  await waitForTaps(page);
  await tapOn(page, `#keys button[data-line="${line}"]`);
}

test('on a phone a whole game is played by taps on the columns of the grid asked', async (t) => {
  const page = await shared.open(t, { viewport: PHONE });
  await waitForPrompt(page, START);
  assert.notEqual(await active(page), 'typed', 'no on-screen keyboard opened at the start');
  const typedFont = await page.evaluate(() => parseFloat(getComputedStyle(document.getElementById('typed')).fontSize));
  assert.ok(typedFont >= 16, `the text box's text is ${typedFont}px, a phone zooms in below 16`);

  await playToReveal(
    page,
    () => tapKey(page, ''),
    async (column, question) => {
      const widths = [];
      for (let each = 1; each <= 3; each++) widths.push((await cellBox(page, 1, each)).width);
      assert.ok(Math.min(...widths) >= 44, `columns ${widths} px wide`);
      if (question === 2) {
        // The first grid is no longer asked about: a tap on it sends nothing,
        // which the answer below shows, echoed alone on its prompt line.
        const old = await cellBox(page, 1, 1, 0);
        await page.tap(old.x + old.width / 2, old.y + old.height / 2);
      }
      // Anywhere on the column: a random row, off the number's centre.
      await waitForTaps(page);
      const box = await cellBox(page, 1 + Math.floor(random() * 9), column);
      await page.tap(box.x + box.width * 0.85, box.y + box.height / 2);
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
  const echoed = await echoes(page);
  assert.equal(echoed.length, 4);
  assert.ok(echoed.slice(1).every((echo) => /^[123]\n$/.test(echo)), `echoed as typed: ${echoed}`);
});

// The number of the question asked, under its grid as the player sees it:
// its words, and whether it stands in view between the grid and the prompt
// line; null where no grid is asked about.
const questionLabel = (page) =>
  page.evaluate(() => {
    const grid = document.querySelector('#output [data-current]');
    if (!grid) return null;
    const label = getComputedStyle(grid, '::after');
    const top = grid.getBoundingClientRect().top + parseFloat(label.top);
    const bottom = top + parseFloat(label.height);
    const line = document.getElementById('line').getClientRects()[0];
    const shown = label.content !== 'none' && label.position === 'absolute';
    return { text: shown && grid.dataset.question, inView: top >= 0 && bottom <= Math.min(line.top, innerHeight) };
  });

// Each pointerdown's time on the page's clock, kept as window.presses.
const recordPresses = (page) =>
  page.evaluate(() => {
    window.presses = [];
    document.addEventListener('pointerdown', (event) => window.presses.push(event.timeStamp), true);
  });

test('one tap, one answer: a double tap on a column or a key answers one question, each numbered', async (t) => {
  const page = await shared.open(t, { viewport: PHONE });
  await waitForPrompt(page, START);
  await tapKey(page, '');
  await waitForPrompt(page, FIRST);
  await recordPresses(page);
  const number = (at) => ({ text: questionNumber(at), inView: true });
  assert.deepEqual(await questionLabel(page), number(1));
  const centre = (box) => [box.x + box.width / 2, box.y + box.height / 2];
  for (const [question, second] of [
    [1, async () => page.tap(...centre(await cellBox(page, 5, 2)))],
    [2, () => tapOn(page, '#keys button[data-line="2"]')],
  ]) {
    await waitForTaps(page);
    const reads = await readsSoFar(page);
    if (question === 1) await page.tap(...centre(await cellBox(page, 5, 2)));
    else await tapKey(page, '2');
    // The next question is drawn under the same finger, which taps again.
    await waitForNextPrompt(page, LATER);
    await second();
    const presses = await page.evaluate(() => window.presses.slice(-2));
    assert.ok(presses[1] - presses[0] < 600, `a double tap, ${presses[1] - presses[0]} ms apart`);
    await waitForTaps(page);
    if (question === 1) await page.screenshot(path.join(shots, 'double-tap.png'));
    assert.equal(await readsSoFar(page), reads + 1, `question ${question + 1} left unanswered`);
    assert.deepEqual(await questionLabel(page), number(question + 1));
  }
  assert.deepEqual(await echoes(page), ['\n', '2\n', '2\n']);
  const said = await page.evaluate(() => document.getElementById('spoken').lastElementChild.textContent);
  assert.ok(said.endsWith(questionNumber(3)), `said with its grid: ${said}`);
  // Taken again, a tap answers.
  await tapKey(page, '1');
  await waitForNextPrompt(page, REVEALED);
  assert.equal(await questionLabel(page), null, 'no question at the reveal');
});

test('after the reveal only Entrée continues: the keys 1, 2, 3 not in use until a question', async (t) => {
  const page = await shared.open(t, { viewport: PHONE });
  const digitsInUse = () =>
    page.evaluate(() => [1, 2, 3].map((digit) => !document.querySelector(`#keys [data-line="${digit}"]`).disabled));
  await waitForPrompt(page, START);
  await playToReveal(page, () => tapKey(page, ''), (column) => tapKey(page, String(column)));
  assert.deepEqual(await digitsInUse(), [false, false, false], 'at the reveal');
  await waitForTaps(page);
  await tapOn(page, '#keys button[data-line="1"]');
  await tapKey(page, '');
  await waitForNextPrompt(page, CLOSING);
  assert.deepEqual((await echoes(page)).slice(-1), ['\n'], 'the stray 1 sent nothing');
  assert.deepEqual(await digitsInUse(), [false, false, false], 'at the closing line');
  await tapKey(page, '');
  await waitForStatus(page);
  await tapOn(page, '#replay');
  await waitForPrompt(page, START);
  assert.deepEqual(await digitsInUse(), [false, false, false], 'at the start');
  await tapKey(page, '');
  await waitForNextPrompt(page, FIRST);
  assert.deepEqual(await digitsInUse(), [true, true, true], 'at a question again');
});

test('a tap on a column, like an on-screen key, sends what was typed before it', async (t) => {
  const page = await shared.open(t, { viewport: PHONE });
  await waitForPrompt(page, START);
  await tapKey(page, '');
  let text = await waitForPrompt(page, FIRST);
  await focusTyped(page);
  await page.type('1');
  const box = await cellBox(page, 5, 2);
  await waitForTaps(page);
  await page.tap(box.x + box.width / 2, box.y + box.height / 2);
  text = await waitForNextPrompt(page, REPROMPT);
  assert.ok(text.endsWith(FIRST + '12\n' + REPROMPT), 'the line typed, then the column: 12');
  await page.type('2');
  await tapKey(page, '3');
  assert.ok((await waitForNextPrompt(page, REPROMPT)).endsWith(REPROMPT + '23\n' + REPROMPT));
  assert.equal(await typedValue(page), '');
});

test('after a touch, a hardware keyboard types into the console', async (t) => {
  const page = await shared.open(t, { viewport: PHONE });
  await waitForPrompt(page, START);
  assert.equal(await active(page), 'BODY', 'nothing has the focus on a touch screen');
  await page.press('Enter');
  let text = await waitForPrompt(page, FIRST);
  await page.type('2');
  await page.press('Enter');
  text = await waitForNextPrompt(page, LATER);
  assert.ok(text.includes(FIRST + '2\n'), 'the answer typed on the keyboard is taken');
  assert.equal(
    await page.evaluate(() => document.getElementById('typed').inputMode),
    'none',
    'no on-screen keyboard opened for it',
  );
  // Rejouer touched, then Enter on the keyboard: a laptop with a touch screen.
  await page.type('x');
  await page.press('Enter');
  await waitForStatus(page);
  await tapOn(page, '#replay');
  await waitForPrompt(page, START);
  assert.equal(await active(page), 'BODY');
  await page.press('Enter');
  await waitForPrompt(page, FIRST);
});

test('the columns are no extra tab stops: the console, then the keys', async (t) => {
  const page = await shared.open(t);
  await waitForPrompt(page, START);
  await page.press('Enter');
  await waitForPrompt(page, FIRST);
  // From the top of the page.
  await page.evaluate(() => {
    const title = document.querySelector('h1');
    title.tabIndex = -1;
    title.focus();
  });
  const stops = [];
  for (let stop = 0; stop < 8; stop++) {
    await page.press('Tab');
    stops.push(await page.evaluate(() => document.activeElement.id || document.activeElement.textContent));
  }
  assert.deepEqual(stops, ['typed', ...KEY_LABELS, 'restart', 'practice-open', HOW_IT_WORKS]);
});

// Until the page's clock has passed the end's guard: keys after it are the
// player's, not the tail of the keystroke that ended the run.
async function pastEndGuard(page) {
  const endedBy = await page.evaluate(() => performance.now());
  await page.waitFor((endedBy) => performance.now() > endedBy + 500, endedBy);
}

test('the end stays through a held Enter, early and late repeats, and a doubled one', async (t) => {
  const page = await shared.open(t);
  await typeToReveal(page);
  await page.press('Enter');
  await waitForPrompt(page, CLOSING);
  // Held: the first press ends the run, the repeats come after, some within
  // the end's guard and some past it.
  await page.down('Enter');
  await waitForStatus(page);
  await page.down('Enter');
  await page.down('Enter');
  await pastEndGuard(page);
  await page.down('Enter');
  await nextFrame(page);
  assert.equal(await exitStatusOf(page), 0, 'repeats past the guard start nothing');
  assert.ok((await screenText(page)).endsWith(CLOSING + '\n'), 'the end of the run is still shown');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), REPLAY);
  await page.up('Enter');

  // The line is gone: not shown, not in the accessibility tree, takes nothing.
  const line = await page.evaluate(() => document.getElementById('typed').getClientRects().length);
  assert.equal(line, 0, 'the typing line is not on screen');
  const tree = await page.chromium.accessibility.snapshot();
  assert.ok(!JSON.stringify(tree).includes(TYPED_LABEL), 'nor heard');
  // Another key starts nothing: only Rejouer does, clicked, or with Enter or
  // Space while it has the focus.
  await page.type('x');
  await nextFrame(page);
  assert.equal(await typedValue(page), '');
  assert.equal(await exitStatusOf(page), 0, 'a letter starts nothing');

  // A fresh press past the guard plays again.
  await page.press('Enter');
  const again = await waitForPrompt(page, START);
  assert.equal(again.split(START).length, 2, 'a new run on a cleared console');
  assert.equal(await active(page), 'typed', 'typing goes to the console again');
  await programsRunning(page, 1);

  // Pressed twice: the second press, at once, starts nothing.
  await page.chord('Control', 'd');
  await waitForStatus(page);
  await page.press('Enter');
  await nextFrame(page);
  assert.equal(await exitStatusOf(page), 1, 'a doubled press starts nothing');
});

test('Rejouer tapped on a phone leaves the text box alone; clicked, focuses it', async (t) => {
  for (const [viewport, tap, focused] of [
    [PHONE, (page) => tapOn(page, '#replay'), false],
    [DESKTOP, (page) => clickOn(page, '#replay'), true],
  ]) {
    const page = await shared.open(t, { viewport });
    await waitForPrompt(page, START);
    await focusTyped(page);
    await page.chord('Control', 'd');
    await waitForStatus(page);
    await tap(page);
    await waitForPrompt(page, START);
    assert.equal((await active(page)) === 'typed', focused, JSON.stringify(viewport));
  }
});

// A key of the digit row as a French AZERTY keyboard sends it, without Shift.
async function azertyKey(page, digit) {
  const keys = { 1: '&', 2: 'é', 3: '"' };
  const session = await page.chromium.createCDPSession();
  const key = { key: keys[digit], code: `Digit${digit}`, windowsVirtualKeyCode: 48 + digit };
  await session.send('Input.dispatchKeyEvent', { type: 'keyDown', text: keys[digit], ...key });
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  await session.detach();
}

test('the digit row types digits on AZERTY, Shift keeps its sign; a wrong answer gets a hint', async (t) => {
  const page = await shared.open(t);
  await waitForPrompt(page, START);
  await page.press('Enter');
  let text = await waitForPrompt(page, FIRST);
  // Shift+2 on this US keyboard is @, not the digit.
  await page.chord('Shift', 'Digit2');
  assert.equal(await typedValue(page), '@');
  await page.press('Backspace');
  await azertyKey(page, 2);
  assert.equal(await typedValue(page), '2');
  await page.press('Enter');
  text = await waitForNextPrompt(page, LATER);
  assert.ok(text.includes(FIRST + '2\n'), 'the answer 2 is taken');

  await typeLine(page, 'a');
  assert.ok((await waitForStatus(page)).endsWith(`erreur. ${ANSWER_HINT}`));
});

test('Ctrl+Z shows ^Z, which Backspace removes and Enter sends as the end of input', async (t) => {
  const page = await shared.open(t);
  await page.evaluate(() => {
    window.undone = 0;
    document.getElementById('typed').addEventListener('beforeinput', (event) => {
      if (event.inputType === 'historyUndo') window.undone++;
    });
  });
  await waitForPrompt(page, START);
  await page.press('Enter');
  const text = await waitForPrompt(page, FIRST);
  const reads = await readsSoFar(page);
  await page.type('2');
  await page.chord('Control', 'z');
  assert.equal(await typedValue(page), '2^Z');
  await page.type('3');
  assert.equal(await typedValue(page), '2^Z', 'nothing is typed after ^Z');
  assert.equal(await screenText(page), text, 'nothing sent before Enter');
  assert.equal(await readsSoFar(page), reads, 'nor read');
  await page.press('Backspace');
  assert.equal(await typedValue(page), '2');
  await page.chord('Control', 'z');
  await page.press('Enter');
  assert.equal(await waitForExit(page), 1);
  const shown = await screenText(page);
  assert.ok(shown.startsWith(text + '2^Z\n'), 'echoed with ^Z and the line end');
  assert.ok(shown.endsWith(UNEXPECTED_END + '.\n\n'), 'the program says its input ended');
  assert.equal(await page.evaluate(() => window.undone), 0, 'the browser did not undo');
});

test('the line stays in view when the phone\'s keyboard shrinks the visual viewport', async (t) => {
  const page = await shared.open(t, { viewport: PHONE });
  await waitForPrompt(page, START);
  await tapKey(page, '');
  await waitForPrompt(page, FIRST);
  await focusTyped(page);
  const lineInView = () => {
    const view = window.visualViewport;
    const box = document.getElementById('line').getBoundingClientRect();
    // Within the device pixels that a zoomed view rounds to.
    return box.top >= view.offsetTop - 2 && box.bottom <= view.offsetTop + view.height + 2;
  };
  assert.ok(await page.evaluate(lineInView), 'in view before');
  // A keyboard taking the lower half of the screen: the visual viewport,
  // zoomed twice around the top, is the upper half of the layout viewport.
  const resized = page.evaluate(
    () => new Promise((resolve) => visualViewport.addEventListener('resize', resolve, { once: true })),
  );
  const session = await page.chromium.createCDPSession();
  await session.send('Input.synthesizePinchGesture', { x: 180, y: 0, scaleFactor: 2 });
  await resized;
  await nextFrame(page);
  assert.ok(await page.evaluate(() => visualViewport.height < innerHeight * 0.6), 'the visual viewport shrank');
  assert.ok(await page.evaluate(lineInView), 'the line is brought into the smaller view');
});

test('without WebAssembly or JavaScript, the page says it cannot run the program', async (t) => {
  let page = await shared.open(t, { prepare: () => delete window.WebAssembly });
  assert.equal(await waitForStatus(page), NO_WEBASSEMBLY);
  const shown = await page.evaluate(() =>
    ['console', 'keys', 'replay'].filter((id) => document.getElementById(id).getClientRects().length),
  );
  assert.deepEqual(shown, [], 'no console, keys or Rejouer that cannot help');

  page = await shared.open(t, { setup: (raw) => raw.setJavaScriptEnabled(false) });
  const text = await page.evaluate(() => document.body.innerText);
  assert.ok(text.replace(/\s+/g, ' ').includes(NO_SCRIPT), text);
  assert.ok(!text.includes(KEY_LABELS.at(-1)), 'no keys that do nothing');
});

test('a copy of the console is the program\'s bytes and the echo, in any layout', async (t) => {
  // The program's output and what it read, as the page receives them.
  const record = betweenPageAndProgram((settings) => {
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
  for (const viewport of [{ width: SMALL_PHONE.width, height: SMALL_PHONE.height }, DESKTOP]) {
    const page = await shared.open(t, { viewport, prepare: record });
    await page.chromium.browserContext().overridePermissions(shared.base, ['clipboard-read', 'clipboard-write']);
    await focusTyped(page);
    await typeToEnd(page);
    const { copied, recorded } = await page.evaluate(async () => {
      const range = document.createRange();
      range.selectNodeContents(document.getElementById('output'));
      window.getSelection().removeAllRanges();
      window.getSelection().addRange(range);
      document.execCommand('copy');
      return { copied: await navigator.clipboard.readText(), recorded: window.recorded };
    });
    assert.ok(copied.includes(BANNER_RULE + '\n'), 'the banner keeps its indent');
    const rows = copied.split('\n').filter((line) => line.includes('|'));
    assert.equal(rows.filter((line) => GRID_ROW.test(line)).length, 27, 'the grids keep their spacing');
    assert.equal(copied, recorded.replace(/\r\n/g, '\n'), `at ${viewport.width}px`);
  }
});

test('a paste of thousands of re-prompted lines costs each line, and the tab is never held for seconds', async (t) => {
  // The better of two pastes of each length: a shared machine's moments vary.
  const times = {};
  for (const count of [2000, 8000]) {
    for (let attempt = 0; attempt < 2; attempt++) {
      const page = await shared.open(t);
      const time = await timePaste(page, count);
      const echoed = await page.evaluate(() => document.querySelectorAll('#output .echo').length);
      assert.equal(echoed, count + 2, 'every line echoed');
      if (!times[count] || time.ms < times[count].ms) times[count] = time;
    }
  }
  const ratio = times[8000].ms / times[2000].ms;
  assert.ok(ratio <= 5, `8,000 lines take ${ratio.toFixed(1)} times as long as 2,000: ${JSON.stringify(times)}`);
  // The page gives the browser a turn every 50 ms of the program's work; what
  // remains is a layout of the whole console, under a second on an idle
  // machine (bench/run), slower on a busy one, never the minutes it once was.
  for (const [count, { longest }] of Object.entries(times)) {
    assert.ok(longest < 3000, `with ${count} lines the page was held ${Math.round(longest)} ms at once`);
  }
});

// The page's line after the prompt as the player sees it: its words, and
// whether it is shown within the console and the viewport; null if hidden.
const promptHint = (page) =>
  page.evaluate(() => {
    const hint = document.getElementById('prompt-hint');
    if (hint.getClientRects().length === 0) return null;
    const box = hint.getBoundingClientRect();
    const screen = document.getElementById('console').getBoundingClientRect();
    const view = window.visualViewport;
    return {
      text: hint.textContent,
      inConsole: box.left >= screen.left && box.right <= screen.right && box.bottom <= screen.bottom,
      inView: box.top >= 0 && box.bottom <= view.height && box.right <= view.width,
    };
  });


test('a re-prompt shows and says what an answer is, the program\'s bytes and their copy unchanged', async (t) => {
  for (const viewport of [SIDEWAYS, DESKTOP]) {
    const where = `${viewport.width}x${viewport.height}`;
    const page = await shared.open(t, { viewport });
    await page.chromium.browserContext().overridePermissions(shared.base, ['clipboard-read', 'clipboard-write']);
    await waitForPrompt(page, START);
    await focusTyped(page);
    await page.press('Enter');
    let text = await waitForPrompt(page, FIRST);
    for (const wrong of ['4', '0']) {
      await typeLine(page, wrong);
      const now = await waitForNextPrompt(page, REPROMPT);
      assert.equal(now, text + wrong + '\n' + REPROMPT, `${where}: the program's bytes, nothing added`);
      text = now;
      const hint = await promptHint(page);
      assert.deepEqual(hint, { text: ANSWER_HINT, inConsole: true, inView: true }, `${where}, after ${wrong}`);
      const said = await page.evaluate(() => document.getElementById('spoken').lastElementChild.textContent);
      assert.ok(said.endsWith(`${utterance(REPROMPT)}. ${ANSWER_HINT}`), `${where}: said with the re-prompt: ${said}`);
    }
    const copied = await page.evaluate(async () => {
      const range = document.createRange();
      range.selectNodeContents(document.getElementById('console'));
      window.getSelection().removeAllRanges();
      window.getSelection().addRange(range);
      document.execCommand('copy');
      window.getSelection().removeAllRanges();
      return navigator.clipboard.readText();
    });
    assert.ok(copied.includes('0\n' + REPROMPT), `${where}: the copy holds the re-prompt`);
    assert.ok(!copied.includes(ANSWER_HINT), `${where}: and not the page's hint`);
    await typeLine(page, '2');
    await waitForNextPrompt(page, LATER);
    assert.equal(await promptHint(page), null, `${where}: gone once answered`);
  }
});

test('the first question of the page, once, says that a column answers a tap, or a click', async (t) => {
  for (const [viewport, words] of [
    [PHONE, TAP_HINT],
    [DESKTOP, CLICK_HINT],
  ]) {
    const page = await shared.open(t, { viewport });
    const press = (selector) => (viewport.phone ? tapOn(page, selector) : clickOn(page, selector));
    await waitForPrompt(page, START);
    await press('#keys button[data-line=""]');
    await waitForPrompt(page, FIRST);
    assert.deepEqual(await promptHint(page), { text: words, inConsole: true, inView: true });
    await waitForTaps(page);
    await press('#keys button[data-line="2"]');
    await waitForNextPrompt(page, LATER);
    assert.equal(await promptHint(page), null, 'not at the next question');
    await focusTyped(page);
    await page.chord('Control', 'd');
    await waitForStatus(page);
    await press('#replay');
    await waitForPrompt(page, START);
    await waitForTaps(page);
    await press('#keys button[data-line=""]');
    await waitForNextPrompt(page, FIRST);
    assert.equal(await promptHint(page), null, 'nor in the next run');
  }
});

// Each cell's look in grid number `grid` (-1 the newest), row by row.
const cellLooks = (page, grid) =>
  page.evaluate(async (grid) => {
    await Promise.all(document.getAnimations().map((animation) => animation.finished));
    const table = [...document.querySelectorAll('#output [role=table]')].at(grid);
    return [...table.querySelectorAll('[role=row]')].map((row) =>
      [...row.querySelectorAll('[data-column]')].map((cell) => {
        const style = getComputedStyle(cell);
        return `${style.backgroundColor} ${style.boxShadow} ${style.outlineStyle}`;
      }),
    );
  }, grid);

test('the pointer over the grid asked shows the column a click answers, over an older grid nothing', async (t) => {
  const page = await shared.open(t);
  await waitForPrompt(page, START);
  await page.press('Enter');
  await waitForPrompt(page, FIRST);
  const resting = await cellLooks(page, -1);
  for (const column of [2, 3]) {
    const box = await cellBox(page, 5, column);
    await page.chromium.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    const hovered = await cellLooks(page, -1);
    hovered.forEach((row, at) =>
      [1, 2, 3].forEach((each) => {
        const shown = row[each - 1] !== resting[at][each - 1];
        assert.equal(shown, each === column, `row ${at} (0 the headings), column ${each}: ${row[each - 1]}`);
      }),
    );
  }
  await page.click(...(await cellBox(page, 1, 3).then((box) => [box.x + 2, box.y + 2])));
  await waitForNextPrompt(page, LATER);
  // Once the column clicked is no longer marked.
  await page.waitFor(() => !document.querySelector('[data-chosen]'));
  const older = await cellLooks(page, 0);
  const box = await cellBox(page, 5, 1, 0);
  await page.chromium.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  assert.deepEqual(await cellLooks(page, 0), older, 'an older grid answers nothing, and shows nothing');
});

test('a new grid drawn under a pointer that answered shows no column until the pointer moves', async (t) => {
  // Short enough that the new grid is scrolled to where the one answered was.
  const page = await shared.open(t, { viewport: { width: 1000, height: 420 } });
  await waitForPrompt(page, START);
  await page.press('Enter');
  await waitForPrompt(page, FIRST);
  // A column stands apart from the others in some row: the hover.
  const columnShown = async () => (await cellLooks(page, -1)).some((row) => new Set(row).size > 1);
  await page.evaluate(() => {
    window.overNewest = false;
    document.addEventListener('pointerover', (event) => {
      const grids = document.querySelectorAll('#output [role=table]');
      if (grids.length > 1 && grids[grids.length - 1].contains(event.target)) window.overNewest = true;
    });
  });
  const box = await cellBox(page, 5, 2);
  const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
  await page.chromium.mouse.click(x, y);
  await waitForNextPrompt(page, LATER);
  // Once the browser has found the new grid under the pointer.
  await page.waitFor(() => window.overNewest);
  await nextFrame(page);
  assert.equal(await columnShown(), false, 'no column shown under the still pointer');
  await page.chromium.mouse.move(x + 3, y + 1);
  await page.waitFor(() => document.querySelector('[data-current][data-pointed]'));
  assert.equal(await columnShown(), true, 'the column shown once it moves');
});

// Recommencer where a player finds it in the middle of a game: by Tab from
// the console and Enter, by a click at its place on a laptop's screen, where
// it stands in view under the keys, or on a phone by a tap once scrolled to,
// the grid and the keys taking the screen.
const restartBy = {
  async keyboard(page) {
    for (let tabs = 0; tabs < 8 && (await active(page)) !== 'restart'; tabs++) await page.press('Tab');
    assert.equal(await active(page), 'restart', 'reached by Tab');
    // Held: the repeats come once the new run has the text box.
    await page.down('Enter');
    await page.down('Enter');
    await page.up('Enter');
  },
  async click(page) {
    const { x, y } = await middleOf(page, '#restart');
    assert.ok(y < DESKTOP.height, 'in view at the question');
    await page.click(x, y);
  },
  async tap(page) {
    await page.evaluate(() => document.getElementById('restart').scrollIntoView({ block: 'nearest' }));
    // Apart from the keys that answer, and not one of them by its look.
    const look = await page.evaluate(() => {
      const key = document.querySelector('#keys button');
      const restart = document.getElementById('restart');
      return {
        gap: restart.getBoundingClientRect().top - document.getElementById('keys').getBoundingClientRect().bottom,
        same: getComputedStyle(key).backgroundColor === getComputedStyle(restart).backgroundColor,
      };
    });
    assert.ok(look.gap >= 24 && !look.same, `a finger's width below the keys, unlike them: ${JSON.stringify(look)}`);
    const { x, y } = await middleOf(page, '#restart');
    await page.tap(x, y);
  },
};

test('Recommencer deals anew in the middle of a game, by keyboard, click and tap, and the new game plays', async (t) => {
  for (const [how, viewport] of [
    ['keyboard', DESKTOP],
    ['click', DESKTOP],
    ['tap', PHONE],
  ]) {
    const page = await shared.open(t, { viewport });
    await waitForPrompt(page, START);
    assert.equal(await page.evaluate(() => document.getElementById('restart').hidden), false, 'offered from the start');
    await page.press('Enter');
    await waitForPrompt(page, FIRST);
    await typeLine(page, '2');
    const before = await waitForNextPrompt(page, LATER);
    const reads = await readsSoFar(page);
    await restartBy[how](page);
    const again = await waitForPrompt(page, START, reads);
    assert.equal(again.split(START).length, 2, `${how}: a new run on a cleared console`);
    await nextFrame(page);
    assert.equal(await screenText(page), again, `${how}: its start not answered by a held key`);
    assert.ok(!again.includes(LATER) && before.includes(LATER), `${how}: the game in play gone`);
    await programsRunning(page, 1);
    // Typing goes to the console, not to Recommencer again; a tap opens no
    // keyboard.
    assert.equal(await active(page), viewport.phone ? 'BODY' : 'typed', `${how}: keys for the console`);
    await typeToReveal(page);
    await page.press('Enter');
    await waitForPrompt(page, CLOSING);
    await page.press('Enter');
    assert.equal(await waitForExit(page), 0, `${how}: the new game played to its end`);
    const shown = await page.evaluate(() => ({
      restart: document.getElementById('restart').hidden,
      replay: document.getElementById('replay').hidden,
    }));
    assert.deepEqual(shown, { restart: true, replay: false }, `${how}: Rejouer at the end, as before`);
    await programsRunning(page, 0);
  }
});
