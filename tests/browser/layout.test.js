// The page's layout in headless Chromium, from a 320-px phone to a desktop,
// in landscape, zoomed and with a large default font: nothing scrolls
// sideways or is cut, the text is large enough, after each write the newest
// grid and the line being typed are in view, with the keys at each question,
// and the grid asked about stands out from those before it.
//
// Run by make test-web: node --test tests/browser/layout.test.js
// Screenshots go to build-web/: phone-question.png, phone-reveal.png,
// landscape.png, dark.png, end.png, zoom-400.png, a phone at a question
// before and after it is turned, turned-before.png and turned-after.png,
// and the number revealed on a phone, a laptop and a projector in both
// themes, reveal-*.png.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { test } = require('node:test');
const { clickOn, tapOn, useBrowser } = require('../harness/driver.js');
const { LAPTOP, PHONE, PROJECTOR, SIDEWAYS, SMALL_PHONE, site } = require('../harness/facts.js');
const {
  CLOSING,
  FIRST,
  LATER,
  REVEAL,
  REVEALED,
  START,
  answer,
  screenText,
  typeLine,
  typeToReveal,
  waitForExit,
  waitForNextPrompt,
  waitForPrompt,
  waitForStatus,
  waitForTaps,
} = require('../harness/game.js');
const { REVEAL_KEY_HINT, REVEAL_TAP_HINT } = require('../../web/page/run/words.js');

const shared = useBrowser();
const shots = path.dirname(site);
const phone = (width, height) => ({ width, height, phone: true });
// Browser zoom as a page meets it: fewer CSS pixels, more device pixels each.
const zoomed = (percent, width, height) => ({
  width: Math.round((width * 100) / percent),
  height: Math.round((height * 100) / percent),
  deviceScaleFactor: percent / 100,
});

// What might be wrong with the layout as it stands: sideways scroll, text
// outside the console, sizes too small on a phone, a grid row broken.
function layoutFaults(page, isPhone) {
  return page.evaluate((isPhone) => {
    const faults = [];
    const screen = document.getElementById('console');
    const box = screen.getBoundingClientRect();
    const size = (node) => parseFloat(getComputedStyle(node).fontSize);
    if (document.documentElement.scrollWidth > window.innerWidth) {
      faults.push('the page scrolls sideways');
    }
    if (screen.scrollWidth > screen.clientWidth) faults.push('the console scrolls sideways');
    const output = document.getElementById('output');
    const walker = document.createTreeWalker(output, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const range = document.createRange();
      range.selectNodeContents(node);
      for (const rect of range.getClientRects()) {
        if (rect.width > 0 && (rect.left < box.left - 0.5 || rect.right > box.right + 0.5)) {
          faults.push(`cut: ${JSON.stringify(node.data.slice(0, 30))}`);
        }
      }
    }
    const banner = document.querySelector('[data-kind=banner]');
    if (size(banner) < 11) faults.push(`banner at ${size(banner)}px`);
    for (const row of document.querySelectorAll('[role=table] [role=row]')) {
      const tops = [...row.querySelectorAll('[role=cell], [role=columnheader]')].map(
        (cell) => cell.getBoundingClientRect().top,
      );
      if (new Set(tops).size !== 1) faults.push(`a grid row on ${new Set(tops).size} lines`);
    }
    if (isPhone) {
      if (size(screen) < 14) faults.push(`console text at ${size(screen)}px`);
      const cell = document.querySelector('[role=cell]');
      if (size(cell) < 18) faults.push(`grid numbers at ${size(cell)}px`);
    }
    return faults;
  }, isPhone);
}

test('legible from 320 px to a desktop, in landscape and at 200 % zoom', async (t) => {
  const cases = [
    ['320', SMALL_PHONE, true],
    ['360', PHONE, true],
    ['390', phone(390, 844), true],
    ['414', phone(414, 896), true],
    ['landscape', SIDEWAYS, false],
    ['desktop', LAPTOP, false],
    ['200 %', zoomed(200, 1280, 800), false],
  ];
  for (const [name, viewport, isPhone] of cases) {
    const page = await shared.open(t, { viewport });
    await waitForPrompt(page, START);
    await answer(page, '');
    let text = await waitForPrompt(page, FIRST);
    if (name === '320') await page.screenshot(path.join(shots, 'phone-question.png'));
    if (name === 'landscape') await page.screenshot(path.join(shots, 'landscape.png'));
    for (const line of ['1', '2']) {
      await answer(page, line);
      text = await waitForNextPrompt(page, LATER);
    }
    await answer(page, '3');
    await waitForNextPrompt(page, REVEALED);
    if (name === '320') await page.screenshot(path.join(shots, 'phone-reveal.png'));
    assert.deepEqual(await layoutFaults(page, isPhone), [], name);
  }
});

