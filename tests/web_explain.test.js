// "Comment je l'ai trouvé" in headless Chromium: a game played by keyboard on
// a desktop and by taps on a 320-px phone, then the section read as a screen
// reader gets it (the accessibility tree): its grids, the packets between
// them, and the player's number given by keyboard or by a tap, followed
// through the grids; checked by axe-core.
//
// Run by make test-web: node --test tests/web_explain.test.js
// Screenshots of the section go to build-web/explanation-desktop.png and
// build-web/explanation-phone.png.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { test } = require('node:test');
const { axeViolations, site, useBrowser } = require('./web_driver.js');
const { CLOSING, START, columnOf, playToReveal, waitForPrompt } = require('./web_game.js');

const shots = path.dirname(site);
const TITLE = "Comment je l'ai trouvé";

const shared = useBrowser();

const sectionShown = (page) =>
  page.evaluate(() => {
    const section = document.getElementById('explanation');
    return !section.hidden && section.childElementCount > 0;
  });

// Plays truthfully for a number picked on the first grid, up to the reveal
// and the explanation; send(line) types or taps a line. The section must not
// show before.
async function playToExplanation(page, send) {
  const notYet = async (question) =>
    assert.equal(await sectionShown(page), false, `shown at question ${question}`);
  const game = await playToReveal(page, () => send(''), (column) => send(String(column)), notYet);
  await page.waitFor(() => !document.getElementById('explanation').hidden);
  return game;
}

// The section as the accessibility tree has it.
const readTree = async (page) =>
  page.chromium.accessibility.snapshot({ root: await page.chromium.$('#explanation'), interestingOnly: false });

const all = (node, role) =>
  node.role === role ? [node] : (node.children || []).flatMap((child) => all(child, role));

// Text as read aloud: blanks, non-breaking ones too, as one space, and none
// before a comma or a full stop where the page's hidden words join.
const aloud = (text) =>
  text
    .replace(/\s+/g, ' ')
    .replace(/ ([,.])/g, '$1')
    .trim();

// What a screen reader says of a node: its text pieces, in order.
const said = (node) => aloud(all(node, 'StaticText').map((text) => text.name).join(' '));

// The section's name, and for each grid its caption, column headers, row
// headers and the names of its cells.
function readSection(tree) {
  return {
    role: tree.role,
    name: tree.name,
    tables: all(tree, 'table')
      .filter((table) => / grille$/.test(table.name))
      .map((table) => ({
        name: table.name,
        columns: all(table, 'columnheader').map((header) => header.name),
        rows: all(table, 'rowheader').map((header) => header.name),
        cells: all(table, 'cell').map((cell) => cell.name),
      })),
  };
}

// Each packet as heard: its name, its blocks (their name and what each place
// says), and its deal, row by row.
const readPackets = (tree) =>
  all(tree, 'figure').map((figure) => ({
    name: figure.name,
    blocks: all(figure, 'list')[0]
      .children.filter((item) => item.role === 'listitem')
      .map((block) => ({
        name: said(all(block, 'paragraph')[0]),
        places: all(all(block, 'list')[0], 'listitem').map(said),
      })),
    deal: all(all(figure, 'table')[0], 'row')
      .slice(1)
      .map((row) => [said(all(row, 'rowheader')[0]), ...all(row, 'cell').map(said)]),
  }));

const shoot = async (page, name) =>
  (await page.chromium.$('#explanation')).screenshot({ path: path.join(shots, name) });

