// "Comment je l'ai trouvé" in headless Chromium: a game played by keyboard on
// a desktop and by taps on a 320-px phone, then the section read as a screen
// reader gets it (the accessibility tree) and checked by axe-core.
//
// Run by make test-web: node --test tests/web_explain.test.js
// Screenshots of the section go to build-web/explanation-desktop.png and
// build-web/explanation-phone.png.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { site, useBrowser } = require('./web_driver.js');
const { CLOSING, FIRST, LATER, REVEALED, START, columnOf, gridRows, lastGrid, revealedIn, waitForPrompt } =
  require('./web_game.js');

const root = path.join(__dirname, '..');
const axeSource = fs.readFileSync(path.join(root, 'web/node_modules/axe-core/axe.min.js'), 'utf8');
const shots = path.dirname(site);
const TITLE = "Comment je l'ai trouvé";

const shared = useBrowser();

const sectionShown = (page) =>
  page.evaluate(() => {
    const section = document.getElementById('explanation');
    return !section.hidden && section.childElementCount > 0;
  });

// Plays truthfully for a number picked on the first grid, up to the reveal;
// send(line) types or taps a line. The section must not show before.
async function playToReveal(page, send) {
  let text = await waitForPrompt(page, START);
  await send('');
  text = await waitForPrompt(page, FIRST, text.length);
  const first = lastGrid(text);
  const chosen = first[Math.floor(Math.random() * 9)][Math.floor(Math.random() * 3)];
  for (let question = 1; question <= 3; question++) {
    assert.equal(await sectionShown(page), false, `shown at question ${question}`);
    await send(String(columnOf(lastGrid(text), chosen)));
    text = await waitForPrompt(page, question < 3 ? LATER : REVEALED, text.length);
  }
  assert.equal(revealedIn(text), chosen);
  await page.waitFor(() => !document.getElementById('explanation').hidden);
  const rows = gridRows(text);
  const grids = [0, 9, 18].map((start) => rows.slice(start, start + 9));
  return { chosen, grids };
}

// The section as the accessibility tree has it: its name, and for each table
// its caption, column headers, row headers and the names of its cells.
async function readSection(page) {
  const tree = await page.chromium.accessibility.snapshot({
    root: await page.chromium.$('#explanation'),
    interestingOnly: false,
  });
  const all = (node, role) =>
    node.role === role ? [node] : (node.children || []).flatMap((child) => all(child, role));
  return {
    role: tree.role,
    name: tree.name,
    tables: all(tree, 'table').map((table) => ({
      name: table.name,
      columns: all(table, 'columnheader').map((header) => header.name),
      rows: all(table, 'rowheader').map((header) => header.name),
      cells: all(table, 'cell').map((cell) => cell.name),
    })),
  };
}

const shoot = async (page, name) =>
  (await page.chromium.$('#explanation')).screenshot({ path: path.join(shots, name) });

async function axeViolations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const tags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];
    const results = await axe.run(document, { runOnly: { type: 'tag', values: tags } });
    return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
  });
}

// What the tree says of each grid, checked against the game: the grid as the
// console showed it, the column named (the chosen number's), and 9, 3 and 1
// cells named as candidates, the chosen number among them.
async function checkSection(page, { chosen, grids }) {
  const section = await readSection(page);
  assert.equal(section.role, 'region');
  assert.equal(section.name, TITLE);
  assert.deepEqual(
    section.tables.map((table) => table.name),
    ['1re grille', '2e grille', '3e grille'],
  );
  const counts = section.tables.map((table, index) => {
    const named = columnOf(grids[index], chosen);
    assert.deepEqual(
      table.columns,
      [1, 2, 3].map((column) => `Colonne ${column}` + (column === named ? ' , nommée' : '')),
    );
    assert.deepEqual(table.rows, Array.from({ length: 9 }, (_, row) => `Ligne ${row + 1}`));
    const cells = table.cells.filter((name) => name !== '');
    assert.deepEqual(cells.map((name) => Number.parseInt(name, 10)), grids[index].flat());
    const candidates = cells.filter((name) => /, candidat$/.test(name)).map(Number.parseFloat);
    assert.ok(candidates.includes(chosen), `${chosen} in ${candidates}`);
    return candidates.length;
  });
  assert.deepEqual(counts, [9, 3, 1]);
}

