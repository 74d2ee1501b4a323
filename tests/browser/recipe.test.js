// The recipe for real cards (cartes.html), in Chromium: reached from the
// start of the game's page; its table of the 27 places held against real
// cards dealt and gathered as its steps say (a model of the cards written
// here, apart from the page); printed to PDF on A4, one page, without its
// links and button; Imprimer opens the browser's print; axe-clean in both
// themes, nothing sideways on a 320-px phone; and, once the site has been visited, shown offline, and from
// file:// too.
//
// Run by make test-web: node --test tests/browser/recipe.test.js
// The PDF: build-web/recipe.pdf.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { pathToFileURL } = require('node:url');
const { axeViolations, middleOf, startStaticServer, useBrowser } = require('../harness/driver.js');
const { DESKTOP, SMALL_PHONE, site } = require('../harness/facts.js');
const { START, waitForPrompt } = require('../harness/game.js');
const { random } = require('../harness/random.js');

const shared = useBrowser();
const WORDS = ['dessus', 'milieu', 'dessous'];

// --- Real cards, as the recipe has them handled -------------------------------

// Dealt face up, row by row, left to right: the packet's card at (from 0) goes
// to row at / 3, column at % 3; each column read from its first row down.
const deal = (packet) => [0, 1, 2].map((column) => packet.filter((card, at) => at % 3 === column));
// Each column picked up keeping its order, the named one put where asked
// (0 on top, 1 in the middle, 2 at the bottom), the two others in the order
// given; the top of the packet is the first card dealt next.
function gather(columns, named, where, othersSwapped) {
  const others = [0, 1, 2].filter((column) => column !== named);
  if (othersSwapped) others.reverse();
  others.splice(where, 0, named);
  return others.flatMap((column) => columns[column]);
}
const shuffled = (cards) => {
  const order = [...cards];
  for (let at = order.length - 1; at > 0; at--) {
    const other = Math.floor(random() * (at + 1));
    [order[at], order[other]] = [order[other], order[at]];
  }
  return order;
};

// The tables as the page shows them: place -> its three words.
const tableShown = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('.recipe-places tbody tr')].map((row) =>
      [...row.children].map((cell) => cell.textContent.trim()),
    ),
  );

test('from the start, the recipe: its 27 places are where real cards so gathered arrive', async (t) => {
  const page = await shared.open(t);
  // Once the game has started, its page laid out as it stays.
  await waitForPrompt(page, START);
  await page.evaluate(() => document.querySelector('a[href="cartes.html"]').scrollIntoView());
  const { x, y } = await middleOf(page, 'a[href="cartes.html"]');
  await page.click(x, y);
  await page.waitFor(() => location.pathname.endsWith('/cartes.html') && document.readyState === 'complete');

  const rows = await tableShown(page);
  assert.deepEqual(rows.map(([place]) => Number(place)), Array.from({ length: 27 }, (_, at) => at + 1));
  for (const [place, ...words] of rows) {
    const where = words.map((word) => WORDS.indexOf(word));
    assert.ok(where.every((at) => at >= 0), `place ${place}: ${words}`);
    // Each card of a packet shuffled, as the spectator's, the outer
    // columns in either order at each gather.
    const packet = shuffled(Array.from({ length: 27 }, (_, at) => at + 1));
    for (const card of packet) {
      let cards = packet;
      for (const [gathered, at] of where.entries()) {
        const columns = deal(cards);
        const named = columns.findIndex((column) => column.includes(card));
        cards = gather(columns, named, at, (card + gathered) % 2 === 1);
      }
      assert.equal(cards.indexOf(card) + 1, Number(place), `card ${card}, gathered ${words}`);
    }
  }
  // The named column in the middle twice: the middle card of the column
  // named at the third answer; a third time, the 14th.
  assert.deepEqual(rows[13].slice(1), ['milieu', 'milieu', 'milieu']);
  for (const card of [1, 14, 27]) {
    let cards = shuffled(Array.from({ length: 27 }, (_, at) => at + 1));
    for (const swapped of [false, true]) {
      const columns = deal(cards);
      cards = gather(columns, columns.findIndex((column) => column.includes(card)), 1, swapped);
    }
    assert.ok(deal(cards).some((column) => column[4] === card), `card ${card} in the middle of its column`);
  }
});

test('printed on A4, the recipe is one page, without its links and button; Imprimer prints', async (t) => {
  const page = await shared.open(t, { url: shared.base + 'cartes.html' });
  const { x, y } = await middleOf(page, '#print');
  await page.evaluate(() => (window.print = () => (document.body.dataset.printed = 'yes')));
  await page.click(x, y);
  await page.waitFor(() => document.body.dataset.printed === 'yes');

  await page.chromium.emulateMediaType('print');
  const shown = await page.evaluate(() =>
    ['.recipe-tools', '.recipe-steps', '.recipe-grid', '.recipe-places'].map(
      (selector) => document.querySelector(selector).getClientRects().length > 0,
    ),
  );
  assert.deepEqual(shown, [false, true, true, true], 'the steps, the deal and the places, not the links');
  // Laid out as on the paper, A4 less the page's margins of 12 mm: no
  // figure or table cut at the right edge.
  await page.chromium.setViewport({ width: Math.floor(((210 - 2 * 12) / 25.4) * 96), height: 1000 });
  const cut = await page.evaluate(() =>
    [...document.querySelectorAll('figure, table')]
      .filter((node) => node.getBoundingClientRect().right > document.documentElement.clientWidth)
      .map((node) => node.textContent.slice(0, 20)),
  );
  assert.deepEqual(cut, [], 'each figure whole across the page');
  const pdf = Buffer.from(await page.chromium.pdf({ format: 'A4' }));
  fs.writeFileSync(path.join(path.dirname(site), 'recipe.pdf'), pdf);
  const pages = pdf.toString('latin1').match(/\/Type\s*\/Page(?![a-zA-Z])/g) || [];
  assert.equal(pages.length, 1, 'one A4 page');
});

test('the recipe: axe-clean in both themes, nothing sideways at 320 px, offline once visited, and from file://', async (t) => {
  for (const [scheme, viewport] of [['light', DESKTOP], ['dark', SMALL_PHONE]]) {
    const page = await shared.open(t, {
      url: shared.base + 'cartes.html',
      viewport,
      setup: (page) => page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]),
    });
    assert.deepEqual(await axeViolations(page), [], scheme);
    const [wide, width] = await page.evaluate(() => [document.documentElement.scrollWidth, innerWidth]);
    assert.ok(wide <= width, `${wide} px wide in ${width}`);
  }

  // A server of its own, an origin whose service worker is this test's.
  const server = await startStaticServer(site);
  t.after(server.stop);
  const visited = await shared.open(t, { url: server.base + 'index.html' });
  await visited.waitFor(() => navigator.serviceWorker.controller !== null);
  await server.stop();
  await visited.chromium.setOfflineMode(true);
  await visited.chromium.goto(server.base + 'cartes.html');
  assert.equal((await tableShown(visited)).length, 27, 'offline: the 27 places');

  const local = await shared.open(t, { url: pathToFileURL(path.join(site, 'cartes.html')).href });
  assert.equal((await tableShown(local)).length, 27, 'from file://: the 27 places');
  assert.ok(await middleOf(local, '#print'), 'from file://: Imprimer');
});
