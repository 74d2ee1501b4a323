// « À vous » as a learner meets it: the page as the spectator, the learner
// gathering by keyboard alone (in each engine), by a mouse and by taps on a
// phone, in each of its three ways; what is said in the spoken log (the
// spectator's answers, each column taken, the deal, the verdict and its
// reason); a wrong gather's verdict held against the tests' own following
// of the number; the deal row by row, or at once under reduced motion;
// axe-core in both themes; nothing sideways at 320 px; the round whole on a
// projector, and on a phone the grid dealt in view, still when its words
// come; the desk in place from one deal to the next at any width; the focus
// never lost when the piles go, nor the verdict to a double Enter; offered
// at the start, at the end of a game and at the end of the explanation.
//
// Run by make test-web: node --test tests/browser/practice.test.js
// Screenshots go to build-web/practice-*.png.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, test } = require('node:test');
const { axeViolations, engines, middleOf, useBrowser } = require('../harness/driver.js');
const { DESKTOP, LAPTOP, PHONE, PROJECTOR, SMALL_PHONE: NARROW, site } = require('../harness/facts.js');
const { CLOSING, START, answer, playToReveal, waitForPrompt } = require('../harness/game.js');
const {
  DEALT,
  KEYS_THIRD,
  OPENED,
  arrival,
  columnSaid,
  count,
  guide,
  hand,
  nameIt,
  putBack,
  refused,
  says,
  took,
  verdict,
} = require('../../web/page/practice/words.js');

const shots = path.dirname(site);
const plain = (text) => text.replace(/\s+/g, ' ').trim();
const shared = useBrowser();

// --- What the page shows ----------------------------------------------------------

// The round as seen: its stage, the spectator's words, the advice, the grid
// on the table (rows of 3), the hand, the tally.
const seen = (page) =>
  page.evaluate(() => {
    const section = document.getElementById('practice');
    const text = (selector) => section.querySelector(selector).textContent.replace(/\s+/g, ' ').trim();
    const rows = [...section.querySelectorAll('.board tbody tr')];
    return {
      stage: section.dataset.stage,
      spectator: text('.spectator'),
      advice: text('.advice'),
      grid: rows.map((row) => [...row.querySelectorAll('td')].map((cell) => Number(cell.dataset.number))),
      hand: text('.hand'),
      tally: text('.tally'),
    };
  });
const waitForStage = (page, stages) =>
  page.waitFor((stages) => stages.includes(document.getElementById('practice').dataset.stage), stages);
// Everything said since the page opened, blanks as spaces.
const allSaid = (page) =>
  page.evaluate(() => document.getElementById('spoken').textContent.replace(/\s+/g, ' '));
// Of the section's parts given, those shown but not whole on screen, as the
// page left them (no test scrolls first).
const notWhole = (page, selectors) =>
  page.evaluate(
    (selectors) =>
      selectors
        .map((selector) => [selector, document.querySelector(`#practice ${selector}`).getBoundingClientRect()])
        .filter(([, box]) => box.height && (box.top < -1 || box.bottom > innerHeight + 1 || box.right > innerWidth))
        .map(([selector]) => selector),
    selectors,
  );
const focusedIn = (page) =>
  page.evaluate(() => {
    const focused = document.activeElement;
    return focused.id || focused.className || focused.tagName;
  });

// --- The tests' own following of the number ---------------------------------------

