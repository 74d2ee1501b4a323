// A deal to replay, as a class or a player meets it: the page opened on a
// link with a deal's code (#donne=…) deals that first grid, in Chromium,
// Firefox ESR and WebKitGTK; the link that the end of a game offers opens
// the same first grid, on a new page and clicked where it is; a code that
// is not one (empty, too long, not a deal, markup, another version, altered,
// cut short) is said in plain words, never taken as markup, and the page
// deals at random each time.
//
// Run by make test-web: node --test tests/browser/deal.test.js
// Screenshots go to build-web/deal-*.png.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { describe, test } = require('node:test');
const { clickOn, engines, useBrowser } = require('../harness/driver.js');
const { site } = require('../harness/facts.js');
const { random } = require('../harness/random.js');
const { CLOSING, FIRST, START, answer, lastGrid, typeToReveal, waitForNextPrompt, waitForPrompt, waitForStatus } =
  require('../harness/game.js');
const { DEAL_FAULTS } = require('../../web/page/deal/words.js');
const { codeOf, sealed } = require('../../web/page/deal/code.js');

const shots = path.dirname(site);

// A grid at random: the numbers 1 to 27 shuffled, three to a row.
function shuffledGrid() {
  const numbers = Array.from({ length: 27 }, (_, at) => at + 1);
  for (let at = numbers.length - 1; at > 0; at--) {
    const other = Math.floor(random() * (at + 1));
    [numbers[at], numbers[other]] = [numbers[other], numbers[at]];
  }
  return Array.from({ length: 9 }, (_, row) => numbers.slice(row * 3, row * 3 + 3));
}

// The first grid that the page deals, Enter pressed at its start; and the
// words said of the address's code, if any.
async function firstGrid(page) {
  await waitForPrompt(page, START);
  await answer(page, '');
  const grid = lastGrid(await waitForNextPrompt(page, FIRST));
  const notice = await page.evaluate(() => {
    const notice = document.getElementById('deal-notice');
    return notice.hidden ? null : notice.textContent;
  });
  return { grid, notice };
}

const aGrid = (grid) =>
  assert.deepEqual(grid.flat().sort((a, b) => a - b), Array.from({ length: 27 }, (_, at) => at + 1), 'a deal');

// One link for every engine: the same first grid in each.
const LINKED = shuffledGrid();
for (const engine of engines) {
  describe(engine.name, () => {
    const shared = useBrowser(engine);
    test('a link with a deal\'s code opens the page on that first grid', async (t) => {
      const page = await shared.open(t, { url: `${shared.base}index.html#donne=${codeOf(LINKED)}` });
      const { grid, notice } = await firstGrid(page);
      assert.deepEqual(grid, LINKED);
      assert.equal(notice, null);
      // Two frames drawn first: WebKit's screenshot is of the last frame
      // composited, which may be older than the grid.
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(true)))));
      await page.screenshot(path.join(shots, `deal-${engine.name}.png`));
    });
  });
}

describe('chromium', () => {
  const shared = useBrowser();

  test('the end of a game offers its first deal: on a new page and clicked, the same first grid', async (t) => {
    const page = await shared.open(t);
    await waitForPrompt(page, START);
    const { grids } = await typeToReveal(page);
    await page.press('Enter');
    await waitForPrompt(page, CLOSING);
    await page.press('Enter');
    await waitForStatus(page);
    const link = await page.evaluate(() => {
      const share = document.getElementById('deal-share');
      const link = document.getElementById('deal-link');
      return { shown: !share.hidden, href: link.href, text: link.textContent };
    });
    assert.ok(link.shown, 'the link offered at the end');
    assert.ok(link.href.startsWith(`${shared.base}index.html#donne=`), link.href);
    assert.ok(link.text.endsWith(link.href.split('donne=')[1]), 'the code written out too');

    const other = await shared.open(t, { url: link.href });
    assert.deepEqual((await firstGrid(other)).grid, grids[0], 'on a page opened on the link');

    // Back on the first page, in front again (a page behind another gets no
    // frames), the link scrolled to, as a player does below the end line.
    await page.chromium.bringToFront();
    await page.evaluate(() => document.getElementById('deal-link').scrollIntoView({ block: 'nearest' }));
    await clickOn(page, '#deal-link');
    assert.deepEqual((await firstGrid(page)).grid, grids[0], 'the link clicked at the end');
    assert.equal(await page.evaluate(() => location.href), link.href, 'its code in the address');
    // Rejouer after it: a deal at random again.
    await clickOn(page, '#restart');
    const again = await firstGrid(page);
    aGrid(again.grid);
    assert.notDeepEqual(again.grid, grids[0]);
  });

  test('a code that is not one: said plainly, never markup, and a deal at random each time', async (t) => {
    const wanted = shuffledGrid();
    const code = codeOf(wanted);
    const [version, payload, check] = code.split('-');
    const changed = payload.slice(0, -1) + (payload.at(-1) === '0' ? '1' : '0');
    const cases = [
      ['empty', ''],
      ['long', code.repeat(4)],
      ['notDeal', sealed('z'.repeat(payload.length))],
      ['notDeal', encodeURIComponent('<img src=x onerror="window.injected=1">')],
      ['notDeal', '<b id=injected>1'],
      ['version', sealed(payload, String(Number(version) + 1))],
      ['altered', `${version}-${changed}-${check}`],
      ['altered', code.slice(0, -3)],
    ];
    const dealt = [wanted];
    for (const [fault, text] of cases) {
      const page = await shared.open(t, { url: `${shared.base}index.html#donne=${text}` });
      const { grid, notice } = await firstGrid(page);
      assert.equal(notice, DEAL_FAULTS[fault], `${text}: said`);
      aGrid(grid);
      assert.ok(!dealt.some((other) => JSON.stringify(other) === JSON.stringify(grid)), `${text}: a deal at random`);
      dealt.push(grid);
      const injected = await page.evaluate(() => [typeof window.injected, document.querySelectorAll('img, #injected').length]);
      assert.deepEqual(injected, ['undefined', 0], `${text}: taken as markup`);
    }
  });
});