// What the tree says of each grid, checked against the game: the grid as the
// console showed it, the column named (the chosen number's), and 9, 3 and 1
// cells named as candidates, the chosen number among them.
async function checkSection(page, { chosen, grids }) {
  const section = readSection(await readTree(page));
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

const ORDINALS = ['1re', '2e', '3e'];

// Whether a number is still a candidate after answer at of a game played
// with answers.
const stillCandidate = (grids, answers, number, at) =>
  grids.slice(0, at + 1).every((grid, index) => columnOf(grid, number) === answers[index]);

// The packets as the grids have them: the next grid read row by row is the
// packet, and each block of 9 is the set of one column of the grid before.
async function checkPackets(page, grids, answers) {
  const packets = readPackets(await readTree(page));
  assert.deepEqual(
    packets.map((packet) => packet.name),
    ['Le paquet entre la 1re et la 2e grille', 'Le paquet entre la 2e et la 3e grille'],
  );
  packets.forEach((packet, at) => {
    const [grid, next] = [grids[at], grids[at + 1]];
    const heard = (number, place) =>
      `place ${place} : ${number}` +
      (stillCandidate(grids, answers, number, at) ? ', candidat' : '');
    const numbers = next.flat();
    const blocks = [0, 9, 18].map((start) => {
      const block = numbers.slice(start, start + 9);
      const column = columnOf(grid, block[0]);
      assert.ok(block.every((number) => columnOf(grid, number) === column), 'a whole column');
      const where = column === answers[at] ? ', nommée, au milieu' : '';
      return {
        name: `La colonne ${column}${where} : places ${start + 1} à ${start + 9}`,
        places: block.map((number, index) => heard(number, start + index + 1)),
      };
    });
    assert.deepEqual(packet.blocks, blocks, `packet ${at + 1}`);
    assert.match(blocks[1].name, new RegExp(`^La colonne ${answers[at]}, nommée`));
    const deal = next.map((row, index) => [
      `Ligne ${index + 1}`,
      ...row.map((number, column) => heard(number, index * 3 + column + 1)),
    ]);
    assert.deepEqual(packet.deal, deal, `packet ${at + 1} dealt`);
  });
}

// What the page should say of number, from the grids and the answers given:
// the first answer that did not name its column, if any.
function expectedSentence(grids, answers, number) {
  const at = grids.findIndex((grid, index) => columnOf(grid, number) !== answers[index]);
  if (at < 0) {
    return (
      `Votre ${number} est bien le nombre révélé : à chaque réponse, ` +
      'vous avez nommé sa colonne.'
    );
  }
  return (
    `À la ${ORDINALS[at]} réponse, vous avez nommé la colonne ${answers[at]} ; ` +
    `votre ${number} était dans la colonne ${columnOf(grids[at], number)}.`
  );
}

// A number for each case: leaving the candidates at the 1st, 2nd or 3rd
// answer, and the revealed one; at random among those of the game.
function numbersToGive(grids, answers) {
  const byCase = [[], [], [], []];
  for (let number = 1; number <= 27; number++) {
    const at = grids.findIndex((grid, index) => columnOf(grid, number) !== answers[index]);
    byCase[at < 0 ? 3 : at].push(number);
  }
  return byCase.map((numbers) => numbers[Math.floor(Math.random() * numbers.length)]);
}

// The sentence heard, and the number marked as the player's in each grid.
async function readAnswer(page) {
  const tree = await readTree(page);
  const statuses = all(tree, 'status').map(said);
  const marked = readSection(tree).tables.map((table) =>
    table.cells.filter((name) => /votre nombre$/.test(name)).map((name) => parseInt(name, 10)),
  );
  const box = all(tree, 'textbox')[0];
  return { statuses, marked, invalid: box.invalid || false, value: box.value || '' };
}

async function checkAnswer(page, grids, answers, number) {
  const sentence = expectedSentence(grids, answers, number);
  await page.waitFor(
    (sentence) => document.querySelector('#explanation .said').textContent.replace(/\s+/g, ' ') === sentence,
    sentence,
  );
  const heard = await readAnswer(page);
  assert.deepEqual(heard.statuses, [sentence], `${number}: heard`);
  assert.deepEqual(heard.marked, [[number], [number], [number]], `${number}: marked`);
  assert.equal(heard.invalid, false);
  return heard;
}

// Where the packets sit against the grids, and how the player's number is
// marked.
const layoutOf = (page) =>
  page.evaluate(() => {
    const box = (node) => node.getBoundingClientRect().toJSON();
    const rowBoxes = (table) => [...table.tBodies].flatMap((body) => [...body.rows].map(box));
    const section = document.getElementById('explanation');
    const grids = [...section.querySelectorAll('table.grid')];
    const marks = [...section.querySelectorAll('td.yours')].map((cell) => ({
      outline: parseFloat(getComputedStyle(cell).outlineWidth),
      word: cell.querySelector('.word').innerText,
    }));
    return {
      grids: grids.map(box),
      gridRows: grids.map(rowBoxes),
      packets: [...section.querySelectorAll('figure')].map(box),
      dealRows: [...section.querySelectorAll('figure .deal')].map(rowBoxes),
      marks,
    };
  });

// Each packet under the grid it was gathered from; then, where there is
// room, the next grid beside it, its rows level with the deal's; or else
// under it.
function checkLayout(layout, beside) {
  layout.packets.forEach((packet, at) => {
    const next = layout.grids[at + 1];
    assert.ok(layout.grids[at].bottom <= packet.top, `packet ${at + 1} under its grid`);
    if (beside) {
      assert.ok(packet.right <= next.left, `grid ${at + 2} beside packet ${at + 1}`);
      layout.dealRows[at].forEach((row, index) => {
        const level = layout.gridRows[at + 1][index];
        assert.ok(Math.abs(row.top - level.top) <= 2, `row ${index + 1} of packet ${at + 1}`);
      });
    } else {
      assert.ok(packet.bottom <= next.top, `grid ${at + 2} under packet ${at + 1}`);
    }
  });
  assert.equal(layout.marks.length, 3);
  for (const mark of layout.marks) assert.deepEqual(mark, { outline: 3, word: 'vous' });
}

test('by keyboard: the packets, and numbers given in the labelled box', async (t) => {
  const page = await shared.open(t);
  const game = await playToExplanation(page, async (line) => {
    await page.type(line);
    await page.press('Enter');
  });
  const { grids } = game;
  const answers = grids.map((grid) => columnOf(grid, game.chosen));
  const focused = await page.evaluate(() => document.activeElement.id);
  assert.equal(focused, 'typed', 'typing stays in the console');
  const news = await page.evaluate(() => document.getElementById('spoken').lastElementChild.textContent);
  assert.match(news, /Comment je l'ai trouvé\u00a0: l'explication est sous la console\.$/, 'the log says it is there');
  await checkSection(page, game);
  await checkPackets(page, grids, answers);

  // With Tab from the console: the section, then the box.
  const reached = [];
  while (reached.length < 10 && reached.at(-1) !== 'your-number') {
    await page.press('Tab');
    reached.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(reached.slice(-2), ['explanation', 'your-number']);

  const type = async (line) => {
    await page.down('Control');
    await page.press('KeyA');
    await page.up('Control');
    await page.type(line);
    await page.press('Enter');
  };
  const [first, second, third, revealed] = numbersToGive(grids, answers);
  for (const number of [second, revealed, third, first]) {
    await type(String(number));
    await checkAnswer(page, grids, answers, number);
  }

  // Not 1 to 27: a plain message, and the answer before stays.
  const before = await readAnswer(page);
  for (const line of ['0', '28', 'douze', '', '3.5']) {
    await type(line);
    await page.waitFor(() => document.getElementById('your-number-error').textContent);
    const heard = await readAnswer(page);
    assert.deepEqual(heard.statuses, ['Un nombre de 1 à 27, en chiffres.', before.statuses[0]]);
    assert.deepEqual(heard.marked, before.marked, `${line}: the marks stay`);
    assert.equal(heard.invalid, 'true');
  }
  checkLayout(await layoutOf(page), true);
  assert.deepEqual(await axeViolations(page), []);
  await type(String(third));
  await checkAnswer(page, grids, answers, third);
  assert.equal(await page.evaluate(() => document.querySelector('#your-number-error').textContent), '');
  await shoot(page, 'explanation-desktop.png');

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
      document.getElementById('spoken').textContent.includes('Comment je'),
      document.querySelectorAll('.yours, #your-number').length,
    ]),
    [true, 0, false, 0],
  );
});

