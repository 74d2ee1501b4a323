// "Comment je l'ai trouvé" in headless Chromium: the cue that names it at
// the reveal and at the end of a run, on a laptop, a phone and a phone held
// sideways; its steps walked with Précédent and Suivant by keyboard, click
// and tap, and with a presenter's keys, each whole on a projector's screen
// (960 x 540) and a phone's, its text large enough to read from the back
// of a room; the buttons in view while a step scrolls on a phone held
// sideways and at 200 % zoom; the grids and packets as a screen reader
// gets them (the accessibility tree, all steps shown with "Tout voir"),
// the number followed marked in each; the player's number given by
// keyboard or by a tap, its sentence in view at every size; "Et si…", "Avec
// de vraies cartes" and "À l'envers" held against a following of the
// number done here; axe-core in both themes.
//
// Run by make test-web: node --test tests/browser/explain.test.js
// Screenshots go to build-web/explanation-*.png.
'use strict';
const { random } = require('../harness/random.js');

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, test } = require('node:test');
const { axeViolations, clickOn, engines, middleOf, useBrowser } = require('../harness/driver.js');
const { DESKTOP, LAPTOP, PHONE, PROJECTOR, SIDEWAYS, SMALL_PHONE, ZOOMED, site } = require('../harness/facts.js');

// Text as read: every run of blanks, non-breaking ones too, one space.
const plain = (text) => text.replace(/\s+/g, ' ').trim();
const { CLOSING, START, answer, columnOf, gatheredOrder, playToReveal, waitForPrompt, waitForTaps } = require('../harness/game.js');

const shots = path.dirname(site);
const { columnName } = require('../../web/page/words.js');
// The tests' own following of a number through gathers, apart from the page.
const { followNumber } = require('../harness/page_testing.mjs');

// The page's words for what these tests find on their own: a step's heading
// as read (blanks as spaces), a grid's caption, the words of a choice.
const {
  EXPLANATION_TITLE: TITLE,
  PLACES,
  CANDIDATE,
  EXPLANATION_ARRIVED,
  NAMED_TAG,
  NEXT,
  NOT_A_NUMBER,
  PLACES_CAPTION,
  PLACE_WORD,
  PREVIOUS,
  SHOW_ALL,
  YOURS_SAID,
  arrivalOption,
  arrivalSentence,
  blockName,
  cardsSentence,
  followedSentence,
  gridCaption,
  packetCaption,
  rowName,
  stepHeading,
  stepSaid,
  stepWords,
  whatIfSentence,
  yoursInGrid,
  yoursInPacket,
} = require('../../web/page/explain/words.js');
const { STEPS: LISTED, stepNumber } = require('../harness/steps.js');

const TITLES = LISTED.map(({ title }) => title);
const STEPS = TITLES.length;
const heading = (step) => plain(stepHeading(step, STEPS, TITLES[step - 1]));
const MIDDLE = 1;
const READ_ROW = 5;
// The steps with something to do: the grids and packets of the game, the
// number given, and the three replays; and the reasons, which show no grid.
const GRID_STEPS = ['first-grid', 'second-grid', 'third-grid'].map(stepNumber);
const PACKET_STEPS = ['first-gather', 'second-gather'].map(stepNumber);
const YOUR_NUMBER = stepNumber('your-number');
const WHAT_IF = stepNumber('what-if');
const CARDS = stepNumber('cards');
const ARRIVAL = stepNumber('arrival');
const WITHOUT_GRID = ['three-questions', 'why-row-5', 'base-3'].map(stepNumber);
const inStep = (step, selector = '') => `#explanation section[aria-labelledby="step-${step}"] ${selector}`;

const shared = useBrowser();


const sectionShown = (page) =>
  page.evaluate(() => {
    const section = document.getElementById('explanation');
    return !section.hidden && section.childElementCount > 0;
  });

// A click, or on a phone a tap, at the middle of the at-th match of
// selector, which must be on screen (middleOf fails otherwise).
async function press(page, viewport, selector, at = 0) {
  const point = await middleOf(page, selector, at);
  assert.ok(point, `${selector} has a box`);
  await (viewport.phone ? page.tap(point.x, point.y) : page.click(point.x, point.y));
}

// Plays truthfully for a number picked on the first grid, up to the reveal
// and the explanation: by keyboard, or on a phone by taps on its keys
// (byTaps). The section must not show before.
async function playToExplanation(page, viewport = DESKTOP, byTaps = viewport.phone) {
  const tap = async (line) => {
    await waitForTaps(page);
    await press(page, viewport, `#keys button[data-line="${line}"]`);
  };
  const send = byTaps ? tap : (line) => answer(page, line);
  const notYet = async (question) =>
    assert.equal(await sectionShown(page), false, `shown at question ${question}`);
  const game = await playToReveal(page, () => send(''), (column) => send(String(column)), notYet);
  await page.waitFor(() => !document.getElementById('explanation').hidden);
  return { ...game, send, answers: game.grids.map((grid) => columnOf(grid, game.chosen)) };
}

const lastSaid = (page) =>
  page.evaluate(() => document.getElementById('spoken').lastElementChild.textContent.replace(/\s+/g, ' '));

// The heading of the step shown (the one step with a box).
const shownHeading = (page) =>
  page.evaluate(() => {
    const shown = [...document.querySelectorAll('#explanation .step')].filter((step) => step.getClientRects().length);
    return shown.length === 1 ? shown[0].querySelector('h3').textContent.replace(/\s+/g, ' ') : shown.length;
  });

const waitForStep = (page, step) =>
  page.waitFor((wanted) => {
    const shown = [...document.querySelectorAll('#explanation .step')].filter((node) => node.getClientRects().length);
    return shown.length === 1 && shown[0].querySelector('h3').textContent.replace(/\s+/g, ' ') === wanted;
  }, heading(step));

// The step's heading said last, then its words (what was said in the same
// moment, a step before, may come first).
async function checkSaid(page, step) {
  const words = await page.evaluate(() =>
    document.querySelector('#explanation .step:not([hidden]) h3 + p').textContent.replace(/\s+/g, ' '),
  );
  const last = await lastSaid(page);
  assert.ok(plain(last).endsWith(plain(stepSaid(heading(step), words))), last);
}

// Suivant (1) or Précédent (0) pressed where it is on screen, and the step
// it brings, said.
async function turn(page, viewport, button, step) {
  await press(page, viewport, '.step-nav button', button);
  await waitForStep(page, step);
  await checkSaid(page, step);
}

// What of the buttons and the step shown is not whole on the screen (give
// or take the scroll's fraction of a pixel), and the smallest number in it,
// in CSS pixels.
const offScreen = (page) =>
  page.evaluate(() => {
    const section = document.getElementById('explanation');
    const step = [...section.querySelectorAll('.step')].find((node) => node.getClientRects().length);
    const view = window.visualViewport;
    const seen = [...section.querySelectorAll('.step-nav button'), step, ...step.querySelectorAll('*')].filter(
      (node) => node.getClientRects().length && !node.closest('.visually-hidden'),
    );
    const off = seen.filter((node) => {
      const box = node.getBoundingClientRect();
      return box.top < -1 || box.left < 0 || box.bottom > view.height + 1 || box.right > view.width;
    });
    const numbers = [...step.querySelectorAll('td[data-number], .places > li, .deal tbody td')];
    const size = (node) => parseFloat(getComputedStyle(node).fontSize);
    // Every text shown: an element with words of its own, not hidden.
    const texts = seen.filter(
      (node) => size(node) > 0 && [...node.childNodes].some((child) => child.nodeType === 3 && child.data.trim()),
    );
    const smallest = Math.min(...texts.map(size));
    return {
      off: off.map((node) => `${node.tagName} ${node.className} ${node.textContent.slice(0, 40)}`),
      smallest: numbers.length ? Math.min(...numbers.map(size)) : null,
      smallestText: { size: smallest, at: texts.filter((node) => size(node) === smallest).map((node) => node.textContent.slice(0, 20)) },
    };
  });