const columnIn = (grid, number) => grid.find((row) => row.includes(number)).indexOf(number) + 1;
const rowIn = (grid, number) => grid.findIndex((row) => row.includes(number)) + 1;
const columnOf = (grid, column) => grid.map((row) => row[column - 1]);
const said = (text) => Number(/colonne (\d)/.exec(text)[1]);
// The number three answers leave: 9 in the first column named, 3 of them
// in the second (wherever that column was put, its 9 numbers fill three
// rows), 1 in the third.
function theNumber(grids, answers) {
  const left = grids.reduce(
    (kept, grid, at) => kept.filter((number) => columnOf(grid, answers[at]).includes(number)),
    grids[0].flat(),
  );
  assert.equal(left.length, 1, `the numbers left: ${left}`);
  return left[0];
}
// The order that puts the spectator's column at third (0 on top).
function orderFor(column, third, swapped = false) {
  const others = [1, 2, 3].filter((other) => other !== column);
  if (swapped) others.reverse();
  others.splice(third, 0, column);
  return others;
}
// The thirds that bring a number to an arrival: its value minus 1 in base
// 3, the units first.
function thirdsTo({ row, place }) {
  const value = (row || place) - 1;
  return [value % 3, Math.floor(value / 3) % 3, Math.floor(value / 9)].slice(0, row ? 2 : 3);
}

// --- The learner's hands ------------------------------------------------------------

// A click, or on a phone a tap, at the middle of the at-th match of selector.
async function press(page, viewport, selector, at = 0) {
  await page.evaluate((selector, at) => document.querySelectorAll(selector)[at].scrollIntoView({ block: 'nearest' }), selector, at);
  const point = await middleOf(page, selector, at);
  assert.ok(point, `${selector} has a box`);
  await (viewport.phone ? page.tap(point.x, point.y) : page.click(point.x, point.y));
}

// Ways to take a column: its key, its pile's button, a cell of the grid.
const byKey = (page) => (column) => page.press(String(column));
const byPile = (page, viewport) => (column) => press(page, viewport, `#practice .piles button[data-column="${column}"]`);
const byCell = (page, viewport) => (column) => press(page, viewport, `#practice .board tbody tr:nth-child(5) td:nth-of-type(${column})`);
// Enter on its pile's button, the focus put there as Tab would.
const enterOn = (page) => async (column) => {
  await page.evaluate((column) => document.querySelector(`#practice .piles [data-column="${column}"]`).focus(), column);
  await page.press('Enter');
};
// The game's console as the page opened it: nothing typed there, the
// program still at its start.
async function untouchedGame(page) {
  const [typed, output] = await page.evaluate(() => [document.getElementById('typed').value, document.getElementById('output').textContent]);
  assert.equal(typed, '', 'nothing typed into the console');
  assert.ok(output.trimEnd().endsWith(START), 'the game still at its start');
}

// Tab until the focus is on the element of that id (a person's walk, 30 at most).
async function tabTo(page, id) {
  for (let step = 0; step < 30; step++) {
    if ((await page.evaluate(() => document.activeElement.id)) === id) return;
    await page.press('Tab');
  }
  assert.fail(`Tab never reached #${id}`);
}

async function openPractice(page, viewport, { way = 'guided', keyboard = false } = {}) {
  await page.waitFor(() => document.getElementById('practice-open'));
  if (keyboard) {
    await tabTo(page, 'practice-open');
    await page.press('Enter');
    await page.waitFor(() => document.activeElement.id === 'practice');
    // Tab to the ways' radio buttons, then down to the way.
    for (let step = 0; (await page.evaluate(() => document.activeElement.name)) !== 'practice-way'; step++) {
      assert.ok(step < 10, 'Tab reaches the ways');
      await page.press('Tab');
    }
    for (const value of ['guided', 'alone', 'arrival']) {
      if (value === way) break;
      await page.press('ArrowDown');
    }
    assert.equal(await page.evaluate(() => document.querySelector('#practice input:checked').value), way);
    await page.evaluate(() => document.querySelector('#practice .new-round').focus());
    await page.press('Enter');
  } else {
    await press(page, viewport, '#practice-open');
    await press(page, viewport, `#practice input[value="${way}"]`);
    await press(page, viewport, '#practice .new-round');
  }
  await waitForStage(page, ['gather']);
}

