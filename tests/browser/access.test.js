// The page through assistive technology in headless Chromium: what its
// accessibility tree gives a screen reader, axe-core's WCAG 2.2 A/AA and
// best-practice rules in both themes on a phone and a desktop, the focus
// shown on the console (forced colours included), and reduced motion.
//
// Run by make test-web: node --test tests/browser/access.test.js
// Screenshot of forced colours: build-web/forced-colours.png.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { test } = require('node:test');
const { axeViolations, clickOn, tapOn, useBrowser } = require('../harness/driver.js');
const { CONSOLE_LABEL, REPEAT_KEY, TYPED_LABEL } = require('../harness/page_words.js');
const { DESKTOP, PHONE, site } = require('../harness/facts.js');
const { ERROR_CUE, columnName } = require('../../web/page/words.js');
const { STOPPED_ON_ERROR, questionNumber } = require('../../web/page/run/words.js');
const { gridName } = require('../../web/page/console/words.js');
const {
  BANNER_WORDS,
  FIRST,
  INCORRECT_NUMBER,
  QUESTION_END,
  START,
  answer,
  errorReport,
  escapeRegExp,
  waitForExit,
  waitForPrompt,
  waitForStatus,
} = require('../harness/game.js');

const shared = useBrowser();
const shots = path.dirname(site);

const darkOrLight = (scheme) => (raw) => raw.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);

// Chromium's whole accessibility tree, as nodes with their role, name,
// description, live setting and children, the ignored ones left out.
async function accessibilityTree(page) {
  const session = await page.chromium.createCDPSession();
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const build = (node) => {
    const kids = (node.childIds || []).map((id) => byId.get(id)).filter(Boolean);
    const children = kids.flatMap((kid) => (kid.ignored ? build(kid).children : [build(kid)]));
    const live = (node.properties || []).find((property) => property.name === 'live');
    return {
      role: node.role && node.role.value,
      name: (node.name && node.name.value) || '',
      description: (node.description && node.description.value) || '',
      live: live && live.value.value,
      children,
    };
  };
  return build(nodes[0]);
}

const all = (node) => [node, ...node.children.flatMap(all)];
const find = (tree, role, name) =>
  all(tree).filter((node) => node.role === role && (name === undefined || node.name === name));
const heard = (node) =>
  all(node)
    .filter((each) => each.role === 'StaticText')
    .map((each) => each.name)
    .join(' ');

test('a screen reader finds the banner\'s words, each grid as a table, and hears the log', async (t) => {
  const page = await shared.open(t);
  await waitForPrompt(page, START);
  let tree = await accessibilityTree(page);
  const [box] = find(tree, 'textbox', TYPED_LABEL);
  assert.equal(box.description, REPEAT_KEY, 'the text box tells its key for the grid again');
  await page.press('Enter');
  await waitForPrompt(page, FIRST);

  // The console is read on demand, not as it grows: the page's own log
  // says it (web/page/speech/spoken.js, and tests/reader/reader.test.js with Orca).
  tree = await accessibilityTree(page);
  const [log] = find(tree, 'log', CONSOLE_LABEL);
  assert.ok([undefined, 'off'].includes(log.live), `the console is not announced as it grows: ${log.live}`);
  const [spoken] = find(tree, 'log', '');
  assert.equal(spoken.live, 'polite', 'the log hidden from sight is announced politely');
  const [grid] = find(log, 'table', gridName(1));
  const rows = find(grid, 'row');
  assert.equal(rows.length, 10);
  assert.deepEqual(
    find(rows[0], 'columnheader').map((head) => head.name),
    [1, 2, 3].map((column) => columnName(column)),
  );
  const numbers = rows.slice(1).map((row) => find(row, 'cell').map((cell) => Number(cell.name)));
  assert.ok(numbers.every((row) => row.length === 3), 'three cells a row');
  const all27 = Array.from({ length: 27 }, (_, i) => i + 1);
  assert.deepEqual(numbers.flat().sort((a, b) => a - b), all27);
  const column = (at) => numbers.map((row) => String(row[at]).padStart(2, '0')).join(', ');
  assert.equal(
    heard(spoken),
    `${START} ${[0, 1, 2].map((at) => `${columnName(at + 1)} : ${column(at)}.`).join(' ')} ` +
      `${FIRST.replace(QUESTION_END, '')} ${questionNumber(1)}`,
    'the log says the start, then the table column by column, its question and its number',
  );

  const text = heard(log);
  assert.doesNotMatch(text, /[|/]/, 'no bars or frame heard');
  for (const words of [...BANNER_WORDS, START, FIRST.trim()]) {
    assert.ok(text.includes(words), `heard: ${words}`);
  }
  const [box2] = find(tree, 'textbox', TYPED_LABEL);
  assert.equal(box2.description, REPEAT_KEY, 'the description does not change: it would be said');

  await answer(page, 'abc');
  await waitForStatus(page);
  tree = await accessibilityTree(page);
  assert.equal(find(tree, 'alert').length, 0, 'the report is said by the log, after the grid');
  const report = errorReport(INCORRECT_NUMBER).replace(/\s+/g, ' ').trim();
  assert.match(
    heard(find(tree, 'log', '')[0]),
    new RegExp(`\\? ${questionNumber(1)}\\.? ${ERROR_CUE} ${escapeRegExp(report)} ${escapeRegExp(STOPPED_ON_ERROR)}`),
  );
  assert.equal(find(tree, 'textbox').length, 0, 'no text box once the run is over');
});