// The number followed as shown: every text inside its frame (the number,
// its place in a packet, "vous") within the frame's inner edge, and the
// number clear of "vous"; what is not, as a line each.
const coveredMarks = (page) =>
  page.evaluate(() => {
    const rects = (node) => {
      const range = document.createRange();
      range.selectNodeContents(node);
      return [...range.getClientRects()].filter((rect) => rect.width > 0);
    };
    const marks = [...document.querySelectorAll('#explanation .yours')].filter((node) => node.getClientRects().length);
    return marks.flatMap((holder) => {
      const box = holder.getBoundingClientRect();
      const inset = Math.max(0, -parseFloat(getComputedStyle(holder).outlineOffset));
      const walker = document.createTreeWalker(holder, NodeFilter.SHOW_TEXT);
      const faults = [];
      const word = rects(holder.querySelector('.yours-label .word'));
      for (let text = walker.nextNode(); text; text = walker.nextNode()) {
        if (text.parentElement.closest('.visually-hidden')) continue;
        const isWord = !!text.parentElement.closest('.yours-label');
        for (const rect of rects(text)) {
          const inside =
            rect.left >= box.left + inset - 0.5 &&
            rect.right <= box.right - inset + 0.5 &&
            rect.top >= box.top + inset - 0.5 &&
            rect.bottom <= box.bottom - inset + 0.5;
          // (A text's box is its font's whole height: a pixel of it over
          // the other's is no glyph over a glyph.)
          const overWord =
            !isWord &&
            word.some((other) => rect.bottom > other.top + 1 && rect.top < other.bottom - 1 && rect.right > other.left && rect.left < other.right);
          if (!inside || overWord) faults.push(`${holder.dataset.number}: "${text.data}" ${inside ? 'under "vous"' : 'under the frame'}`);
        }
      }
      return faults;
    });
  });

// The section as the accessibility tree has it.
const readTree = async (page) =>
  page.chromium.accessibility.snapshot({ root: await page.chromium.$('#explanation'), interestingOnly: false });

const all = (node, role) =>
  node.role === role ? [node] : (node.children || []).flatMap((child) => all(child, role));

// Text as read aloud: blanks as one space, and none before a comma or a full
// stop where the page's hidden words join.
const aloud = (text) => plain(text).replace(/ ([,.])/g, '$1');

// What a screen reader says of a node: its text pieces, in order.
const said = (node) => aloud(all(node, 'StaticText').map((text) => text.name).join(' '));

// The step regions in the section's tree (itself a region).
const stepRegions = (tree) => tree.children.flatMap((child) => all(child, 'region'));
const stepRegion = (tree, step) => stepRegions(tree).find((region) => plain(region.name) === heading(step));

// A grid table as heard: its caption, column headers, row headers and cells.
const readTable = (table) => ({
  name: table.name,
  columns: all(table, 'columnheader').map((header) => header.name),
  rows: all(table, 'rowheader').map((header) => header.name),
  cells: all(table, 'cell')
    .map((cell) => cell.name)
    .filter((name) => name !== ''),
});

// Each grid as heard in its step (1, 3 and 5), checked against the game: the
// grid as the console showed it, the column named (the chosen number's), and
// 9, 3 and 1 cells named as candidates, the chosen number among them.
async function checkGrids(page, { chosen, grids }) {
  const tree = await readTree(page);
  assert.equal(tree.role, 'region');
  assert.equal(tree.name, TITLE);
  assert.deepEqual(stepRegions(tree).map((region) => plain(region.name)), TITLES.map((_, at) => heading(at + 1)));
  const counts = GRID_STEPS.map((step, index) => {
    const tables = all(stepRegion(tree, step), 'table').map(readTable);
    assert.equal(tables.length, 1, `one grid in step ${step}`);
    const [table] = tables;
    assert.equal(table.name, gridCaption(index));
    const named = columnOf(grids[index], chosen);
    assert.deepEqual(
      table.columns,
      [1, 2, 3].map((column) => columnName(column) + (column === named ? ` , ${NAMED_TAG}` : '')),
    );
    assert.deepEqual(table.rows, Array.from({ length: 9 }, (_, row) => rowName(row + 1)));
    assert.deepEqual(table.cells.map((name) => Number.parseInt(name, 10)), grids[index].flat());
    const candidates = table.cells.filter((name) => name.includes(CANDIDATE)).map(Number.parseFloat);
    assert.ok(candidates.includes(chosen), `${chosen} in ${candidates}`);
    return candidates.length;
  });
  assert.deepEqual(counts, [9, 3, 1]);
}

// What the grid steps (1, 3 and 5) say, held against what their grid shows:
// the column named, the rows banded (4 to 6, then 5) holding the candidates
// of the step before, those left ringed, and the number revealed.
async function checkGridWords(page, { grids, answers, chosen }) {
  const steps = await page.evaluate(
    (steps) =>
      steps.map((step) => {
        const region = document.querySelectorAll('#explanation .step')[step - 1];
        const rows = [...region.querySelectorAll('tbody tr')];
        return {
          words: region.querySelector('h3 + p').textContent.replace(/\s+/g, ' '),
          band: rows.flatMap((row, at) => (row.classList.contains('band') ? [at + 1] : [])),
          ringed: [...region.querySelectorAll('.candidate')].map((cell) => Number(cell.dataset.number)),
        };
      }),
    GRID_STEPS,
  );
  const candidates = (at) =>
    grids[0].flat().filter((number) => stillCandidate(grids, answers, number, at));
  steps.forEach(({ words, band, ringed }, at) => {
    const step = GRID_STEPS[at];
    assert.match(words, new RegExp(`nommé la colonne ${answers[at]} :`), `step ${step}`);
    assert.deepEqual(ringed.sort(), candidates(at).sort(), `step ${step}: ringed`);
    assert.deepEqual(band, [[], [4, 5, 6], [5]][at], `step ${step}: banded`);
    if (at > 0) {
      const rowOf = (number) => grids[at].findIndex((row) => row.includes(number)) + 1;
      const earlier = candidates(at - 1).map(rowOf);
      assert.ok(earlier.every((row) => band.includes(row)), `step ${step}: ${earlier} in ${band}`);
      const rows = band.length > 1 ? `${band[0]} à ${band.at(-1)}` : `la ligne ${band[0]}`;
      assert.match(words, new RegExp(`${earlier.length} candidats (sont sur|remplissent) .*${rows}`), `step ${step}`);
    }
  });
  assert.match(steps[2].words, new RegExp(`${chosen}, au milieu de la colonne, est le nombre révélé`));
}

// Whether a number is still a candidate after answer at of a game played
// with answers.
const stillCandidate = (grids, answers, number, at) =>
  grids.slice(0, at + 1).every((grid, index) => columnOf(grid, number) === answers[index]);

// Each packet as heard in its step: its name, its thirds (their name and
// what each place says) and its deal, row by row, the number followed
// named as the player's; checked against the grids.
async function checkPackets(page, grids, answers, followed) {
  const tree = await readTree(page);
  PACKET_STEPS.forEach((step, at) => {
    const [figure] = all(stepRegion(tree, step), 'figure');
    assert.equal(figure.name, packetCaption(at));
    const blocks = all(figure, 'list')[0]
      .children.filter((item) => item.role === 'listitem')
      .map((block) => ({
        name: said(all(block, 'paragraph')[0]),
        places: all(all(block, 'list')[0], 'listitem').map(said),
      }));
    const deal = all(all(figure, 'table')[0], 'row')
      .slice(1)
      .map((row) => [said(all(row, 'rowheader')[0]), ...all(row, 'cell').map(said)]);
    const [grid, next] = [grids[at], grids[at + 1]];
    const heard = (number, place) =>
      `${PLACE_WORD}${place} : ${number}` +
      (stillCandidate(grids, answers, number, at) ? CANDIDATE : '') +
      (number === followed ? YOURS_SAID : '');
    const numbers = next.flat();
    const order = gatheredOrder(grid, next);
    assert.equal(order[1], answers[at], 'the named column in the middle');
    const expected = order.map((column, index) => ({
      name: plain(blockName({ column, from: index * 9 + 1, to: index * 9 + 9 }, index, answers[at])),
      places: numbers.slice(index * 9, index * 9 + 9).map((number, place) => heard(number, index * 9 + place + 1)),
    }));
    assert.deepEqual(blocks, expected, `packet ${at + 1}`);
    const rows = next.map((row, index) => [
      rowName(index + 1),
      ...row.map((number, column) => heard(number, index * 3 + column + 1)),
    ]);
    assert.deepEqual(deal, rows, `packet ${at + 1} dealt`);
  });
}