test('by keyboard: shown at the reveal, read aloud as tables, removed by Rejouer', async (t) => {
  const page = await shared.open(t);
  const game = await playToReveal(page, async (line) => {
    await page.type(line);
    await page.press('Enter');
  });
  const focused = await page.evaluate(() => document.activeElement.id);
  assert.equal(focused, 'typed', 'typing stays in the console');
  const news = await page.evaluate(() => document.getElementById('explanation-news').textContent);
  assert.match(news, /^Comment je l'ai trouvé/);
  await checkSection(page, game);
  assert.deepEqual(await axeViolations(page), []);

  // Side by side where there is room.
  const boxes = await page.evaluate(() =>
    [...document.querySelectorAll('#explanation table')].map((table) => table.getBoundingClientRect().toJSON()),
  );
  assert.ok(boxes[0].right <= boxes[1].left && boxes[1].right <= boxes[2].left, 'in a row');
  assert.ok(boxes.every((box) => Math.abs(box.bottom - boxes[0].bottom) < 1), 'level');
  await shoot(page, 'explanation-desktop.png');

  // Reachable with Tab from the console.
  for (let presses = 0; presses < 8; presses++) {
    await page.press('Tab');
    if ((await page.evaluate(() => document.activeElement.id)) === 'explanation') break;
  }
  assert.equal(await page.evaluate(() => document.activeElement.id), 'explanation');

  await page.evaluate(() => document.getElementById('typed').focus());
  await page.press('Enter');
  await waitForPrompt(page, CLOSING);
  await page.press('Enter');
  await page.waitFor(() => document.activeElement.id === 'replay');
  assert.ok(await sectionShown(page), 'it stays to the end of the run');
  await page.chromium.click('#replay');
  await waitForPrompt(page, START);
  assert.deepEqual(
    await page.evaluate(() => [
      document.getElementById('explanation').hidden,
      document.getElementById('explanation').childElementCount,
      document.getElementById('explanation-news').textContent,
    ]),
    [true, 0, ''],
  );
});

test('by taps on a 320-px phone: grids stacked and whole, marks beyond colour', async (t) => {
  const page = await shared.open(t, { viewport: { width: 320, height: 640, phone: true } });
  const game = await playToReveal(page, (line) => page.chromium.tap(`#keys button[data-line="${line}"]`));
  await checkSection(page, game);

  const layout = await page.evaluate(() => {
    const section = document.getElementById('explanation');
    const style = (node) => getComputedStyle(node);
    const cells = [...section.querySelectorAll('td')].filter((cell) => cell.textContent);
    const marked = (cell) => {
      const mark = cell.querySelector('.mark');
      return {
        bold: Number(style(cell).fontWeight) >= 700,
        ring: mark ? parseFloat(style(mark).borderTopWidth) : 0,
      };
    };
    return {
      overflow: document.documentElement.scrollWidth - window.innerWidth,
      tables: [...section.querySelectorAll('table')].map((table) =>
        table.getBoundingClientRect().toJSON(),
      ),
      smallest: Math.min(...cells.map((cell) => parseFloat(style(cell).fontSize))),
      candidates: cells.filter((cell) => cell.textContent.endsWith('candidat')).map(marked),
      others: cells.filter((cell) => !cell.textContent.endsWith('candidat')).map(marked),
    };
  });
  assert.ok(layout.overflow <= 0, `the page scrolls sideways by ${layout.overflow}px`);
  for (const [index, box] of layout.tables.entries()) {
    assert.ok(box.left >= 0 && box.right <= 320, `grid ${index + 1} whole on screen`);
    if (index > 0) assert.ok(box.top >= layout.tables[index - 1].bottom, 'stacked');
  }
  assert.ok(layout.smallest >= 16, `numbers at ${layout.smallest}px`);
  const ringed = layout.candidates.every((cell) => cell.bold && cell.ring >= 2);
  assert.ok(ringed, 'candidates bold and ringed');
  assert.ok(layout.others.every((cell) => !cell.bold && cell.ring === 0), 'the others plain');
  await shoot(page, 'explanation-phone.png');

  await page.chromium.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  assert.deepEqual(await axeViolations(page), [], 'in the dark theme');
});