test('axe finds no violation at any stage, in both themes, on a phone and a desktop', async (t) => {
  for (const viewport of [PHONE, DESKTOP]) {
    for (const scheme of ['light', 'dark']) {
      const where = `${viewport.width}px ${scheme}`;
      const page = await shared.open(t, { viewport, setup: darkOrLight(scheme) });
      await waitForPrompt(page, START);
      assert.deepEqual(await axeViolations(page), [], `${where}, at the start`);
      await answer(page, '');
      await waitForPrompt(page, FIRST);
      assert.deepEqual(await axeViolations(page), [], `${where}, at a question`);
      // Scrolled to, as a person does, on a phone where it is below the screen.
      await page.evaluate(() => document.querySelector('summary').scrollIntoView({ block: 'nearest' }));
      await clickOn(page, 'summary');
      assert.deepEqual(await axeViolations(page), [], `${where}, "Comment ça marche" open`);
      await answer(page, '2');
      await answer(page, '2');
      await answer(page, '2');
      await answer(page, '');
      await answer(page, '');
      assert.equal(await waitForExit(page), 0);
      assert.deepEqual(await axeViolations(page), [], `${where}, at the end`);
      await clickOn(page, '#replay');
      await waitForPrompt(page, START);
      await answer(page, '');
      await waitForPrompt(page, FIRST);
      await answer(page, '7x');
      await waitForStatus(page);
      assert.deepEqual(await axeViolations(page), [], `${where}, after an error report`);
    }
  }
});

// How focus on the console shows: its outline, drawn around the whole box.
const consoleOutline = (page) =>
  page.evaluate(() => {
    const style = getComputedStyle(document.getElementById('console'));
    const width = parseFloat(style.outlineWidth);
    return { style: style.outlineStyle, width, colour: style.outlineColor };
  });

test('focus in the console shows around it, in forced colours too', async (t) => {
  const page = await shared.open(t);
  await waitForPrompt(page, START);
  await page.press('Tab');
  const away = await consoleOutline(page);
  await page.chord('Shift', 'Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'typed');
  const focused = await consoleOutline(page);
  assert.equal(away.style, 'none', 'no outline without focus');
  assert.equal(focused.style, 'solid');
  assert.ok(focused.width >= 2, `a ${focused.width}px outline`);

  const session = await page.chromium.createCDPSession();
  const features = [{ name: 'forced-colors', value: 'active' }];
  await session.send('Emulation.setEmulatedMedia', { features });
  const forced = await consoleOutline(page);
  assert.equal(forced.style, 'solid', 'forced colours keep the outline');
  assert.ok(forced.width >= 2);
  const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  assert.notEqual(forced.colour, background);
  await page.screenshot(path.join(shots, 'forced-colours.png'));
});

test('the column mark fades unless the reader asks for reduced motion', async (t) => {
  for (const [motion, expected] of [
    ['no-preference', '0.4s'],
    ['reduce', '0s'],
  ]) {
    const setup = (raw) => raw.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: motion }]);
    const page = await shared.open(t, { viewport: PHONE, setup });
    await waitForPrompt(page, START);
    await tapOn(page, '#keys button[data-line=""]');
    await waitForPrompt(page, FIRST);
    const durations = await page.evaluate(() => [
      ...new Set(
        [...document.querySelectorAll('[role=table] [data-column]')].map(
          (cell) => getComputedStyle(cell).transitionDuration,
        ),
      ),
    ]);
    assert.deepEqual(durations, [expected], motion);
  }
});