// The number followed in each step, as its text is read: every grid, and
// every packet's thirds and deal, name it as the player's, and nothing
// else; a step of the game says where it is, found here from the grids (a
// packet is the next grid read row by row). Steps 7 to 9, the rule, show
// no grid.
async function checkFollowed(page, { grids, answers, chosen }, number) {
  const tree = await readTree(page);
  const heardMarked = (holders) =>
    holders
      .filter((holder) => said(holder).endsWith(YOURS_SAID))
      .map((holder) => parseInt(said(holder).replace(new RegExp(`^${PLACE_WORD}\\d+ : `), ''), 10));
  const marks = stepRegions(tree).map((region) => {
    const grid = (table) => all(table, 'rowheader').length === 9 && table.name !== PLACES_CAPTION;
    const tables = all(region, 'table').filter(grid);
    const thirds = all(region, 'figure').map((figure) =>
      all(all(figure, 'list')[0], 'listitem').flatMap((third) => all(all(third, 'list')[0], 'listitem')),
    );
    return [...tables.map((table) => all(table, 'cell')), ...thirds].map(heardMarked);
  });
  marks.forEach((each, at) => each.forEach((numbers) => assert.deepEqual(numbers, [number], `step ${at + 1}`)));
  const shown = marks.map((each) => each.length > 0);
  assert.deepEqual(shown, TITLES.map((_, at) => !WITHOUT_GRID.includes(at + 1)), 'marked in every step with a grid');

  const words = await page.evaluate(() =>
    [...document.querySelectorAll('#explanation .step')].map((step) => step.querySelector('h3 + p').textContent),
  );
  // French ordinals: 1re, 1er, never "1e".
  const text = await page.evaluate(() => document.getElementById('explanation').innerText);
  assert.doesNotMatch(text, /\b1e\b/, 'an ordinal written 1e');
  assert.doesNotMatch(text, /\b1re (bloc|ramassage|de sa colonne)/, 'a masculine ordinal written 1re');
  const revealedWords = words[GRID_STEPS[2] - 1];
  assert.ok(plain(revealedWords).endsWith(plain(stepWords.revealedYours(number, chosen))), revealedWords);
  GRID_STEPS.slice(0, 2).forEach((step, at) => {
    const kept = stillCandidate(grids, answers, number, at);
    assert.ok(plain(words[step - 1]).endsWith(plain(yoursInGrid(number, kept))), `step ${step}: ${words[step - 1]}`);
  });
  PACKET_STEPS.forEach((step, at) => {
    const row = grids[at].findIndex((cells) => cells.includes(number)) + 1;
    const place = grids[at + 1].flat().indexOf(number) + 1;
    const where = { number, row, place, third: Math.floor((place - 1) / 9), nextRow: Math.ceil(place / 3) };
    assert.ok(plain(words[step - 1]).endsWith(plain(yoursInPacket(where))), `step ${step}: ${words[step - 1]}`);
  });
}

// The rule's steps as a pupil reads them: in step 2, where the number
// followed gets its row, the rule that gives it; "pourquoi la ligne 5" in
// short sentences (their words, numbers left out); the table of "en base 3"
// every place of a third gather, 1 to 27, with the place minus 1 in base 3,
// 000 to 222.
const LONGEST_SENTENCE = 20;
const WHY_ROW_5 = stepNumber('why-row-5');
const BASE_3 = stepNumber('base-3');
async function checkPupilSteps(page, { grids, chosen }) {
  const words = await page.evaluate(() =>
    [...document.querySelectorAll('#explanation .step h3 + p')].map((node) => node.textContent.replace(/\s+/g, ' ')),
  );
  const place = grids[1].flat().indexOf(chosen) + 1;
  const rule = `il tombe sur la ligne ${Math.ceil(place / 3)} \\(${place} ÷ 3, arrondi au-dessus\\)`;
  assert.match(words[PACKET_STEPS[0] - 1], new RegExp(rule));
  const sentences = words[WHY_ROW_5 - 1].split(/(?<=\.) /);
  const wordCount = (sentence) => sentence.split(' ').filter((word) => /\p{L}/u.test(word)).length;
  const long = sentences.filter((sentence) => wordCount(sentence) > LONGEST_SENTENCE);
  assert.deepEqual(long, [], `step ${WHY_ROW_5}: sentences of more than ${LONGEST_SENTENCE} words`);
  const cells = await page.evaluate(
    (selector) =>
      [...document.querySelectorAll(selector)].map((cell) => [
        Number(cell.querySelector('.row').textContent),
        cell.querySelector('.digits').textContent,
      ]),
    inStep(BASE_3, 'tbody td'),
  );
  assert.deepEqual(cells.map(([place]) => place).sort((a, b) => a - b), Array.from({ length: 27 }, (_, at) => at + 1));
  for (const [place, digits] of cells) assert.equal(digits, (place - 1).toString(3).padStart(3, '0'), `place ${place}`);
}

// What the page should say of number, from the grids and the answers given:
// every answer that did not name its column.
function expectedSentence(grids, answers, number) {
  const wrong = grids.flatMap((grid, at) =>
    columnOf(grid, number) === answers[at] ? [] : [{ at, named: answers[at], column: columnOf(grid, number) }],
  );
  return plain(followedSentence({ number, wrong }));
}

// A number for each case: leaving the candidates at the 1st, 2nd or 3rd
// answer, and the revealed one; at random among those of the game.
function numbersToGive(grids, answers) {
  const byCase = [[], [], [], []];
  for (let number = 1; number <= 27; number++) {
    const at = grids.findIndex((grid, index) => columnOf(grid, number) !== answers[index]);
    byCase[at < 0 ? 3 : at].push(number);
  }
  return byCase.map((numbers) => numbers[Math.floor(random() * numbers.length)]);
}

// The sentence heard, and the number marked as the player's in each grid of
// the step "votre nombre".
async function readAnswer(page) {
  const tree = await readTree(page);
  const region = stepRegion(tree, YOUR_NUMBER);
  const statuses = all(region, 'status').map(said);
  const marked = all(region, 'table')
    .map(readTable)
    .map((table) => table.cells.filter((name) => /votre nombre$/.test(name)).map((name) => parseInt(name, 10)));
  const box = all(region, 'textbox')[0];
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

// Whether the answer's sentence is whole within what the screen shows.
const sentenceInView = (page) =>
  page.waitFor(() => {
    const box = document.querySelector('#explanation .said').getBoundingClientRect();
    return box.height > 0 && box.top >= 0 && box.bottom <= window.visualViewport.height + 0.5;
  });

// The cue: its words, and whether it is whole on the screen.
const cueSeen = (page) =>
  page.evaluate(() => {
    const cue = document.getElementById('explanation-cue');
    const box = cue.getBoundingClientRect();
    const view = window.visualViewport;
    const inside = box.top >= 0 && box.left >= 0 && box.bottom <= view.height && box.right <= view.width;
    return { words: cue.textContent, whole: box.width > 0 && inside };
  });

// Taken there: the section's top at the screen's, the focus on it, step 1.
async function checkTakenThere(page) {
  await page.waitFor(() => document.activeElement.id === 'explanation');
  const top = await page.evaluate(() => document.getElementById('explanation').getBoundingClientRect().top);
  assert.ok(Math.abs(top) <= 1, `the section's top at ${top}px`);
  assert.equal(await shownHeading(page), heading(1));
}

for (const [name, viewport] of [
  ['laptop', LAPTOP],
  ['phone', PHONE],
  ['sideways', SIDEWAYS],
]) {
  test(`${name}: the cue names the explanation at the reveal and at the end, and takes the player there`, async (t) => {
    const page = await shared.open(t, { viewport });
    // Sideways, the player types here, by choice: the keys' taps are tested
    // at every size in layout.test.js.
    const { send } = await playToExplanation(page, viewport, viewport === PHONE);
    assert.deepEqual(await cueSeen(page), { words: TITLE, whole: true }, 'at the reveal');
    assert.ok(plain(await lastSaid(page)).includes(plain(EXPLANATION_ARRIVED)), 'the news of it said');
    await send('');
    await waitForPrompt(page, CLOSING);
    await send('');
    await page.waitFor(() => document.activeElement.id === 'replay');
    assert.deepEqual(await cueSeen(page), { words: TITLE, whole: true }, 'at the end');
    const end = await page.evaluate(() => [...document.getElementById('end').children].map((node) => node.id));
    const cues = ['explanation-cue', 'not-yours', 'practice-open'];
    assert.deepEqual(end, ['restart', 'status', 'replay', ...cues], 'Rejouer where it was, the cues after it, then « À vous »');
    await page.screenshot(path.join(shots, `explanation-cue-${name}.png`));
    if (viewport.phone) {
      await press(page, viewport, '#explanation-cue');
    } else {
      await page.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'explanation-cue');
      await page.press('Enter');
    }
    await checkTakenThere(page);
  });
}