// Gathers the columns at each of thirds (the spectator's column's place,
// the others swapped as swaps says) by take(column); returns the grids seen
// and the spectator's answers.
async function gather(page, take, thirds, swaps = []) {
  const grids = [];
  const answers = [];
  for (const [at, third] of thirds.entries()) {
    const now = await seen(page);
    grids.push(now.grid);
    answers.push(said(now.spectator));
    for (const column of orderFor(answers[at], third, swaps[at])) await take(column);
    if (at < 2) await waitForStage(page, ['gather', 'name']);
  }
  if (thirds.length === 2) {
    const now = await seen(page);
    grids.push(now.grid);
    answers.push(said(now.spectator));
  }
  return { grids, answers };
}

// Whole on a projector, in each engine's own fonts: a round begun by the
// keyboard, the button that began it in view with the round; after the
// presenter's key has scrolled the page away, a gather brings the round
// back.
async function onProjector(browser, t) {
  const page = await browser.open(t, { viewport: PROJECTOR });
  await openPractice(page, PROJECTOR, { keyboard: true });
  const parts = ['.spectator', '.advice', '.board table', '.packet-view', '.piles'];
  assert.equal(await focusedIn(page), 'new-round');
  assert.deepEqual(await notWhole(page, ['.new-round', ...parts]), [], 'a new round, and the button that dealt it');
  // The presenter's key, and its scroll to its end, as a person waits for it.
  const before = await page.evaluate(() => scrollY);
  await page.press('PageUp');
  await page.waitFor((before) => {
    const still = window.lastScrollY === scrollY;
    window.lastScrollY = scrollY;
    return scrollY < before && still && !window.__scrolling;
  }, before);
  await gather(page, byKey(page), [1]);
  await waitForStage(page, ['gather']);
  assert.deepEqual(await notWhole(page, parts), [], 'a packet dealt');
  if (browser === shared) await page.screenshot(path.join(shots, 'practice-guided-projector.png'));
}

// --- Tests --------------------------------------------------------------------------

