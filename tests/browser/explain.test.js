// "Comment je l'ai trouvé" in headless Chromium: the cue that names it at
// the reveal and at the end of a run, on a laptop, a phone and a phone held
// sideways; its steps walked with Précédent and Suivant by keyboard, click
// and tap, each whole on a projector's screen (960 x 540) and a phone's; the
// grids and packets as a screen reader gets them (the accessibility tree,
// all steps shown with "Tout voir"); the player's number given by keyboard
// or by a tap, its sentence in view at every size; "Et si…" set to each of
// its 9 combinations and held against a replay checked here; axe-core in
// both themes.
//
// Run by make test-web: node --test tests/browser/explain.test.js
// Screenshots go to build-web/explanation-*.png.
'use strict';
const { random } = require('../harness/random.js');

const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, test } = require('node:test');
const { DESKTOP, PHONE, axeViolations, engines, middleOf, site, useBrowser } = require('../harness/driver.js');

// Text as read: every run of blanks, non-breaking ones too, one space.
const plain = (text) => text.replace(/\s+/g, ' ').trim();
const { CLOSING, START, answer, columnOf, gatheredOrder, playToReveal, waitForPrompt } = require('../harness/game.js');

const shots = path.dirname(site);
const Words = require('../../web/page/words.js');

// The page's words for what these tests find on their own: a step's heading
// as read (blanks as spaces), a grid's caption, the words of a choice.
const { EXPLANATION_TITLE: TITLE, STEP_TITLES: TITLES, PLACES } = Words;
const STEPS = TITLES.length;
const heading = (step) => plain(Words.stepHeading(step, STEPS, TITLES[step - 1]));
const MIDDLE = 1;

const LAPTOP = { width: 1280, height: 800 };
const PROJECTOR = { width: 960, height: 540 };
const SIDEWAYS = { width: 740, height: 360, phone: true };

const shared = useBrowser();


const sectionShown = (page) =>
  page.evaluate(() => {
    const section = document.getElementById('explanation');
    return !section.hidden && section.childElementCount > 0;
  });

// A click, or on a phone a tap, at the middle of the at-th match of
// selector, which must be on screen.
async function press(page, viewport, selector, at = 0) {
  const point = await middleOf(page, selector, at);
  assert.ok(point, `${selector} has a box`);
  await (viewport.phone ? page.tap(point.x, point.y) : page.click(point.x, point.y));
}

// Plays truthfully for a number picked on the first grid, up to the reveal
// and the explanation: by keyboard, or on a phone by taps on its keys
// (byTaps). The section must not show before.
async function playToExplanation(page, viewport = DESKTOP, byTaps = viewport.phone) {
  const send = byTaps
    ? (line) => press(page, viewport, `#keys button[data-line="${line}"]`)
    : (line) => answer(page, line);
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
  assert.ok(plain(last).endsWith(plain(Words.stepSaid(heading(step), words))), last);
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
    return {
      off: off.map((node) => `${node.tagName} ${node.className} ${node.textContent.slice(0, 40)}`),
      smallest: Math.min(...numbers.map((node) => parseFloat(getComputedStyle(node).fontSize))),
    };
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
  const counts = [1, 3, 5].map((step, index) => {
    const tables = all(stepRegion(tree, step), 'table').map(readTable);
    assert.equal(tables.length, 1, `one grid in step ${step}`);
    const [table] = tables;
    assert.equal(table.name, Words.gridCaption(index));
    const named = columnOf(grids[index], chosen);
    assert.deepEqual(
      table.columns,
      [1, 2, 3].map((column) => `Colonne ${column}` + (column === named ? ' , nommée' : '')),
    );
    assert.deepEqual(table.rows, Array.from({ length: 9 }, (_, row) => `Ligne ${row + 1}`));
    assert.deepEqual(table.cells.map((name) => Number.parseInt(name, 10)), grids[index].flat());
    const candidates = table.cells.filter((name) => /, candidat$/.test(name)).map(Number.parseFloat);
    assert.ok(candidates.includes(chosen), `${chosen} in ${candidates}`);
    return candidates.length;
  });
  assert.deepEqual(counts, [9, 3, 1]);
}