// What a replay step shows: its grids, row by row, the row banded in the
// last, the numbers marked, its packet's thirds (each a list of numbers),
// the choices checked, its words and its sentence.
const readReplay = (page, step) =>
  page.evaluate((selector) => {
    const region = document.querySelector(selector);
    const text = (node) => node.textContent.replace(/\s+/g, ' ');
    const tables = [...region.querySelectorAll('table.grid')];
    const grids = tables.map((table) =>
      [...table.tBodies[0].rows].map((row) => [...row.cells].slice(1).map((cell) => Number(cell.dataset.number))),
    );
    const rows = [...tables.at(-1).tBodies[0].rows];
    return {
      grids,
      band: rows.findIndex((row) => row.classList.contains('band')) + 1,
      yours: [...region.querySelectorAll('.yours')].map((node) => Number(node.dataset.number)),
      thirds: [...region.querySelectorAll('.packet .places')].map((list) =>
        [...list.children].map((item) => Number(item.dataset.number)),
      ),
      checked: [...region.querySelectorAll('input:checked')].map((radio) => radio.value),
      words: text(region.querySelector('h3 + p')),
      said: text(region.querySelector('.said')),
    };
  }, inStep(step));

const CODES = [0, 1, 2];
const COMBINATIONS = (gathers) =>
  gathers === 2 ? CODES.flatMap((c1) => CODES.map((c2) => [c1, c2])) : CODES.flatMap((c1) => CODES.flatMap((c2) => CODES.map((c3) => [c1, c2, c3])));


// What a replay shows for number with the named column at codes (0 on top,
// 1 in the middle, 2 at the bottom), checked against the game and the
// number followed here: the first grid is the game's; each next one is the
// one before gathered whole column by whole column, the column holding
// number (the one a truthful player names) at its third and the other two
// in the order the program took them; a third gather's packet is the third
// grid's columns, the others left to right. Returns what the sentence
// says: the row, the place after a third gather, and the number the program
// names (the middle of the column named last).
function checkReplay(shown, game, number, codes) {
  const what = `${number} at ${codes.map((code) => PLACES[code])}`;
  const { path, places } = followNumber(game.grids[0], number, codes);
  const { row, column } = path[2];
  const third = shown.grids.at(-1);
  if (shown.grids.length === 3) {
    const programOrders = [0, 1].map((at) => gatheredOrder(game.grids[at], game.grids[at + 1]));
    assert.deepEqual(shown.grids[0], game.grids[0], `${what}: the first grid`);
    for (const at of [0, 1]) {
      const order = gatheredOrder(shown.grids[at], shown.grids[at + 1]);
      const named = columnOf(shown.grids[at], number);
      assert.equal(order[codes[at]], named, `${what}: gather ${at + 1}`);
      const others = (columns) => columns.filter((each) => each !== named);
      assert.deepEqual(others(order), others(programOrders[at]), `${what}: the other columns`);
      const next = path[at + 1];
      assert.equal(shown.grids[at + 1][next.row - 1][next.column - 1], number, `${what}: grid ${at + 2}`);
    }
  }
  assert.equal(third[row - 1][column - 1], number, `${what}: row ${row}`);
  assert.equal(shown.band, row, `${what}: the row marked`);
  assert.deepEqual(shown.yours, Array(shown.grids.length + shown.thirds.flat().length / 27).fill(number), `${what}: marked`);
  if (codes.length === 3) {
    const order = [1, 2, 3].filter((each) => each !== column);
    order.splice(codes[2], 0, column);
    assert.deepEqual(shown.thirds, order.map((each) => third.map((cells) => cells[each - 1])), `${what}: the packet`);
    assert.equal(shown.thirds.flat()[places[2] - 1], number, `${what}: place ${places[2]}`);
  }
  return { row, place: places[2], named: third[READ_ROW - 1][column - 1] };
}

// The sum a replay's sentence writes for the places codes, with the row or
// place it comes to, from the tests' own following, never from the page's
// words: "1 + c1 + 3 × c2 (+ 9 × c3) = where"; an arrival writes it from
// its target less one, "target − 1 = target-1 = c1 + 3 × c2 + 9 × c3, soit
// c3c2c1 en base 3".
function sumSaid(codes, where) {
  const [c1, c2, c3] = codes;
  assert.equal(1 + c1 + 3 * c2 + (c3 === undefined ? 0 : 9 * c3), where, `the following's own sum for ${codes}`);
  return ['1', `${c1}`, `3 × ${c2}`, ...(c3 === undefined ? [] : [`9 × ${c3}`])].join(' + ') + ` = ${where}`;
}
const arrivalSaid = (codes, target) =>
  `${target} − 1 = ${target - 1} = ${sumSaid(codes, target).slice(4, -` = ${target}`.length)}, soit ${[...codes].reverse().join('')} en base 3`;
const includes = (said, part) => assert.ok(said.includes(part), `"${part}" in "${said}"`);

// The placements that lead number to a target, { row } or { place }, found
// here by following it through every combination.
function codesTo(grid, number, target) {
  const gathers = target.row ? 2 : 3;
  return COMBINATIONS(gathers).find((codes) => {
    const { path, places } = followNumber(grid, number, codes);
    return target.row ? path[2].row === target.row : places[2] === target.place;
  });
}

// A choice of the radios of step at codes, by clicks; its sentence waited
// for and heard.
async function choose(page, step, codes) {
  for (const [at, code] of codes.entries()) {
    await press(page, DESKTOP, inStep(step, `fieldset:nth-of-type(${at + 1}) label`), code);
  }
  await page.waitFor(
    ({ selector, checked }) => [...document.querySelectorAll(selector)].map((radio) => radio.value).join() === checked,
    { selector: inStep(step, 'input:checked'), checked: codes.map((code) => PLACES[code]).join() },
  );
  const shown = await readReplay(page, step);
  assert.ok(plain(await lastSaid(page)).endsWith(shown.said), 'said as it changes');
  return shown;
}

