// The game as the browser tests see it on a page of driver.js: the
// console's text, the program waiting for a line (the page's signal, not
// text that index.html already holds), the grids on screen, the end status,
// and a game played truthfully to the reveal. The program's texts come from
// the page's own web/page/game/program_output.js, which its tests hold against the
// program.
'use strict';
const { random } = require('./random.js');

const assert = require('node:assert/strict');
const Output = require('../../web/page/game/program_output.js');
const { ANSWER_HINT } = require('../../web/page/run/words.js');
// The tests' own reading of grids, shared with the page's unit tests.
const { columnOf, escapeRegExp, gatheredOrder, gridRows, lastGrid } = require('./page_testing.mjs');

// The console's text as a copy gives it: what the program wrote and what was
// echoed, without the page's own labels (the grids' column headers).
const screenText = (page) =>
  page.evaluate(() => {
    const copy = document.getElementById('output').cloneNode(true);
    copy.querySelectorAll('[data-page]').forEach((node) => node.remove());
    return copy.textContent;
  });
const statusText = (page) => page.evaluate(() => document.getElementById('status').textContent);
const waitForStatus = (page) => page.waitFor(() => document.getElementById('status').textContent);
// How many times the program has waited for a line.
const readsSoFar = (page) => page.evaluate(() => Number(document.getElementById('console').dataset.reads || 0));

// The read count at the prompt last waited for on each page.
const promptSeen = new WeakMap();

// Waits until the program waits for a line after writing what is given (a
// string or a regular expression that the console's text ends with), at a
// read later than the sinceReads-th (the page's count, data-reads); returns
// the text.
async function waitForPrompt(page, ending, sinceReads = 0) {
  const source = typeof ending === 'string' ? { text: ending } : { regex: ending.source };
  const reads = await page.waitFor(
    ({ text, regex, sinceReads }) => {
      const screen = document.getElementById('console');
      // (A page that is loading again may not have its console yet.)
      if (!screen || screen.dataset.program !== 'waiting' || Number(screen.dataset.reads) <= sinceReads) return false;
      const shown = document.getElementById('output').textContent;
      const at = text !== undefined ? shown.endsWith(text) : new RegExp(regex).test(shown);
      return at && Number(screen.dataset.reads);
    },
    { ...source, sinceReads },
  );
  promptSeen.set(page, reads);
  return screenText(page);
}

// The same, at a read later than the prompt last waited for on this page: the
// one that an answer to it brings, never that prompt again.
const waitForNextPrompt = (page, ending) => waitForPrompt(page, ending, promptSeen.get(page) || 0);

// Until a tap would answer the question on screen: one tap answers one
// question, and the page takes taps again a moment after the tap that
// answered the one before (the console's data-taps).
const waitForTaps = (page) => page.waitFor(() => 'taps' in document.getElementById('console').dataset);

// Types a line into the console, focused as a click there would, and Enter.
async function answer(page, line) {
  await page.evaluate(() => document.getElementById('typed').focus());
  await page.type(line);
  await page.press('Enter');
}

// The revealed number at the end of the text, or NaN.
const revealedIn = (text) => Output.revealedNumber(text.slice(text.lastIndexOf('\n') + 1));

const REVEALED = new RegExp(escapeRegExp(Output.REVEAL) + '\\d+$');

// From the start prompt to the reveal, answering truthfully for a number
// picked on the first grid: start() presses Enter, answer(column, question)
// answers, and atQuestion(question), if given, looks at the page first.
// Returns the text, the number chosen and the three grids.
async function playToReveal(page, start, answer, atQuestion = async () => {}) {
  let text = await waitForPrompt(page, Output.START);
  await start();
  text = await waitForNextPrompt(page, Output.FIRST);
  const grid = lastGrid(text);
  const chosen = grid[Math.floor(random() * 9)][Math.floor(random() * 3)];
  let column = columnOf(grid, chosen);
  await atQuestion(1);
  await answer(column, 1);
  for (let question = 2; question <= 3; question++) {
    text = await waitForNextPrompt(page, Output.LATER);
    const prompts = [Output.FIRST, Output.LATER, Output.REPROMPT];
    assert.ok(prompts.some((prompt) => text.includes(`${prompt}${column}\n`)), 'the answer is echoed on its prompt line');
    column = columnOf(lastGrid(text), chosen);
    await atQuestion(question);
    await answer(column, question);
  }
  text = await waitForNextPrompt(page, REVEALED);
  assert.equal(revealedIn(text), chosen, 'the revealed number is the one chosen');
  const rows = gridRows(text);
  const grids = [0, 9, 18].map((first) => rows.slice(first, first + 9));
  return { text, chosen, grids };
}