for (const engine of engines) {
  describe(engine.name, () => {
    const browser = engine.name === 'chromium' ? shared : useBrowser(engine);
    test('by keyboard alone, guided: a take out of place refused, a column put back, the number typed', async (t) => {
      const page = await browser.open(t);
      await openPractice(page, DESKTOP, { keyboard: true });
      let now = await seen(page);
      const first = said(now.spectator);
      assert.equal(now.advice, plain(guide(first)));
      await page.press(String(first));
      now = await seen(page);
      assert.equal(now.advice, plain(refused(first, first)), 'its own column first, refused');
      assert.equal(now.hand, hand([]));
      const other = first === 1 ? 2 : 1;
      await page.press(String(other));
      await page.press(String(other));
      assert.equal((await seen(page)).hand, hand([]), 'taken, then put back');
      const heard = plain(await allSaid(page));
      for (const words of [took(other, 0), putBack(other), refused(first, first)]) {
        assert.ok(heard.includes(plain(words)), `said: ${words}`);
      }

      const { grids, answers } = await gather(page, byKey(page), [1, 1]);
      const secret = theNumber(grids, answers);
      assert.equal(grids[2][4][answers[2] - 1], secret, 'in the middle of the column named last');
      now = await seen(page);
      assert.equal(now.stage, 'name');
      assert.equal(now.advice, plain(nameIt(answers[2], true)));
      await tabTo(page, 'practice-answer');
      await page.type(String(secret));
      await page.press('Enter');
      await waitForStage(page, ['over']);
      now = await seen(page);
      const found = verdict({ found: true, secret });
      assert.equal(plain(await page.evaluate(() => document.querySelector('#practice .verdict').textContent)), plain(found));
      assert.equal(now.tally, plain(count(1, 1)));
      const heardAll = plain(await allSaid(page));
      // Each answer of the spectator, each column taken, the deals, the verdict: in that order.
      // The spectator's column is said with its numbers, for a learner
      // who plays by ear.
      const answered = (at) => says(answers[at]) + ' ' + columnSaid(answers[at], columnOf(grids[at], answers[at]));
      const expected = [
        answered(0),
        ...orderFor(answers[0], 1).map((column, place) => took(column, place)),
        `${DEALT} ${answered(1)}`,
        ...orderFor(answers[1], 1).map((column, place) => took(column, place)),
        `${DEALT} ${answered(2)}`,
        found,
      ].map(plain);
      let from = 0;
      for (const words of expected) {
        const at = heardAll.indexOf(words, from);
        assert.ok(at >= from, `said in order: ${words}\n${heardAll}`);
        from = at + words.length;
      }
    });
    test('on a projector: the spectator, the grid, the packet and the piles whole on screen', (t) => onProjector(browser, t));
    test('by keyboard, the piles\' buttons: the focus goes on to the field, the number typed there named, not sent to the game', async (t) => {
      const page = await browser.open(t);
      await openPractice(page, DESKTOP, { keyboard: true, way: 'alone' });
      const { grids, answers } = await gather(page, enterOn(page), [1, 1]);
      const order = orderFor(answers[2], 1);
      for (const column of order) await enterOn(page)(column);
      await waitForStage(page, ['count']);
      assert.equal(await focusedIn(page), 'practice-answer', 'the focus, after the last pile is taken');
      const card = order.flatMap((column) => columnOf(grids[2], column))[13];
      await page.type(String(card));
      // Enter pressed twice: the second, on « Une autre partie » at once,
      // does not skip the verdict.
      await page.press('Enter');
      await page.press('Enter');
      await waitForStage(page, ['over']);
      assert.equal((await seen(page)).tally, plain(count(1, 1)));
      assert.equal(await focusedIn(page), 'again', 'the focus, after the verdict');
      assert.deepEqual(await notWhole(page, ['.again']), []);
      await untouchedGame(page);
      await press(page, DESKTOP, '#practice .again');
      await waitForStage(page, ['gather']);
      assert.equal(await focusedIn(page), 'new-round', 'the focus, after another round was asked for');
      assert.deepEqual(await notWhole(page, ['.new-round', '.spectator']), []);
    });
    test('by keyboard, an arrival on a row: the piles go after the 2nd deal, the focus on to the field', async (t) => {
      const page = await browser.open(t);
      await openPractice(page, DESKTOP, { keyboard: true, way: 'arrival' });
      // The page picks the arrival: another round until it is a row.
      for (let rounds = 0; !/ligne/.test((await seen(page)).advice); rounds++) {
        assert.ok(rounds < 60, 'a row within 60 rounds');
        await page.press('Enter');
        await waitForStage(page, ['gather']);
      }
      const row = Number(/ligne (\d)/.exec((await seen(page)).advice)[1]);
      const { grids, answers } = await gather(page, enterOn(page), thirdsTo({ row }));
      await waitForStage(page, ['name']);
      assert.equal(await focusedIn(page), 'practice-answer', 'the focus, once the piles go');
      const secret = theNumber(grids, answers);
      await page.type(String(secret));
      await page.press('Enter');
      await waitForStage(page, ['over']);
      assert.equal(plain(await page.evaluate(() => document.querySelector('#practice .verdict .said').textContent)), plain(verdict({ found: true, secret })));
      await untouchedGame(page);
    });
  });
}