// Where the prompt line and the newest grid's first row are on screen.
function inView(page) {
  return page.evaluate(() => {
    const view = window.visualViewport;
    const grids = document.querySelectorAll('#output [role=table]');
    const rows = grids[grids.length - 1].querySelectorAll('[role=row]');
    const firstRow = rows[1].getBoundingClientRect();
    const line = document.getElementById('line').getBoundingClientRect();
    const visible = (rect) => rect.top >= -0.5 && rect.bottom <= view.height + 0.5;
    const span = line.bottom - firstRow.top;
    return { grid: visible(firstRow), line: visible(line), span, height: view.height };
  });
}

test('on short screens and zoomed in, the newest grid and the typing line show', async (t) => {
  const cases = [
    ['200 % on 1280x650', zoomed(200, 1280, 650)],
    ['landscape phone 740x320', phone(740, 320)],
    ['400 % on 1280x650', zoomed(400, 1280, 650)],
  ];
  for (const [name, viewport] of cases) {
    const page = await shared.open(t, { viewport });
    await waitForPrompt(page, START);
    await answer(page, '');
    let text = await waitForPrompt(page, FIRST);
    for (const line of ['1', '2', '']) {
      const seen = await inView(page);
      assert.ok(seen.line, `${name}: the typing line is in view`);
      if (seen.span <= seen.height) {
        assert.ok(seen.grid, `${name}: the grid's first row is in view`);
      }
      else assert.match(name, /400 %/, `${name}: only at 400 % may the grid not fit`);
      if (line === '') break;
      await answer(page, line);
      text = await waitForNextPrompt(page, LATER);
    }
    if (name.startsWith('400')) await page.screenshot(path.join(shots, 'zoom-400.png'));
  }
});

// A phone turned in the middle of a game, a window made smaller, a page
// zoomed: the grid asked about and its line are what stands in view again,
// not the grid answered before.
test('turned, resized or zoomed at a question, the grid asked and its line stand in view', async (t) => {
  const cases = [
    ['a phone turned sideways', phone(360, 740), phone(740, 360)],
    ['turned sideways, its browser\'s bars shown', phone(360, 740), phone(740, 290)],
    ['turned upright again', phone(740, 360), phone(360, 740)],
    ['a window made smaller', LAPTOP, { width: 900, height: 420 }],
    ['zoomed to 200 %', LAPTOP, zoomed(200, 1280, 800)],
  ];
  for (const [name, before, after] of cases) {
    const page = await shared.open(t, { viewport: before });
    const press = async (line) => {
      await waitForTaps(page);
      const key = `#keys button[data-line="${line}"]`;
      await (before.phone ? tapOn(page, key) : clickOn(page, key));
    };
    await waitForPrompt(page, START);
    await press('');
    await waitForPrompt(page, FIRST);
    await press('1');
    await waitForNextPrompt(page, LATER);
    if (name === 'a phone turned sideways') await page.screenshot(path.join(shots, 'turned-before.png'));
    const laidOut = page.evaluate(
      () => new Promise((resolve) => addEventListener('resize', () => requestAnimationFrame(() => requestAnimationFrame(resolve)), { once: true })),
    );
    const { phone: touch, ...size } = after;
    await page.chromium.setViewport({ ...size, ...(touch ? { deviceScaleFactor: 2, isMobile: true, hasTouch: true } : {}) });
    await laidOut;
    if (name === 'a phone turned sideways') await page.screenshot(path.join(shots, 'turned-after.png'));
    const seen = await page.evaluate(() => {
      const inside = (box) => box.top >= -0.5 && box.bottom <= innerHeight + 0.5;
      const rows = [...document.querySelectorAll('#output [data-current] [role=row]')].slice(1);
      return {
        rows: rows.filter((row) => inside(row.getBoundingClientRect())).length,
        line: inside(document.getElementById('line').getBoundingClientRect()),
      };
    });
    assert.deepEqual(seen, { rows: 9, line: true }, `${name}: the grid's 9 rows and the line`);
  }
});

test('text follows the reader\'s default font size and grows past 200 % zoom', async (t) => {
  const fontSizes = async (viewport, standard) => {
    const setup = async (raw) => {
      if (!standard) return;
      const session = await raw.createCDPSession();
      await session.send('Page.enable');
      await session.send('Page.setFontSizes', { fontSizes: { standard, fixed: 13 } });
    };
    const page = await shared.open(t, { viewport, setup });
    await waitForPrompt(page, START);
    return page.evaluate(() =>
      ['body', '#console', '#typed'].map((selector) =>
        parseFloat(getComputedStyle(document.querySelector(selector)).fontSize),
      ),
    );
  };
  const usual = await fontSizes(LAPTOP);
  const large = await fontSizes(LAPTOP, 32);
  large.forEach((size, at) => assert.equal(size, usual[at] * 2, `twice the default: ${large}`));
  const zoomedIn = await fontSizes(zoomed(400, 1280, 650));
  assert.deepEqual(zoomedIn, usual, 'as many CSS pixels at 400 % as at 100 %');
});