// Types a line and Enter.
async function typeLine(page, line) {
  await page.type(line);
  await page.press('Enter');
}

// Plays to the reveal as a person at a keyboard.
const typeToReveal = (page) =>
  playToReveal(page, () => page.press('Enter'), (column) => typeLine(page, String(column)));

// Plays to the program's end by keyboard; returns the status.
async function typeToEnd(page) {
  await typeToReveal(page);
  await page.press('Enter');
  await waitForPrompt(page, Output.CLOSING);
  await page.press('Enter');
  return waitForStatus(page);
}

// At the first question, pastes count lines of 7 (each re-prompted) and a 1;
// returns the page's time from the paste to the second question, and the
// longest that the page's event loop was held meanwhile (a 10 ms timer's
// longest gap), both in ms. The page's own clock: no round trips counted.
async function timePaste(page, count) {
  await waitForPrompt(page, Output.START);
  await page.press('Enter');
  await waitForPrompt(page, Output.FIRST);
  const reads = await readsSoFar(page);
  await page.evaluate((count) => {
    const timing = (window.pasteTiming = { start: performance.now(), longest: 0, done: false });
    let last = timing.start;
    const tick = () => {
      const now = performance.now();
      timing.longest = Math.max(timing.longest, now - last);
      last = now;
      if (!timing.done) setTimeout(tick, 10);
    };
    setTimeout(tick, 10);
    const data = new DataTransfer();
    data.setData('text/plain', '7\n'.repeat(count) + '1\n');
    const paste = new ClipboardEvent('paste', { clipboardData: data, cancelable: true });
    document.getElementById('typed').dispatchEvent(paste);
  }, count);
  // The program waits next at the second question, every 7 re-prompted
  // without a wait; watched without reading the console's text, which grows
  // with the paste.
  const timing = await page.waitFor((reads) => {
    const screen = document.getElementById('console');
    if (screen.dataset.program !== 'waiting' || Number(screen.dataset.reads) <= reads) return null;
    window.pasteTiming.done = true;
    return { ms: performance.now() - window.pasteTiming.start, longest: window.pasteTiming.longest };
  }, reads);
  assert.ok((await screenText(page)).endsWith(Output.LATER), 'at the second question');
  return timing;
}

// The program's exit status as the page keeps it (data-exit-status on its
// status line, whose words say it to a player), or null; and the same once
// the run is over.
async function exitStatusOf(page) {
  const status = await page.evaluate(() => document.getElementById('status').dataset.exitStatus);
  return status === undefined ? null : Number(status);
}

async function waitForExit(page) {
  await waitForStatus(page);
  return exitStatusOf(page);
}

module.exports = {
  ...Output,
  ANSWER_HINT,
  escapeRegExp,
  REVEALED,
  answer,
  columnOf,
  gatheredOrder,
  exitStatusOf,
  gridRows,
  lastGrid,
  playToReveal,
  readsSoFar,
  revealedIn,
  screenText,
  statusText,
  timePaste,
  typeLine,
  typeToEnd,
  typeToReveal,
  waitForNextPrompt,
  waitForPrompt,
  waitForStatus,
  waitForExit,
  waitForTaps,
};

// A script for a page's prepare option: the page's script starts its
// program through programStart(startProgram), a function run in the page that
// is given the program's own start (the bundle's ColumnTrickPage.startProgram)
// and returns the one the page is to use. Chromium and Firefox only
// (engine.preload).
function programInPage(programStart) {
  function hook(programStart) {
    let bundle;
    Object.defineProperty(window, 'ColumnTrickPage', {
      configurable: true,
      set: (value) => (bundle = value),
      get: () => ({
        ...bundle,
        start: (options) => bundle.start({ ...options, startProgram: programStart(bundle.startProgram) }),
      }),
    });
  }
  return `(${hook})(${programStart})`;
}

// The same, for the settings that the page hands its program: they go
// through wrap(settings), run in the page, whose result the program gets.
const betweenPageAndProgram = (wrap) =>
  programInPage(`(startProgram) => (settings) => startProgram((${wrap})(settings))`);

module.exports.programInPage = programInPage;
module.exports.betweenPageAndProgram = betweenPageAndProgram;