test('by taps on a 320-px phone: whole on screen, a number tapped in the grid', async (t) => {
  const page = await shared.open(t, { viewport: { width: 320, height: 640, phone: true } });
  const game = await playToExplanation(page, (line) => page.chromium.tap(`#keys button[data-line="${line}"]`));
  const { grids } = game;
  const answers = grids.map((grid) => columnOf(grid, game.chosen));
  await checkSection(page, game);
  await checkPackets(page, grids, answers);

  const layout = await page.evaluate(() => {
    const section = document.getElementById('explanation');
    const style = (node) => getComputedStyle(node);
    const cells = [...section.querySelectorAll('.grid td')].filter((cell) => cell.textContent);
    const marked = (cell) => {
      const mark = cell.querySelector('.mark');
      return {
        bold: Number(style(cell).fontWeight) >= 700,
        ring: mark ? parseFloat(style(mark).borderTopWidth) : 0,
      };
    };
    const rows = [...section.querySelectorAll('.places')].map((list) =>
      [...list.children].map((item) => item.getBoundingClientRect().top),
    );
    const text = [...section.querySelectorAll('.places li, .deal td')];
    const spilling = text.filter((node) => node.scrollWidth > node.clientWidth);
    return {
      overflow: document.documentElement.scrollWidth - window.innerWidth,
      boxes: [...section.querySelectorAll('table, figure, .places')].map((node) =>
        node.getBoundingClientRect().toJSON(),
      ),
      tables: [...section.querySelectorAll('table.grid')].map((table) =>
        table.getBoundingClientRect().toJSON(),
      ),
      smallest: Math.min(...cells.map((cell) => parseFloat(style(cell).fontSize))),
      packetText: Math.min(...text.map((node) => parseFloat(style(node).fontSize))),
      places: Math.min(
        ...[...section.querySelectorAll('.place')].map((node) => parseFloat(style(node).fontSize)),
      ),
      linesPerBlock: rows.map((tops) => new Set(tops).size),
      spilling: spilling.map((node) => node.textContent),
      candidates: cells.filter((cell) => cell.textContent.includes('candidat')).map(marked),
      others: cells.filter((cell) => !/candidat|votre/.test(cell.textContent)).map(marked),
    };
  });
  assert.ok(layout.overflow <= 0, `the page scrolls sideways by ${layout.overflow}px`);
  for (const [index, box] of layout.boxes.entries()) {
    assert.ok(box.left >= 0 && box.right <= 320, `box ${index + 1} whole on screen`);
  }
  layout.tables.forEach((box, index) => {
    if (index > 0) assert.ok(box.top >= layout.tables[index - 1].bottom, 'stacked');
  });
  assert.ok(layout.smallest >= 16, `numbers at ${layout.smallest}px`);
  assert.ok(layout.packetText >= 16, `the packet's numbers at ${layout.packetText}px`);
  assert.ok(layout.places >= 12.8, `places at ${layout.places}px`);
  assert.deepEqual(layout.linesPerBlock, [1, 1, 1, 1, 1, 1], 'each block on one line');
  assert.deepEqual(layout.spilling, [], 'nothing wider than its place');
  const ringed = layout.candidates.every((cell) => cell.bold && cell.ring >= 2);
  assert.ok(ringed, 'candidates bold and ringed');
  assert.ok(layout.others.every((cell) => !cell.bold && cell.ring === 0), 'the others plain');

  const [first, second, third, revealed] = numbersToGive(grids, answers);
  for (const number of [revealed, first, third, second]) {
    const [firstGrid] = await page.chromium.$$('#explanation table.grid');
    await (await firstGrid.$(`td[data-number="${number}"]`)).tap();
    const heard = await checkAnswer(page, grids, answers, number);
    assert.equal(heard.value, String(number), 'the box shows the number tapped');
    // The sentence, far below the first grid, is brought into view.
    await page.waitFor(() => {
      const box = document.querySelector('#explanation .said').getBoundingClientRect();
      return box.top >= 0 && box.bottom <= window.innerHeight + 1;
    });
  }

  checkLayout(await layoutOf(page), false);
  // The last number given left at the 2nd answer.
  await shoot(page, 'explanation-phone.png');

  await page.chromium.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  assert.deepEqual(await axeViolations(page), [], 'in the dark theme');
});