test('screenshots of the end of a run and of the dark theme', async (t) => {
  const page = await shared.open(t, {
    viewport: PHONE,
    setup: (raw) => raw.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]),
  });
  await waitForPrompt(page, START);
  await answer(page, '');
  await waitForPrompt(page, FIRST);
  await page.screenshot(path.join(shots, 'dark.png'));
  await answer(page, 'abc');
  await waitForStatus(page);
  await page.screenshot(path.join(shots, 'end.png'));
  const [page_, status] = await page.evaluate(() => [
    getComputedStyle(document.body).backgroundColor,
    document.getElementById('status').getBoundingClientRect().bottom <= window.innerHeight,
  ]);
  assert.equal(page_, 'rgb(22, 22, 21)', 'the dark theme');
  assert.ok(status, 'the status is in view at the end');
});

// Where the player's means of answering are on screen: the on-screen keys 1,
// 2 and 3, the line being typed after the question, and the page's line
// after it; null for what is not shown.
function answerMeans(page) {
  return page.evaluate(() => {
    const box = (element) => (element.getClientRects().length ? element.getBoundingClientRect().toJSON() : null);
    return {
      keys: [1, 2, 3].map((key) => box(document.querySelector(`#keys button[data-line="${key}"]`))),
      line: box(document.getElementById('typed')),
      hint: box(document.getElementById('prompt-hint')),
      width: window.visualViewport.width,
      height: window.visualViewport.height,
    };
  });
}

const inside = (rect, view) =>
  rect !== null &&
  rect.top >= -0.5 &&
  rect.left >= -0.5 &&
  rect.bottom <= view.height + 0.5 &&
  rect.right <= view.width + 0.5;

test('at every question the keys 1, 2, 3 are in view with it, and the first says a column answers a tap', async (t) => {
  const cases = [
    ['phone 320x640', SMALL_PHONE],
    ['phone 360x740', PHONE],
    ['landscape phone 740x360', SIDEWAYS],
    ['landscape phone 740x320', phone(740, 320)],
    ['projector 960x540', PROJECTOR],
    ['desktop', LAPTOP],
    ['200 % on 1280x650', zoomed(200, 1280, 650)],
  ];
  for (const [name, viewport] of cases) {
    const page = await shared.open(t, { viewport });
    await waitForPrompt(page, START);
    await answer(page, '');
    await waitForPrompt(page, FIRST);
    for (const question of [1, 2, 3]) {
      const seen = await answerMeans(page);
      const where = `${name}, question ${question}`;
      assert.ok(inside(seen.line, seen), `${where}: the question's line is in view`);
      seen.keys.forEach((key, at) => assert.ok(inside(key, seen), `${where}: key ${at + 1} is in view`));
      if (question === 1) assert.ok(inside(seen.hint, seen), `${where}: the line saying a column answers a tap`);
      else assert.equal(seen.hint, null, `${where}: a column's tap said once only`);
      // Answered where the key is on screen, as a finger or the mouse would.
      const key = seen.keys[question - 1];
      await waitForTaps(page);
      const [x, y] = [key.left + key.width / 2, key.top + key.height / 2];
      await (viewport.phone ? page.tap(x, y) : page.click(x, y));
      await waitForNextPrompt(page, question < 3 ? LATER : REVEALED);
    }
  }
});