test('by mouse, alone: a wrong middle at the 2nd gather, a third gather and the 14th card, told why', async (t) => {
  const viewport = LAPTOP;
  const page = await shared.open(t, { viewport });
  await openPractice(page, viewport, { way: 'alone' });
  const { grids, answers } = await gather(page, byCell(page, viewport), [1, 0]);
  assert.equal((await seen(page)).advice, plain(nameIt(answers[2], false)), 'no advice before, only what to do now');
  const secret = theNumber(grids, answers);
  const order = orderFor(answers[2], 1);
  for (const column of order) await byPile(page, viewport)(column);
  await waitForStage(page, ['count']);
  const packet = order.flatMap((column) => columnOf(grids[2], column));
  await press(page, viewport, '#practice .packet-view li[data-number]', 13);
  await waitForStage(page, ['over']);

  // The tests' own following: the packet of the 2nd gather, the grid dealt from it.
  const second = orderFor(answers[1], 0).flatMap((column) => columnOf(grids[1], column));
  const went = second.indexOf(secret) + 1;
  const text = plain(await page.evaluate(() => document.querySelector('#practice .verdict').textContent));
  const expected = [
    verdict({ found: false, named: packet[13], secret }),
    `Au 2e ramassage, vous avez mis la colonne ${answers[1]}, la mienne, dessus (0)`,
    `a pris la place ${went}`,
    `sur la ligne ${Math.ceil(went / 3)} de la 3e grille`,
    `sur la ligne 1 + 1 + 3 × 0 = ${rowIn(grids[2], secret)} de la 3e grille, dans la colonne ${answers[2]}`,
    `à la place 1 + 1 + 3 × 0 + 9 × 1 = ${packet.indexOf(secret) + 1} du paquet`,
  ];
  for (const words of expected) assert.ok(text.includes(plain(words)), `${words}\nin: ${text}`);
  assert.equal(rowIn(grids[2], secret), 2);
  // Each figure replayed frames the spectator's number.
  const figures = await page.evaluate(() =>
    [...document.querySelectorAll('#practice .replayed > *')].map((figure) => figure.querySelectorAll('.mine').length > 0),
  );
  assert.deepEqual(figures, [true, true, true, true], 'the 2nd grid, its packet, the 3rd grid, the 3rd packet');
  const reason = plain(await page.evaluate(() => [...document.querySelectorAll('#practice .verdict > p')].map((p) => p.textContent).join(' ')));
  assert.ok(plain(await allSaid(page)).endsWith(reason), 'the verdict and its reason said');
  assert.equal((await seen(page)).tally, plain(count(1, 0)));
  await page.screenshot(path.join(shots, 'practice-wrong-laptop.png'));
});

test('by taps on a phone: the arrival chosen first, brought there and named', async (t) => {
  const page = await shared.open(t, { viewport: PHONE });
  await openPractice(page, PHONE, { way: 'arrival' });
  const advice = (await seen(page)).advice;
  const [, kind, value] = /(ligne|place) (\d+)/.exec(advice);
  const target = kind === 'ligne' ? { row: Number(value) } : { place: Number(value) };
  assert.equal(advice, plain(arrival(target)));
  const thirds = thirdsTo(target);
  const { grids, answers } = await gather(page, byPile(page, PHONE), thirds, [true, false, true]);
  const secret = theNumber(grids.slice(0, 3), answers.slice(0, 3));
  await waitForStage(page, [target.row ? 'name' : 'count']);
  assert.equal(await focusedIn(page), 'practice', 'the focus, once the piles go after a tap: no keyboard opened');
  if (target.row) {
    assert.equal(rowIn(grids[2], secret), target.row);
    await press(page, PHONE, `#practice .board td[data-number="${secret}"]`);
  } else {
    await press(page, PHONE, '#practice .packet-view li[data-number]', target.place - 1);
  }
  await waitForStage(page, ['over']);
  const text = plain(await page.evaluate(() => document.querySelector('#practice .verdict').textContent));
  assert.equal(text, plain(verdict({ found: true, secret })), JSON.stringify(target));
});