// What the grid steps (1, 3 and 5) say, held against what their grid shows:
// the column named, the rows banded (4 to 6, then 5) holding the candidates
// of the step before, those left ringed, and the number revealed.
async function checkGridWords(page, { grids, answers, chosen }) {
  const steps = await page.evaluate(() =>
    [1, 3, 5].map((step) => {
      const region = document.querySelectorAll('#explanation .step')[step - 1];
      const rows = [...region.querySelectorAll('tbody tr')];
      return {
        words: region.querySelector('h3 + p').textContent.replace(/\s+/g, ' '),
        band: rows.flatMap((row, at) => (row.classList.contains('band') ? [at + 1] : [])),
        ringed: [...region.querySelectorAll('.candidate')].map((cell) => Number(cell.dataset.number)),
      };
    }),
  );
  const candidates = (at) =>
    grids[0].flat().filter((number) => stillCandidate(grids, answers, number, at));
  steps.forEach(({ words, band, ringed }, at) => {
    assert.match(words, new RegExp(`nommé la colonne ${answers[at]} :`), `step ${2 * at + 1}`);
    assert.deepEqual(ringed.sort(), candidates(at).sort(), `step ${2 * at + 1}: ringed`);
    assert.deepEqual(band, [[], [4, 5, 6], [5]][at], `step ${2 * at + 1}: banded`);
    if (at > 0) {
      const rowOf = (number) => grids[at].findIndex((row) => row.includes(number)) + 1;
      const earlier = candidates(at - 1).map(rowOf);
      assert.ok(earlier.every((row) => band.includes(row)), `step ${2 * at + 1}: ${earlier} in ${band}`);
      assert.match(words, new RegExp(`${earlier.length} candidats sont sur (la ligne|les lignes) ${band[0]}`));
    }
  });
  assert.match(steps[2].words, new RegExp(`${chosen}, est le nombre révélé`));
}

// Whether a number is still a candidate after answer at of a game played
// with answers.
const stillCandidate = (grids, answers, number, at) =>
  grids.slice(0, at + 1).every((grid, index) => columnOf(grid, number) === answers[index]);

// Each packet as heard in its step: its name, its blocks (their name and
// what each place says), and its deal, row by row; checked against the
// grids.
async function checkPackets(page, grids, answers) {
  const tree = await readTree(page);
  [2, 4].forEach((step, at) => {
    const [figure] = all(stepRegion(tree, step), 'figure');
    assert.equal(figure.name, Words.packetCaption(at));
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
      `place ${place} : ${number}` + (stillCandidate(grids, answers, number, at) ? ', candidat' : '');
    const numbers = next.flat();
    const order = gatheredOrder(grid, next);
    assert.equal(order[1], answers[at], 'the named column in the middle');
    const expected = order.map((column, index) => ({
      name: plain(Words.blockName({ column, from: index * 9 + 1, to: index * 9 + 9 }, answers[at])),
      places: numbers.slice(index * 9, index * 9 + 9).map((number, place) => heard(number, index * 9 + place + 1)),
    }));
    assert.deepEqual(blocks, expected, `packet ${at + 1}`);
    const rows = next.map((row, index) => [
      `Ligne ${index + 1}`,
      ...row.map((number, column) => heard(number, index * 3 + column + 1)),
    ]);
    assert.deepEqual(deal, rows, `packet ${at + 1} dealt`);
  });
}