test('"Et si…": each of the 9 combinations, by click and by keyboard, for the number revealed and another', async (t) => {
  const page = await shared.open(t);
  const game = await playToExplanation(page);
  await press(page, DESKTOP, '#explanation-cue');
  await checkTakenThere(page);
  for (let step = 2; step <= WHAT_IF; step++) await turn(page, DESKTOP, 1, step);

  const expected = (number, codes, shown) => {
    const { row, named } = checkReplay(shown, game, number, codes);
    assert.deepEqual(shown.checked, codes.map((code) => PLACES[code]));
    assert.match(shown.words, new RegExp(`pour votre ${number},`));
    includes(shown.said, `${sumSaid(codes, row)} : votre ${number} `);
    return plain(whatIfSentence({ places: codes, number, row, readRow: READ_ROW, named }));
  };
  const number = game.chosen;
  let shown = await readReplay(page, WHAT_IF);
  assert.equal(shown.said, expected(number, [MIDDLE, MIDDLE], shown));
  assert.deepEqual(shown.grids, game.grids, 'the middle twice: the game played');

  // The first gather's choice clicked; the second's by arrow keys, Tab
  // having gone from the first group to the second's checked button.
  let second = MIDDLE;
  for (const first of CODES) {
    for (const wanted of CODES) {
      await press(page, DESKTOP, inStep(WHAT_IF, 'fieldset:first-child label'), first);
      await page.press('Tab');
      for (; second !== wanted; second = (second + 1) % 3) await page.press('ArrowRight');
      const codes = [first, wanted];
      await page.waitFor(
        ({ selector, checked }) => [...document.querySelectorAll(selector)].map((radio) => radio.value).join() === checked,
        { selector: inStep(WHAT_IF, 'input:checked'), checked: codes.map((code) => PLACES[code]).join() },
      );
      shown = await readReplay(page, WHAT_IF);
      assert.equal(shown.said, expected(number, codes, shown));
      assert.ok(plain(await lastSaid(page)).endsWith(shown.said), 'said as it changes');
    }
  }
  await page.screenshot(path.join(shots, 'explanation-what-if-desktop.png'));

  // Another number given in "votre nombre": "Et si…" follows it, its
  // choices as they were left.
  const [other] = numbersToGive(game.grids, game.answers);
  for (let step = WHAT_IF - 1; step >= YOUR_NUMBER; step--) await turn(page, DESKTOP, 0, step);
  await press(page, DESKTOP, '#your-number');
  await page.type(String(other));
  await page.press('Enter');
  await checkAnswer(page, game.grids, game.answers, other);
  for (let step = YOUR_NUMBER + 1; step <= WHAT_IF; step++) await turn(page, DESKTOP, 1, step);
  shown = await readReplay(page, WHAT_IF);
  assert.equal(shown.said, expected(other, [2, 2], shown));
  shown = await choose(page, WHAT_IF, [MIDDLE, 0]);
  assert.equal(shown.said, expected(other, [MIDDLE, 0], shown));
});

test('"De vraies cartes" and "L\'arrivée d\'abord": a third gather, and arrivals chosen by keyboard', async (t) => {
  const page = await shared.open(t);
  const game = await playToExplanation(page);
  const number = game.chosen;
  await press(page, DESKTOP, '#explanation-cue');
  for (let step = 2; step <= CARDS; step++) await turn(page, DESKTOP, 1, step);

  // At first the middle three times: the 14th card.
  const cards = (codes, shown) => {
    const { row, place, named } = checkReplay(shown, game, number, codes);
    includes(shown.said, `${sumSaid(codes, place)} : votre ${number} est la ${place}`);
    return plain(cardsSentence({ places: codes, number, place, row, readRow: READ_ROW, named }));
  };
  let shown = await readReplay(page, CARDS);
  assert.equal(shown.said, cards([MIDDLE, MIDDLE, MIDDLE], shown));
  assert.match(shown.said, / 14 : /);
  assert.deepEqual(shown.grids, [game.grids[2]], 'the game\'s third grid');
  // Some of the 27 (each is replayed in the page's unit test), the third
  // gather's own choice each way.
  for (const codes of [[0, 2, 1], [2, 0, 0], [1, 1, 2], [2, 2, 2], [0, 0, 0]]) {
    shown = await choose(page, CARDS, codes);
    assert.equal(shown.said, cards(codes, shown), `${codes}`);
  }
  // The choices are those of "Et si…": its grids end on the third grid here.
  await turn(page, DESKTOP, 0, WHAT_IF);
  const whatIf = await readReplay(page, WHAT_IF);
  assert.deepEqual(whatIf.checked, [PLACES[0], PLACES[0]]);
  assert.deepEqual(whatIf.grids[2], shown.grids[0], 'the same third grid');
  await turn(page, DESKTOP, 1, CARDS);
  await turn(page, DESKTOP, 1, ARRIVAL);

  // The arrival: at first the 5th row; then by keys on the list, each
  // change said.
  const arrival = (target, shown) => {
    const codes = codesTo(game.grids[0], number, target);
    const { row, place } = checkReplay(shown, game, number, codes);
    assert.equal(target.row ? row : place, target.row || target.place);
    includes(shown.said, arrivalSaid(codes, target.row || target.place));
    return plain(arrivalSentence(target, codes, { number, landed: target.row || target.place }));
  };
  shown = await readReplay(page, ARRIVAL);
  assert.equal(shown.said, arrival({ row: 5 }, shown));
  await page.evaluate(() => document.getElementById('arrival').focus());
  for (const [key, target] of [['Home', { row: 1 }], ['ArrowDown', { row: 2 }], ['End', { place: 27 }], ['ArrowUp', { place: 26 }]]) {
    await page.press(key);
    await page.waitFor((words) => document.querySelector('#explanation .step:not([hidden]) .said').textContent.startsWith(words), arrivalOption(target).replace(/^./, (letter) => letter.toUpperCase()));
    shown = await readReplay(page, ARRIVAL);
    assert.equal(shown.said, arrival(target, shown), key);
    assert.doesNotMatch(shown.said, /\b1e\b/, 'an ordinal written 1e');
    assert.ok(plain(await lastSaid(page)).endsWith(shown.said), 'said as it changes');
  }
  for (const target of [{ place: 14 }, { place: 16 }, { row: 7 }, { row: 9 }, { place: 1 }]) {
    await page.evaluate((value) => {
      const list = document.getElementById('arrival');
      list.value = value;
      list.dispatchEvent(new Event('change'));
    }, target.row ? `row-${target.row}` : `place-${target.place}`);
    shown = await readReplay(page, ARRIVAL);
    assert.equal(shown.said, arrival(target, shown), JSON.stringify(target));
  }
  assert.deepEqual(await axeViolations(page), []);

  // The real cards' words lead to the recipe to print.
  await turn(page, DESKTOP, 0, CARDS);
  await press(page, DESKTOP, inStep(CARDS, 'a[href="cartes.html"]'));
  await page.waitFor(() => location.pathname.endsWith('/cartes.html') && document.querySelector('.recipe-places'));
});

// The steps whose screenshots the manual shows: the packet's thirds, the
// rule's reason and its base 3, the real cards and the arrival chosen.
const SHOWN_STEPS = ['first-gather', 'why-row-5', 'base-3', 'what-if', 'cards', 'arrival'].map(stepNumber);

// In the replays, a choice other than the program's, the tallest a step
// gets: dessus then dessous, a third gather dessous, a place for arrival.
// (The list of arrivals is native; its keys are tried by keyboard above.)
async function changeReplay(page, viewport, step) {
  const codes = { [WHAT_IF]: [0, 2], [CARDS]: [0, 2, 2] }[step];
  for (const [at, code] of (codes || []).entries()) {
    await press(page, viewport, inStep(step, `fieldset:nth-of-type(${at + 1}) label`), code);
  }
  if (step === ARRIVAL) {
    await page.evaluate(() => {
      const list = document.getElementById('arrival');
      list.value = 'place-16';
      list.dispatchEvent(new Event('change'));
    });
  }
  if (codes || step === ARRIVAL) {
    const start = step === ARRIVAL ? 'Place 16' : codes.map((code) => PLACES[code]).join(', ');
    await page.waitFor(
      ({ selector, start }) => document.querySelector(selector).textContent.toLowerCase().startsWith(start.toLowerCase()),
      { selector: inStep(step, '.said'), start: start.replace(/, (\w+)$/, ', puis $1') },
    );
  }
}