test('by taps on a phone, guided: a tap on the grid takes its column, refused out of place, put back', async (t) => {
  const page = await shared.open(t, { viewport: PHONE });
  await openPractice(page, PHONE);
  const tap = byCell(page, PHONE);
  const column = said((await seen(page)).spectator);
  const [one, other] = [1, 2, 3].filter((each) => each !== column);
  await tap(column);
  assert.equal((await seen(page)).advice, plain(refused(column, column)), 'its own column first, refused');
  await tap(one);
  await tap(other);
  assert.equal((await seen(page)).advice, plain(refused(column, other)), 'another in the middle, refused');
  await tap(column);
  assert.equal((await seen(page)).hand, plain(hand([one, column])));
  await tap(one);
  assert.equal((await seen(page)).hand, plain(hand([])), 'the first put back, and the one after it');
  // After each deal, the spectator's words and the grid dealt in view, as
  // the page leaves them, the grid still when its words come; then a tap
  // names, as the hint says.
  const { grids, answers } = await gather(page, tap, [1]);
  await waitForStage(page, ['gather']);
  assert.deepEqual(await notWhole(page, ['.spectator', '.board table']), [], 'after the 1st deal');
  await page.screenshot(path.join(shots, 'practice-guided-phone.png'));
  let now = await seen(page);
  grids.push(now.grid);
  answers.push(said(now.spectator));
  const order = orderFor(answers[1], 1);
  for (const each of order.slice(0, 2)) await tap(each);
  await tap(order[2]);
  const gridTop = () =>
    page.evaluate(() => [
      document.getElementById('practice').dataset.stage,
      document.querySelector('#practice .board table').getBoundingClientRect().top,
      document.querySelector('#practice .spectator').checkVisibility({ visibilityProperty: true }),
    ]);
  const [dealing, during, answerSeen] = await gridTop();
  assert.equal(dealing, 'dealing');
  assert.equal(answerSeen, false, 'the answer unseen until the grid is dealt');
  await waitForStage(page, ['name']);
  assert.equal((await gridTop())[1], during, 'the grid still when its words come');
  assert.deepEqual(await notWhole(page, ['.spectator', '.board table']), [], 'after the 2nd deal');
  const hint = await page.evaluate(() => {
    const shown = document.querySelector('#practice .keys-hint');
    return shown.checkVisibility() ? shown.textContent : null;
  });
  assert.equal(plain(hint), plain(KEYS_THIRD));
  now = await seen(page);
  grids.push(now.grid);
  answers.push(said(now.spectator));
  const secret = theNumber(grids, answers);
  await press(page, PHONE, `#practice .board td[data-number="${secret}"]`);
  await waitForStage(page, ['over']);
  assert.equal(plain(await page.evaluate(() => document.querySelector('#practice .verdict .said').textContent)), plain(verdict({ found: true, secret })));
});

test('by keyboard, Enter held on the last pile: the field it goes on to is not answered', async (t) => {
  const page = await shared.open(t);
  await openPractice(page, DESKTOP, { keyboard: true, way: 'alone' });
  const { answers } = await gather(page, enterOn(page), [1, 1]);
  const order = orderFor(answers[2], 1);
  for (const column of order.slice(0, 2)) await enterOn(page)(column);
  await page.evaluate((column) => document.querySelector(`#practice .piles [data-column="${column}"]`).focus(), order[2]);
  await page.down('Enter');
  await page.down('Enter');
  await page.up('Enter');
  await waitForStage(page, ['count']);
  assert.equal(await focusedIn(page), 'practice-answer');
  const field = await page.evaluate(() => [document.querySelector('#practice .error').textContent, document.getElementById('practice').dataset.stage]);
  assert.deepEqual(field, ['', 'count'], 'no answer given for the learner');
});

test('at 700 px, where the packet, the grid and the piles may not stand on one line: the grid and its piles stay where they were after a deal', async (t) => {
  const viewport = { width: 700, height: 900 };
  const page = await shared.open(t, { viewport });
  await openPractice(page, viewport, { way: 'alone' });
  const places = () =>
    page.evaluate(() => {
      const [grid, piles] = ['.board table', '.piles'].map((selector) => document.querySelector(`#practice ${selector}`).getBoundingClientRect());
      return { gridLeft: Math.round(grid.left), pilesBeside: Math.round(piles.left - grid.right), pilesTop: Math.round(piles.top - grid.top) };
    });
  const before = await places();
  await gather(page, byPile(page, viewport), [1]);
  await waitForStage(page, ['gather']);
  assert.deepEqual(await places(), before);
});