// What the page should say of number, from the grids and the answers given:
// the first answer that did not name its column, if any.
function expectedSentence(grids, answers, number) {
  const at = grids.findIndex((grid, index) => columnOf(grid, number) !== answers[index]);
  const where = at < 0 ? {} : { named: answers[at], column: columnOf(grids[at], number) };
  return plain(Words.followedSentence({ number, leftAt: at, ...where }));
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
  const region = stepRegion(tree, 6);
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
    // at every size in web_layout.
    const { send } = await playToExplanation(page, viewport, viewport === PHONE);
    assert.deepEqual(await cueSeen(page), { words: TITLE, whole: true }, 'at the reveal');
    assert.ok(plain(await lastSaid(page)).includes(plain(Words.EXPLANATION_ARRIVED)), 'the news of it said');
    await send('');
    await waitForPrompt(page, CLOSING);
    await send('');
    await page.waitFor(() => document.activeElement.id === 'replay');
    assert.deepEqual(await cueSeen(page), { words: TITLE, whole: true }, 'at the end');
    const end = await page.evaluate(() => [...document.getElementById('end').children].map((node) => node.id));
    assert.deepEqual(end, ['restart', 'status', 'replay', 'explanation-cue'], 'Rejouer where it was, the cue after it');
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

// The replayed grids on show in "Et si…", the row marked in the last, the
// sentence and the number followed.
const readWhatIf = (page) =>
  page.evaluate(() => {
    const step = document.querySelector('#explanation .what-if');
    const tables = [...step.querySelectorAll('table')];
    const grids = tables.map((table) =>
      [...table.tBodies[0].rows].map((row) => [...row.cells].slice(1).map((cell) => Number(cell.dataset.number))),
    );
    const band = [...tables[2].tBodies[0].rows].findIndex((row) => row.classList.contains('band')) + 1;
    const yours = tables.map((table) => Number(table.querySelector('.yours').dataset.number));
    const checked = [...step.querySelectorAll('fieldset')].map((set) => set.querySelector(':checked').value);
    const words = step.querySelector('h3 + p').textContent.replace(/\s+/g, ' ');
    return { grids, band, yours, checked, words, said: step.querySelector('.said').textContent.replace(/\s+/g, ' ') };
  });

// What "Et si…" shows for number with the named column at places (0 on top,
// 1 in the middle, 2 at the bottom), checked against the game: the first
// grid is the game's; each next one is the one before gathered whole column
// by whole column, the column holding number (the one a truthful player
// names) at its place and the other two in the order the program took them;
// and the number's row in the last, followed here, is the one marked and
// the one the sentence sums up.
function checkReplay(shown, game, number, places) {
  const what = `${number} at ${places.map((place) => PLACES[place])}`;
  const programOrders = [0, 1].map((at) => gatheredOrder(game.grids[at], game.grids[at + 1]));
  assert.deepEqual(shown.grids[0], game.grids[0], `${what}: the first grid`);
  assert.deepEqual(shown.yours, [number, number, number], `${what}: marked`);
  for (const at of [0, 1]) {
    const order = gatheredOrder(shown.grids[at], shown.grids[at + 1]);
    const named = columnOf(shown.grids[at], number);
    assert.equal(order[places[at]], named, `${what}: gather ${at + 1}`);
    const others = (columns) => columns.filter((column) => column !== named);
    assert.deepEqual(others(order), others(programOrders[at]), `${what}: the other columns`);
  }
  const row = shown.grids[2].findIndex((cells) => cells.includes(number)) + 1;
  assert.equal(row, 1 + places[0] + 3 * places[1], what);
  assert.equal(shown.band, row, `${what}: the row marked`);
  assert.deepEqual(shown.checked, places.map((place) => PLACES[place]));
  assert.equal(shown.said, plain(Words.whatIfSentence(places, row, 5)), what);
  assert.match(shown.words, new RegExp(`pour votre ${number} `));
}

test('"Et si…": each of the 9 combinations, by click and by keyboard, for the number revealed and another', async (t) => {
  const page = await shared.open(t);
  const game = await playToExplanation(page);
  await press(page, DESKTOP, '#explanation-cue');
  await checkTakenThere(page);
  for (let step = 2; step <= STEPS; step++) await turn(page, DESKTOP, 1, step);

  const number = game.chosen;
  let shown = await readWhatIf(page);
  checkReplay(shown, game, number, [MIDDLE, MIDDLE]);
  assert.deepEqual(shown.grids, game.grids, 'the middle twice: the game played');

  // The first gather's choice clicked; the second's by arrow keys, Tab
  // having gone from the first group to the second's checked button.
  let second = MIDDLE;
  for (const first of [0, 1, 2]) {
    for (const wanted of [0, 1, 2]) {
      await press(page, DESKTOP, '.choices fieldset:first-child label', first);
      await page.press('Tab');
      for (; second !== wanted; second = (second + 1) % 3) await page.press('ArrowRight');
      const places = [first, wanted];
      shown = await page.waitFor(
        (checked) => {
          const step = document.querySelector('#explanation .what-if');
          const now = [...step.querySelectorAll(':checked')].map((radio) => radio.value);
          return now.join() === checked.join();
        },
        places.map((place) => PLACES[place]),
      );
      shown = await readWhatIf(page);
      checkReplay(shown, game, number, places);
      assert.ok((await lastSaid(page)).endsWith(shown.said), 'said as it changes');
    }
  }
  await page.screenshot(path.join(shots, 'explanation-what-if-desktop.png'));

  // Another number given in "votre nombre": "Et si…" follows it.
  const [other] = numbersToGive(game.grids, game.answers);
  await turn(page, DESKTOP, 0, 6);
  await press(page, DESKTOP, '#your-number');
  await page.type(String(other));
  await page.press('Enter');
  await checkAnswer(page, game.grids, game.answers, other);
  await turn(page, DESKTOP, 1, 7);
  checkReplay(await readWhatIf(page), game, other, [2, 2]);
  await press(page, DESKTOP, '.choices fieldset:first-child label', MIDDLE);
  await press(page, DESKTOP, '.choices fieldset:last-child label', MIDDLE);
  checkReplay(await readWhatIf(page), game, other, [MIDDLE, MIDDLE]);
});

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
      assert.equal(await page.evaluate(() => document.activeElement.textContent), Words.NEXT);
    }
    for (let step = 1; step <= STEPS; step++) {
      const tree = await readTree(page);
      assert.deepEqual(stepRegions(tree).map((region) => plain(region.name)), [heading(step)], 'one region');
      if (step === 6) {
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
          assert.equal(await page.evaluate(() => document.activeElement.textContent), Words.NEXT);
        }
      }
      if (step === 7) {
        await press(page, viewport, '.choices fieldset:first-child label', 0);
        await press(page, viewport, '.choices fieldset:last-child label', 2);
        await page.waitFor(() =>
          document.querySelector('#explanation .what-if .said').textContent.startsWith('Dessus, puis dessous'),
        );
      }
      const seen = await offScreen(page);
      assert.deepEqual(seen.off, [], `step ${step}: whole on screen`);
      if (viewport === PROJECTOR) assert.ok(seen.smallest >= 18, `step ${step}: numbers at ${seen.smallest}px`);
      if ([2, 7].includes(step)) await page.screenshot(path.join(shots, `explanation-step-${step}-${name}.png`));
      if (step === STEPS) break;
      // Scrolled by the player, the buttons half out of sight: the next
      // step is brought whole on screen.
      if (step === 3) await page.evaluate(() => window.scrollBy(0, 24));
      if (viewport.phone) {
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
    if (!viewport.phone) assert.equal(await page.evaluate(() => document.activeElement.textContent), Words.PREVIOUS);
  });
}