for (const [name, viewport] of [
  ['projector', PROJECTOR],
  ['phone', PHONE],
]) {
  test(`${name}: each step whole on screen, walked with Suivant and Précédent`, async (t) => {
    const page = await shared.open(t, { viewport });
    const game = await playToExplanation(page, viewport);
    await press(page, viewport, '#explanation-cue');
    await checkTakenThere(page);
    // On the projector, Suivant by keyboard: Tab from the section.
    if (!viewport.phone) {
      await page.press('Tab');
      await page.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.textContent), NEXT);
    }
    for (let step = 1; step <= STEPS; step++) {
      const tree = await readTree(page);
      assert.deepEqual(stepRegions(tree).map((region) => plain(region.name)), [heading(step)], 'one region');
      if (step === YOUR_NUMBER) {
        const number = numbersToGive(game.grids, game.answers)[0];
        if (viewport.phone) {
          await press(page, viewport, `#explanation .grids table:first-child td[data-number="${number}"]`);
        } else {
          await press(page, viewport, '#your-number');
          await page.type(String(number));
          await page.press('Enter');
        }
        await checkAnswer(page, game.grids, game.answers, number);
        if (!viewport.phone) {
          await page.chord('Shift', 'Tab');
          await page.chord('Shift', 'Tab');
          assert.equal(await page.evaluate(() => document.activeElement.textContent), NEXT);
        }
      }
      await changeReplay(page, viewport, step);
      const seen = await offScreen(page);
      assert.deepEqual(seen.off, [], `step ${step}: whole on screen`);
      assert.deepEqual(await coveredMarks(page), [], `step ${step}: the number followed uncovered`);
      if (viewport === PROJECTOR) {
        assert.ok(seen.smallest === null || seen.smallest >= 18, `step ${step}: numbers at ${seen.smallest}px`);
        assert.ok(seen.smallestText.size >= 14, `step ${step}: text at ${JSON.stringify(seen.smallestText)}`);
      }
      if (SHOWN_STEPS.includes(step)) await page.screenshot(path.join(shots, `explanation-step-${step}-${name}.png`));
      if (step === STEPS) break;
      // Scrolled by the player, the buttons half out of sight: the next
      // step is brought whole on screen.
      if (step === GRID_STEPS[1]) await page.evaluate(() => window.scrollBy(0, 24));
      // By keyboard while Suivant has the focus (a choice takes it).
      const onNext = await page.evaluate((next) => document.activeElement.textContent === next, NEXT);
      if (viewport.phone || !onNext) {
        await turn(page, viewport, 1, step + 1);
      } else {
        await page.press(step % 2 ? 'Enter' : 'Space');
        await waitForStep(page, step + 1);
        await checkSaid(page, step + 1);
      }
    }

    // At the last step Suivant does nothing; Précédent goes back to the
    // first, where it does nothing; the focus stays on the button pressed.
    await press(page, viewport, '.step-nav button', 1);
    assert.equal(await shownHeading(page), heading(STEPS));
    for (let step = STEPS - 1; step >= 1; step--) await turn(page, viewport, 0, step);
    await press(page, viewport, '.step-nav button', 0);
    assert.equal(await shownHeading(page), heading(1));
    if (!viewport.phone) assert.equal(await page.evaluate(() => document.activeElement.textContent), PREVIOUS);
  });
}

test("a presenter's keys: ArrowRight and PageDown next, ArrowLeft and PageUp back; the arrows not where they type or choose", async (t) => {
  const page = await shared.open(t, { viewport: PROJECTOR });
  await playToExplanation(page, PROJECTOR);
  const still = async (step, why) => assert.equal(await shownHeading(page), heading(step), why);
  // Each step a key brings stands whole below the buttons, also once any
  // scroll of the browser's has ended.
  const key = async (name, step) => {
    await page.press(name);
    await waitForStep(page, step);
    await checkSaid(page, step);
    const [top, bottom, below] = await page.evaluate(() => {
      const box = document.querySelector('#explanation .step:not([hidden])').getBoundingClientRect();
      return [box.top, box.bottom, document.querySelector('#explanation .step-nav').getBoundingClientRect().bottom];
    });
    assert.ok(top >= below && bottom <= PROJECTOR.height, `step ${step} at ${top}..${bottom}, the buttons ending at ${below}`);
  };
  // Typing in the console, they are the console's.
  await page.press('ArrowRight');
  await still(1, 'in the console');
  await press(page, PROJECTOR, '#explanation-cue');
  await checkTakenThere(page);
  await key('ArrowRight', 2);
  await key('PageDown', 3);
  await key('PageUp', 2);
  await key('ArrowLeft', 1);
  await page.press('PageUp');
  await still(1, 'nothing before the first');
  // With a modifier they are the browser's (Alt+ArrowLeft goes back a page).
  await page.chord('Shift', 'ArrowRight');
  await still(1, 'Shift+ArrowRight');
  // On Précédent, on nothing while the section fills the screen.
  await page.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), PREVIOUS);
  await key('PageDown', 2);
  await page.evaluate(() => document.activeElement.blur());
  for (let step = 3; step <= YOUR_NUMBER; step++) await key('ArrowRight', step);
  // In the box the arrows move the caret; the page keys turn, the focus on
  // the section, not lost with the step left.
  await press(page, PROJECTOR, '#your-number');
  await page.type('12');
  for (const name of ['ArrowLeft', 'ArrowRight']) await page.press(name);
  await still(YOUR_NUMBER, 'in the box');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'your-number');
  await key('PageDown', YOUR_NUMBER + 1);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'explanation');
  for (let step = YOUR_NUMBER + 2; step <= WHAT_IF; step++) await key('PageDown', step);
  // On a choice the arrows choose; PageDown turns, the focus on the
  // section, not lost with the step left.
  await press(page, PROJECTOR, inStep(WHAT_IF, 'fieldset:first-child input'), MIDDLE);
  await page.press('ArrowRight');
  await page.waitFor((selector) => document.querySelector(selector).value === 'dessous', inStep(WHAT_IF, 'fieldset:first-child :checked'));
  await still(WHAT_IF, 'on a choice');
  await key('PageDown', CARDS);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'explanation');
  await key('ArrowRight', ARRIVAL);
  // On the list of arrivals, the arrows choose and the page keys turn.
  await page.evaluate(() => document.getElementById('arrival').focus());
  await page.press('ArrowDown');
  await page.waitFor(() => document.getElementById('arrival').value === 'row-6');
  await still(ARRIVAL, 'on the list');
  await key('PageUp', CARDS);
  await key('PageDown', ARRIVAL);
  assert.equal(await page.evaluate(() => document.getElementById('arrival').value), 'row-6', 'the arrival chosen kept');
  // All steps shown, PageDown scrolls the page as ever.
  await press(page, PROJECTOR, '.step-nav [aria-pressed]');
  const top = await page.evaluate(() => scrollY);
  await page.press('PageDown');
  await page.waitFor((top) => scrollY > top, top);
  assert.equal(await shownHeading(page), STEPS, 'every step still shown');
});

// A presenter who turns while the browser still scrolls the page (for a
// wheel or a trackpad, smooth, slow on a busy laptop) finds the step whole
// on screen once that scroll has ended. (A page key no longer scrolls
// there: it turns the step wherever the focus is in the section.)
test('a step turned during a scroll of the browser stands whole once it ends', async (t) => {
  const page = await shared.open(t, { viewport: PROJECTOR });
  await playToExplanation(page, PROJECTOR);
  await press(page, PROJECTOR, '#explanation-cue');
  await checkTakenThere(page);
  for (let step = 2; step <= YOUR_NUMBER; step++) {
    await page.press('ArrowRight');
    await waitForStep(page, step);
  }
  const before = await page.evaluate(() => scrollY);
  await page.chromium.mouse.wheel({ deltaY: -300 });
  await page.waitFor((before) => scrollY < before, before);
  await page.evaluate(() => document.getElementById('explanation').focus({ preventScroll: true }));
  await page.press('PageDown');
  await waitForStep(page, YOUR_NUMBER + 1);
  await page.waitFor(() => new Promise((resolve) => {
    const y = scrollY;
    requestAnimationFrame(() => requestAnimationFrame(() => resolve(!window.__scrolling && scrollY === y)));
  }));
  const { top, bottom } = await page.evaluate(() => document.querySelector('#explanation .step:not([hidden])').getBoundingClientRect().toJSON());
  assert.ok(top >= 0 && bottom <= PROJECTOR.height, `the step at ${top}..${bottom}`);
});