test('at 320 px: nothing sideways, while gathering and at a verdict with its figures', async (t) => {
  const page = await shared.open(t, { viewport: NARROW });
  const wide = () => page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
  await openPractice(page, NARROW, { way: 'alone' });
  await byPile(page, NARROW)(1);
  assert.equal(await wide(), 0, 'a column in hand');
  await byPile(page, NARROW)(1);
  await gather(page, byPile(page, NARROW), [2, 1], [false, false]);
  await waitForStage(page, ['name']);
  await page.evaluate(() => document.querySelector('#practice-answer').scrollIntoView({ block: 'nearest' }));
  await press(page, NARROW, '#practice-answer');
  await page.type('27');
  await press(page, NARROW, '#practice .practice-answer button');
  await waitForStage(page, ['over']);
  assert.equal(await wide(), 0, 'the verdict');
  await page.screenshot(path.join(shots, 'practice-wrong-phone.png'));
});

for (const scheme of ['light', 'dark']) {
  test(`axe-core, ${scheme}: a column in hand, a packet dealt, a wrong verdict`, async (t) => {
    const setup = (raw) => raw.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    const page = await shared.open(t, { setup });
    await openPractice(page, DESKTOP, { way: 'alone' });
    await page.press('1');
    assert.deepEqual(await axeViolations(page), [], 'a column in hand');
    await page.press('1');
    await gather(page, byKey(page), [0, 1]);
    await waitForStage(page, ['name']);
    assert.deepEqual(await axeViolations(page), [], 'a packet and a grid');
    await page.evaluate(() => document.getElementById('practice-answer').focus());
    await page.type('x');
    await page.press('Enter');
    assert.deepEqual(await axeViolations(page), [], 'an answer that is no number');
    await page.evaluate(() => (document.getElementById('practice-answer').value = ''));
    await page.type('1');
    await page.press('Enter');
    await waitForStage(page, ['over']);
    assert.deepEqual(await axeViolations(page), [], 'the verdict');
  });
}

// Records each stage the section goes through and the rows still to deal.
const watchDeal = (page) =>
  page.evaluate(() => {
    const section = document.getElementById('practice');
    window.dealSeen = { stages: [], undealt: [] };
    new MutationObserver(() => {
      window.dealSeen.stages.push(section.dataset.stage);
      window.dealSeen.undealt.push(section.querySelectorAll('.board .undealt').length);
    }).observe(section, { subtree: true, attributes: true, attributeFilter: ['class', 'data-stage'] });
  });

for (const motion of ['no-preference', 'reduce']) {
  test(`the deal, row by row, or at once under reduced motion (${motion})`, async (t) => {
    const setup = (raw) => raw.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: motion }]);
    const page = await shared.open(t, { setup });
    await openPractice(page, DESKTOP, { way: 'alone' });
    await watchDeal(page);
    await gather(page, byKey(page), [1]);
    await waitForStage(page, ['gather']);
    const { stages, undealt } = await page.evaluate(() => window.dealSeen);
    const counts = [...new Set(undealt)].sort((a, b) => b - a);
    if (motion === 'reduce') {
      assert.ok(!stages.includes('dealing'), stages.join());
      assert.deepEqual(counts, [0]);
    } else {
      assert.ok(stages.includes('dealing'), stages.join());
      assert.deepEqual(counts, [9, 8, 7, 6, 5, 4, 3, 2, 1, 0], 'one row at a time');
    }
  });
}

test('offered at the start, at the end of a game and at the end of the explanation', async (t) => {
  const page = await shared.open(t);
  const offers = () =>
    page.evaluate(() => [...document.querySelectorAll('.practice-offer')].filter((node) => node.getClientRects().length).length);
  await page.waitFor(() => document.getElementById('practice-open'));
  assert.equal(await offers(), 1, 'at the start');
  await playToReveal(page, () => answer(page, ''), (column) => answer(page, String(column)));
  await answer(page, '');
  await waitForPrompt(page, CLOSING);
  await answer(page, '');
  await page.waitFor(() => document.activeElement.id === 'replay');
  assert.equal(await offers(), 2, 'at the end of the game and of the explanation');
  const last = '#explanation > .practice-offer-line .practice-offer';
  await press(page, DESKTOP, last);
  await page.waitFor(() => document.activeElement.id === 'practice');
  assert.ok(plain(await allSaid(page)).endsWith(plain(OPENED)));
});
