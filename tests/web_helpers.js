// What the browser tests of the page share: headless Chromium and a static
// server on 127.0.0.1 for the whole file, pages that fail their test if they
// log an error or ask for anything outside their folder, and waiting on the
// console's text.
'use strict';

const { CLOSING, FIRST, LATER, REVEAL, START, columnOf, gridRows } = require('./program_text.js');
const { launchChromium, recordProblems, startStaticServer } = require('./web_support.js');

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before } = require('node:test');

const root = path.join(__dirname, '..');
const site = process.env.COLUMN_TRICK_SITE || path.join(root, 'build-web/site');
const shots = path.dirname(site);


const PHONE = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const DESKTOP = { width: 1280, height: 800 };

// Starts the server and the browser before the file's tests, and stops both
// after them; returns an object whose base and browser are set by then.
function useBrowser() {
  const shared = {};
  let server;
  let profile;
  before(async () => {
    server = await startStaticServer(site);
    shared.base = server.base;
    profile = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-chromium-'));
    shared.browser = await launchChromium(profile);
  });
  after(async () => {
    if (shared.browser) await shared.browser.close();
    if (server) await server.stop();
    if (profile) fs.rmSync(profile, { recursive: true, force: true });
  });
  return shared;
}

// A page of index.html in the viewport given; prepare(page) runs before it
// loads. The test fails if the page logged an error or left its folder.
async function openPage(t, shared, viewport = DESKTOP, prepare = null) {
  const page = await shared.browser.newPage();
  if (prepare) await prepare(page);
  const problems = recordProblems(page, shared.base);
  t.after(async () => {
    await page.close();
    assert.deepEqual(problems, [], 'the page logged an error or left its folder');
  });
  await page.setViewport(viewport);
  await page.goto(shared.base + 'index.html');
  return page;
}

// Runs in the page: the settings that the page hands the program go through
// wrap(settings), whose result the program gets.
function hookProgram(wrap) {
  let factory;
  Object.defineProperty(window, 'createColumnTrick', {
    configurable: true,
    set: (value) => (factory = value),
    get: () => (settings) => factory(wrap(settings)),
  });
}

// Before the page loads: wrap, a function run in the page, stands between
// the page and its program.
const wrapProgramSettings = (page, wrap) => page.evaluateOnNewDocument(`(${hookProgram})(${wrap})`);

const screenText = (page) => page.$eval('#output', (output) => output.textContent);

// Waits until the console's text, grown past since characters, ends with
// what is given (a string or a regular expression); returns the text.
async function waitForEnd(page, ending, since = 0) {
  const source = typeof ending === 'string' ? { text: ending } : { regex: ending.source };
  await page.waitForFunction(
    ({ text, regex, since }) => {
      const shown = document.getElementById('output').textContent;
      if (shown.length <= since) return false;
      return text !== undefined ? shown.endsWith(text) : new RegExp(regex).test(shown);
    },
    { timeout: 15000 },
    { ...source, since },
  );
  return screenText(page);
}

async function waitForStatus(page) {
  const status = () => document.getElementById('status').textContent;
  return (await page.waitForFunction(status, { timeout: 15000 })).jsonValue();
}

// The last grid in the text, as 9 rows of 3 numbers.
function lastGrid(text) {
  const rows = gridRows(text);
  assert.ok(rows.length >= 9 && rows.length % 9 === 0, `${rows.length} grid rows on screen`);
  return rows.slice(-9);
}

// From the start prompt to the reveal, answering truthfully for a number
// picked on the first grid: start() presses Enter, answer(column) answers.
async function playToReveal(page, start, answer) {
  await waitForEnd(page, START);
  await start();
  let text = await waitForEnd(page, FIRST);
  const grid = lastGrid(text);
  const chosen = grid[Math.floor(Math.random() * 9)][Math.floor(Math.random() * 3)];
  let column = columnOf(grid, chosen);
  await answer(column, 1);
  for (let question = 2; question <= 3; question++) {
    text = await waitForEnd(page, LATER, text.length);
    column = columnOf(lastGrid(text), chosen);
    await answer(column, question);
  }
  text = await waitForEnd(page, REVEAL, text.length);
  assert.equal(Number(text.match(REVEAL)[1]), chosen, 'the revealed number is the one chosen');
  return text;
}

async function pressWith(page, modifier, key) {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
}

module.exports = {
  CLOSING,
  DESKTOP,
  FIRST,
  LATER,
  PHONE,
  REVEAL,
  START,
  columnOf,
  lastGrid,
  openPage,
  playToReveal,
  pressWith,
  screenText,
  shots,
  useBrowser,
  waitForEnd,
  waitForStatus,
  wrapProgramSettings,
};