// A phone held sideways and a zoomed page: a step taller than the screen
// scrolls, the buttons stay at its top, and what a choice changes comes
// into view below them.
const buttonsInView = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('#explanation .step-nav button')].every((button) => {
      const box = button.getBoundingClientRect();
      return box.top >= -0.5 && box.bottom <= innerHeight + 0.5;
    }),
  );
const saidInView = (page, step) =>
  page.waitFor((selector) => {
    const box = document.querySelector(selector).getBoundingClientRect();
    const head = document.querySelector('#explanation .explain-head').getBoundingClientRect();
    return box.height > 0 && box.top >= head.bottom - 0.5 && box.bottom <= innerHeight + 0.5;
  }, inStep(step, '.said'));

for (const [name, viewport] of [
  ['sideways', SIDEWAYS],
  ['200 % zoom', ZOOMED],
]) {
  test(`${name}: Précédent and Suivant in view while a step scrolls, a changed result brought into view`, async (t) => {
    const page = await shared.open(t, { viewport });
    await playToExplanation(page, viewport, false);
    await press(page, viewport, '#explanation-cue');
    await checkTakenThere(page);
    let scrolled = 0;
    for (let step = 1; step <= STEPS; step++) {
      const tall = await page.evaluate((selector) => {
        const region = document.querySelector(selector);
        region.lastElementChild.scrollIntoView({ block: 'end' });
        return region.getBoundingClientRect().height > innerHeight;
      }, inStep(step));
      if (tall) scrolled++;
      assert.ok(await buttonsInView(page), `step ${step}: the buttons at its end`);
      if ([WHAT_IF, CARDS, ARRIVAL].includes(step)) {
        // The choice at the top of the screen, the result below it; the
        // last gather's, which no step before has changed.
        const control = step === ARRIVAL ? '#arrival' : inStep(step, 'fieldset:last-child');
        await page.evaluate((control) => document.querySelector(control).scrollIntoView({ block: 'start' }), control);
        const hidden = await page.evaluate((selector) => document.querySelector(selector).getBoundingClientRect().bottom > innerHeight, inStep(step, '.said'));
        assert.ok(hidden, `step ${step}: the result below the screen before the choice`);
        if (step === ARRIVAL) await page.evaluate(() => document.getElementById('arrival').focus());
        if (step === ARRIVAL) await page.press('ArrowDown');
        else await press(page, viewport, inStep(step, 'fieldset:last-child label'), 0);
        await saidInView(page, step);
        assert.ok(await buttonsInView(page), `step ${step}: the buttons after the choice`);
      }
      if (step < STEPS) await turn(page, viewport, 1, step + 1);
    }
    assert.ok(scrolled >= 3, `${scrolled} steps taller than the screen`);
  });
}

// A phone held sideways and a laptop's page zoomed twice: the bar of
// Précédent and Suivant takes an eighth of the height at most, the box of
// "Quel était votre nombre ?" is on screen when its step opens, and once a
// number is given, the bar covers none of the grids' titles.
for (const [name, viewport] of [
  ['sideways', SIDEWAYS],
  ['200 % zoom at 640 x 360', { width: 640, height: 360, deviceScaleFactor: 2 }],
]) {
  test(`${name}: the bar low, the number's box on screen, the grids' titles uncovered`, async (t) => {
    const page = await shared.open(t, { viewport });
    const game = await playToExplanation(page, viewport, false);
    await press(page, viewport, '#explanation-cue');
    for (let step = 2; step <= YOUR_NUMBER; step++) await turn(page, viewport, 1, step);
    const seen = () =>
      page.evaluate(() => {
        const head = document.querySelector('#explanation .explain-head').getBoundingClientRect();
        const box = document.getElementById('your-number').getBoundingClientRect();
        const captions = [...document.querySelectorAll('#explanation .step:not([hidden]) caption')];
        const under = (caption) => {
          const title = caption.getBoundingClientRect();
          return title.top < head.bottom && title.bottom > head.top;
        };
        return { bar: head.height, box: box.top >= head.bottom && box.bottom <= innerHeight, covered: captions.filter(under).length };
      });
    const opened = await seen();
    assert.ok(opened.bar <= viewport.height / 8, `the bar is ${opened.bar} px tall`);
    assert.ok(opened.box, 'the box on screen as the step opens');
    await press(page, viewport, '#your-number');
    await page.type(String(numbersToGive(game.grids, game.answers)[1]));
    await page.press('Enter');
    await page.waitFor(() => document.querySelector('#explanation .step:not([hidden]) .said').textContent);
    await sentenceInView(page);
    // Once the page the sentence was scrolled to stands still.
    await page.evaluate(
      () =>
        new Promise((resolve) => {
          let last = null;
          const look = () => (scrollY === last ? resolve() : ((last = scrollY), requestAnimationFrame(look)));
          requestAnimationFrame(look);
        }),
    );
    assert.equal((await seen()).covered, 0, "the grids' titles uncovered after the answer");
  });
}

test('by keyboard: the grids and packets as heard, numbers given in the labelled box, all steps to print', async (t) => {
  const page = await shared.open(t);
  const game = await playToExplanation(page);
  const { grids, answers } = game;
  assert.equal(await page.evaluate(() => document.activeElement.id), 'typed', 'typing stays in the console');

  // With Tab from the console: the cue, the way in for a number not
  // revealed, « À vous », the section, its buttons.
  const reached = [];
  while (reached.length < 12 && reached.at(-1) !== SHOW_ALL) {
    await page.press('Tab');
    reached.push(await page.evaluate(() => document.activeElement.id || document.activeElement.textContent));
  }
  const order = ['explanation-cue', 'not-yours', 'practice-open', 'explanation', PREVIOUS, NEXT, SHOW_ALL];
  assert.deepEqual(reached.slice(-7), order);
  await page.press('Enter');
  await page.waitFor((steps) => document.querySelectorAll('#explanation .step:not([hidden])').length === steps, STEPS);
  await checkGrids(page, game);
  await checkGridWords(page, game);
  await checkPackets(page, grids, answers, game.chosen);
  await checkFollowed(page, game, game.chosen);
  // Why the 5th row, on the number revealed: where it stood in the second
  // grid.
  const rowBefore = grids[1].findIndex((cells) => cells.includes(game.chosen)) + 1;
  const why = await page.evaluate(
    (at) => document.querySelectorAll('#explanation .step h3 + p')[at].textContent,
    stepNumber('why-row-5') - 1,
  );
  assert.equal(why, stepWords.whyRow5(game.chosen, rowBefore));
  assert.ok(rowBefore >= 4 && rowBefore <= 6, `${game.chosen} on row ${rowBefore} of the second grid`);
  await checkPupilSteps(page, game);

  await page.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'your-number');
  const type = async (line) => {
    await page.chord('Control', 'KeyA');
    await page.type(line);
    await page.press('Enter');
  };
  const [first, second, third, revealed] = numbersToGive(grids, answers);
  for (const number of [second, revealed, third, first]) {
    await type(String(number));
    await checkAnswer(page, grids, answers, number);
  }
  // From then on, every step follows the number given.
  await checkFollowed(page, game, first);
  await checkPackets(page, grids, answers, first);

  // Not 1 to 27: a plain message, and the answer before stays.
  const before = await readAnswer(page);
  for (const line of ['0', '28', 'douze', '', '3.5']) {
    await type(line);
    await page.waitFor(() => document.getElementById('your-number-error').textContent);
    const heard = await readAnswer(page);
    assert.deepEqual(heard.statuses, [NOT_A_NUMBER, before.statuses[0]]);
    assert.deepEqual(heard.marked, before.marked, `${line}: the marks stay`);
    assert.equal(heard.invalid, 'true');
  }
  assert.deepEqual(await axeViolations(page), []);
  await type(String(third));
  await checkAnswer(page, grids, answers, third);
  assert.equal(await page.evaluate(() => document.querySelector('#your-number-error').textContent), '');

  // Back to one step at a time; printed, all of them show.
  await page.chord('Shift', 'Tab');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), SHOW_ALL);
  await page.press('Enter');
  await waitForStep(page, 1);
  await page.chromium.emulateMediaType('print');
  assert.equal(await shownHeading(page), STEPS, 'printed: every step');
  await page.chromium.emulateMediaType(null);
  // All shown again, left so: the next run's explanation is one step at a
  // time all the same. (The print's layout took the focus from the button.)
  await press(page, DESKTOP, '.step-nav [aria-pressed]');

  await page.evaluate(() => document.getElementById('typed').focus());
  await page.press('Enter');
  await waitForPrompt(page, CLOSING);
  await page.press('Enter');
  await page.waitFor(() => document.activeElement.id === 'replay');
  assert.ok(await sectionShown(page), 'it stays to the end of the run');
  await clickOn(page, '#replay');
  await waitForPrompt(page, START);
  assert.deepEqual(
    await page.evaluate(() => [
      document.getElementById('explanation').hidden,
      document.getElementById('explanation').childElementCount,
      document.getElementById('explanation-cue').hidden,
      document.getElementById('explanation').className,
      document.getElementById('spoken').textContent.includes('Comment je'),
      document.querySelectorAll('.yours, #your-number').length,
    ]),
    [true, 0, true, 'explanation', false, 0],
  );
});