// WCAG's contrast ratio of two colours as getComputedStyle gives them, opaque.
function contrast(one, other) {
  const luminance = (colour) => {
    const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((value) => {
      const channel = Number(value) / 255;
      return channel <= 0.04045 ? channel / 12.92 : ((channel + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(one), luminance(other)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

test('the grid asked about framed, the one before muted, headings legible from afar, in both themes', async (t) => {
  for (const scheme of ['light', 'dark']) {
    const page = await shared.open(t, {
      viewport: PROJECTOR,
      setup: (raw) => raw.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]),
    });
    await waitForPrompt(page, START);
    await answer(page, '');
    await waitForPrompt(page, FIRST);
    await answer(page, '2');
    await waitForNextPrompt(page, LATER);
    // The first grid's tint fades as it stops being asked about.
    await page.evaluate(() => Promise.all(document.getAnimations().map((animation) => animation.finished)));
    const look = await page.evaluate(() => {
      const style = (node) => getComputedStyle(node);
      const [before, asked] = document.querySelectorAll('#output [role=table]');
      const frame = (grid) => {
        const { outlineStyle, outlineWidth, outlineColor } = style(grid);
        return [outlineStyle, parseFloat(outlineWidth), outlineColor];
      };
      const number = (grid) => style(grid.querySelector('[role=cell]')).color;
      const head = style(asked.querySelector('[role=columnheader]'));
      const box = asked.getBoundingClientRect();
      const back = style(document.getElementById('console')).backgroundColor;
      const headBack = head.backgroundColor === 'rgba(0, 0, 0, 0)' ? back : head.backgroundColor;
      return {
        back,
        body: parseFloat(style(document.body).fontSize),
        frames: [frame(before), frame(asked)],
        numbers: [number(before), number(asked)],
        head: { size: parseFloat(head.fontSize), colour: head.color, back: headBack },
        inView: box.top >= 0 && box.bottom <= innerHeight,
      };
    });
    const [[beforeStyle], [style, width, colour]] = look.frames;
    assert.equal(beforeStyle, 'none', `${scheme}: no frame on the grid before`);
    assert.ok(style === 'solid' && width >= 2, `${scheme}: the grid asked about framed, ${width}px`);
    assert.ok(contrast(colour, look.back) >= 3, `${scheme}: its frame at ${contrast(colour, look.back).toFixed(1)}:1`);
    assert.notEqual(look.numbers[0], look.numbers[1], `${scheme}: the grid before is muted`);
    assert.ok(contrast(look.numbers[0], look.back) >= 4.5, `${scheme}: and still legible`);
    assert.ok(look.head.size >= look.body, `${scheme}: headings at ${look.head.size}px, the body at ${look.body}`);
    const headContrast = contrast(look.head.colour, look.head.back);
    assert.ok(headContrast >= 4.5, `${scheme}: headings at ${headContrast.toFixed(1)}:1`);
    assert.ok(look.inView, `${scheme}: the grid asked about is in view`);
  }
});

// The number revealed as it stands on screen: its size and weight beside the
// console's text, its frame, the line typed after it and the page's hint.
function revealLook(page) {
  return page.evaluate(() => {
    const number = document.querySelector('#output .revealed');
    const style = getComputedStyle(number);
    const box = number.getBoundingClientRect();
    const typed = document.getElementById('typed');
    const range = document.createRange();
    range.selectNodeContents(number.previousSibling);
    const before = [...range.getClientRects()].at(-1);
    const view = window.visualViewport;
    return {
      text: number.textContent,
      size: parseFloat(style.fontSize),
      textSize: parseFloat(getComputedStyle(document.getElementById('output')).fontSize),
      largest: Math.max(...[...document.querySelectorAll('body *')].map((node) => parseFloat(getComputedStyle(node).fontSize))),
      bold: Number(style.fontWeight) >= 700,
      frame: parseFloat(style.borderTopWidth),
      gapBefore: box.left - before.right,
      gapAfter: typed.getBoundingClientRect().left - box.right,
      inView: box.top >= 0 && box.bottom <= view.height && box.right <= view.width,
      hint: document.getElementById('prompt-hint').textContent,
    };
  });
}

test('the number revealed stands out on a phone, a laptop and a projector, and what follows is apart', async (t) => {
  for (const [name, viewport] of [
    ['phone', PHONE],
    ['laptop', LAPTOP],
    ['projector', PROJECTOR],
  ]) {
    for (const scheme of ['light', 'dark']) {
      const where = `${name}, ${scheme}`;
      const page = await shared.open(t, {
        viewport,
        setup: (raw) => raw.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]),
      });
      const { chosen } = await typeToReveal(page);
      const look = await revealLook(page);
      assert.equal(look.text, String(chosen), `${where}: the number set apart is the one revealed`);
      assert.ok(look.size >= 2 * look.textSize && look.size === look.largest, `${where}: ${look.size}px, the largest`);
      assert.ok(look.bold && look.frame >= 2, `${where}: bold and framed`);
      assert.ok(look.gapBefore > 0 && look.gapAfter >= 8, `${where}: ${look.gapBefore}px, ${look.gapAfter}px apart`);
      assert.ok(look.inView, `${where}: in view`);
      assert.equal(look.hint, viewport.phone ? REVEAL_TAP_HINT : REVEAL_KEY_HINT, `${where}: Enter invited`);
      await page.screenshot(path.join(shots, `reveal-${name}-${scheme}.png`));
      // Typed after the number, a line is echoed outside its frame; the
      // console's text, as copied, is the program's and the echo as ever.
      await typeLine(page, '12');
      await waitForPrompt(page, CLOSING);
      const apart = await page.evaluate(() => {
        const number = document.querySelector('#output .revealed');
        return number.nextSibling.getBoundingClientRect().left - number.getBoundingClientRect().right;
      });
      assert.ok(apart >= 8, `${where}: the echo of 12 stands ${apart}px after the number's frame`);
      assert.ok((await screenText(page)).includes(`${REVEAL}${chosen}12\n`), `${where}: the text unchanged`);
      await page.press('Enter');
      assert.equal(await waitForExit(page), 0);
    }
  }
});