test('by keyboard: the grids and packets as heard, numbers given in the labelled box, all steps to print', async (t) => {
  const page = await shared.open(t);
  const game = await playToExplanation(page);
  const { grids, answers } = game;
  assert.equal(await page.evaluate(() => document.activeElement.id), 'typed', 'typing stays in the console');

  // With Tab from the console: the cue, the section, its buttons.
  const reached = [];
  while (reached.length < 12 && reached.at(-1) !== Words.SHOW_ALL) {
    await page.press('Tab');
    reached.push(await page.evaluate(() => document.activeElement.id || document.activeElement.textContent));
  }
  assert.deepEqual(reached.slice(-5), ['explanation-cue', 'explanation', Words.PREVIOUS, Words.NEXT, Words.SHOW_ALL]);
  await page.press('Enter');
  await page.waitFor(() => document.querySelectorAll('#explanation .step:not([hidden])').length === 7);
  await checkGrids(page, game);
  await checkGridWords(page, game);
  await checkPackets(page, grids, answers);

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

  // Not 1 to 27: a plain message, and the answer before stays.
  const before = await readAnswer(page);
  for (const line of ['0', '28', 'douze', '', '3.5']) {
    await type(line);
    await page.waitFor(() => document.getElementById('your-number-error').textContent);
    const heard = await readAnswer(page);
    assert.deepEqual(heard.statuses, [Words.NOT_A_NUMBER, before.statuses[0]]);
    assert.deepEqual(heard.marked, before.marked, `${line}: the marks stay`);
    assert.equal(heard.invalid, 'true');
  }
  assert.deepEqual(await axeViolations(page), []);
  await type(String(third));
  await checkAnswer(page, grids, answers, third);
  assert.equal(await page.evaluate(() => document.querySelector('#your-number-error').textContent), '');

  // Back to one step at a time; printed, all of them show.
  await page.chord('Shift', 'Tab');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), Words.SHOW_ALL);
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
  await page.chromium.click('#replay');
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
  const viewport = { width: 320, height: 640, phone: true };
  const page = await shared.open(t, { viewport });
  const game = await playToExplanation(page, viewport);
  const { grids, answers } = game;
  await press(page, viewport, '#explanation-cue');
  await checkTakenThere(page);
  await press(page, viewport, '.step-nav [aria-pressed]');
  await page.waitFor(() => document.querySelectorAll('#explanation .step:not([hidden])').length === 7);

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
  assert.deepEqual(layout.columnsPerBlock, [1, 1, 1, 1, 1, 1], 'each block of 9 one under another');
  assert.deepEqual(layout.spilling, [], 'nothing wider than its place');
  assert.equal(layout.candidates.length, 9 + 3 + 1);
  assert.ok(layout.candidates.every((cell) => cell.bold && cell.ring >= 2), 'candidates bold and ringed');
  assert.ok(layout.others.every((cell) => cell.ring === 0), 'the others not ringed');
  await page.chromium.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  assert.deepEqual(await axeViolations(page), [], 'in the dark theme');
  await page.chromium.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);

  await press(page, viewport, '.step-nav [aria-pressed]');
  await waitForStep(page, 1);
  for (let step = 2; step <= 6; step++) await turn(page, viewport, 1, step);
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
          if (step === 6) {
            await press(page, viewport, '#your-number');
            await page.type(String(numbersToGive(game.grids, game.answers)[0]));
            await page.press('Enter');
            await page.waitFor(() => document.querySelector('#explanation .said').textContent);
          }
          if (step === 7) {
            await press(page, viewport, '.choices fieldset:first-child label', 0);
            await press(page, viewport, '.choices fieldset:last-child label', 2);
          }
          assert.deepEqual((await offScreen(page)).off, [], `step ${step}`);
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
    for (let step = 2; step <= 6; step++) await turn(page, viewport, 1, step);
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