test('by taps on a 320-px phone: nothing sideways, a number tapped in the grid', async (t) => {
  const viewport = SMALL_PHONE;
  const page = await shared.open(t, { viewport });
  const game = await playToExplanation(page, viewport);
  const { grids, answers } = game;
  await press(page, viewport, '#explanation-cue');
  await checkTakenThere(page);
  await press(page, viewport, '.step-nav [aria-pressed]');
  await page.waitFor((steps) => document.querySelectorAll('#explanation .step:not([hidden])').length === steps, STEPS);

  const layout = await page.evaluate(() => {
    const section = document.getElementById('explanation');
    const style = (node) => getComputedStyle(node);
    const cells = [...section.querySelectorAll('.figure .grid td[data-number]')];
    const marked = (cell) => {
      const mark = cell.querySelector('.mark');
      return {
        bold: Number(style(cell).fontWeight) >= 700,
        ring: mark ? parseFloat(style(mark).borderTopWidth) : 0,
      };
    };
    const lefts = [...section.querySelectorAll('.places')].map((list) =>
      [...list.children].map((item) => item.getBoundingClientRect().left),
    );
    const text = [...section.querySelectorAll('.places li, .deal tbody td, td[data-number]')];
    return {
      overflow: document.documentElement.scrollWidth - window.innerWidth,
      outside: [...section.querySelectorAll('*')]
        .filter((node) => {
          const box = node.getBoundingClientRect();
          return box.width && !node.closest('.visually-hidden') && (box.left < 0 || box.right > 320);
        })
        .map((node) => node.tagName),
      numbers: Math.min(...text.map((node) => parseFloat(style(node).fontSize))),
      places: Math.min(...[...section.querySelectorAll('.place')].map((node) => parseFloat(style(node).fontSize))),
      columnsPerBlock: lefts.map((list) => new Set(list).size),
      spilling: text.filter((node) => node.scrollWidth > node.clientWidth).map((node) => node.textContent),
      candidates: cells.filter((cell) => cell.textContent.includes('candidat')).map(marked),
      others: cells.filter((cell) => !cell.textContent.includes('candidat')).map(marked),
    };
  });
  assert.ok(layout.overflow <= 0, `the page scrolls sideways by ${layout.overflow}px`);
  assert.deepEqual(layout.outside, [], 'whole on screen, side to side');
  assert.ok(layout.numbers >= 16, `numbers at ${layout.numbers}px`);
  assert.ok(layout.places >= 11, `places at ${layout.places}px`);
  // The thirds of the two packets and of the one a third gather makes.
  assert.deepEqual(layout.columnsPerBlock, Array(9).fill(1), 'each block of 9 one under another');
  assert.deepEqual(layout.spilling, [], 'nothing wider than its place');
  assert.deepEqual(await coveredMarks(page), [], 'the number followed uncovered');
  assert.equal(layout.candidates.length, 9 + 3 + 1);
  assert.ok(layout.candidates.every((cell) => cell.bold && cell.ring >= 2), 'candidates bold and ringed');
  assert.ok(layout.others.every((cell) => cell.ring === 0), 'the others not ringed');
  await page.chromium.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  assert.deepEqual(await axeViolations(page), [], 'in the dark theme');
  await page.chromium.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);

  await press(page, viewport, '.step-nav [aria-pressed]');
  await waitForStep(page, 1);
  for (let step = 2; step <= YOUR_NUMBER; step++) await turn(page, viewport, 1, step);
  const [first, second, third, revealed] = numbersToGive(grids, answers);
  for (const number of [revealed, first, third, second]) {
    await press(page, viewport, `#explanation .grids table:first-child td[data-number="${number}"]`);
    const heard = await checkAnswer(page, grids, answers, number);
    assert.equal(heard.value, String(number), 'the box shows the number tapped');
    await sentenceInView(page);
  }
  await page.screenshot(path.join(shots, 'explanation-phone.png'));
});

// Firefox ESR and WebKitGTK lay the steps out in fonts of their own, wider
// here than Chromium's: each step whole on screen all the same, by clicks.
for (const engine of engines.filter((engine) => engine.name !== 'chromium')) {
  describe(engine.name, () => {
    const other = useBrowser(engine);
    for (const viewport of [PROJECTOR, { width: PHONE.width, height: PHONE.height }]) {
      test(`${viewport.width} x ${viewport.height}: each step whole on screen`, async (t) => {
        const page = await other.open(t, { viewport });
        const game = await playToExplanation(page, viewport);
        await press(page, viewport, '#explanation-cue');
        for (let step = 1; step <= STEPS; step++) {
          if (step > 1) await turn(page, viewport, 1, step);
          if (step === YOUR_NUMBER) {
            await press(page, viewport, '#your-number');
            await page.type(String(numbersToGive(game.grids, game.answers)[0]));
            await page.press('Enter');
            await page.waitFor(() => document.querySelector('#explanation .said').textContent);
          }
          await changeReplay(page, viewport, step);
          const seen = await offScreen(page);
          assert.deepEqual(seen.off, [], `step ${step}`);
          assert.deepEqual(await coveredMarks(page), [], `step ${step}: the number followed uncovered`);
          if (viewport === PROJECTOR) assert.ok(seen.smallestText.size >= 14, `step ${step}: ${JSON.stringify(seen.smallestText)}`);
        }
      });
    }
  });
}

// The answer to "Quel était votre nombre ?" in view whichever way it came,
// typed or tapped, at each size; a step may be taller than a phone held
// sideways, and the box or the grid scrolled to by the player.
for (const [name, viewport] of [
  ['phone', PHONE],
  ['sideways', SIDEWAYS],
  ['projector', PROJECTOR],
  ['laptop', LAPTOP],
]) {
  test(`${name}: the answer to "Quel était votre nombre ?" in view, typed or tapped`, async (t) => {
    const page = await shared.open(t, { viewport });
    const game = await playToExplanation(page, viewport, viewport === PHONE);
    await press(page, viewport, '#explanation-cue');
    for (let step = 2; step <= YOUR_NUMBER; step++) await turn(page, viewport, 1, step);
    const [typed, , , tapped] = numbersToGive(game.grids, game.answers);

    await page.evaluate(() => document.getElementById('your-number').scrollIntoView({ block: 'nearest' }));
    await press(page, viewport, '#your-number');
    await page.type(String(typed));
    await page.press('Enter');
    await checkAnswer(page, game.grids, game.answers, typed);
    await sentenceInView(page);

    const cell = `#explanation .grids table:first-child td[data-number="${tapped}"]`;
    await page.evaluate((cell) => document.querySelector(cell).scrollIntoView({ block: 'nearest' }), cell);
    await press(page, viewport, cell);
    await checkAnswer(page, game.grids, game.answers, tapped);
    await sentenceInView(page);
  });
}
