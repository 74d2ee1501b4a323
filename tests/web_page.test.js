// The built page in headless Chromium, played as a person would: by keyboard,
// by paste, by taps on the on-screen keys of a phone, from a static server on
// 127.0.0.1 and from file://. No page may log an error or ask for anything
// outside its folder.
//
// Run by make test-web: node --test tests/web_page.test.js
// Screenshots at the reveal go to build-web/screenshot-desktop.png and
// build-web/screenshot-phone.png.
'use strict';

const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const { createRequire } = require('node:module');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { pathToFileURL } = require('node:url');

const root = path.join(__dirname, '..');
const puppeteer = createRequire(path.join(root, 'web/package.json'))('puppeteer-core');
const site = process.env.COLUMN_TRICK_SITE || path.join(root, 'build-web/site');
const shots = path.dirname(site);

const START = 'Si vous ete pret appuyiez sur ENTER pour commencer.';
const FIRST = 'Dans quelle colonne se trouve votre numero ?  :  ';
const LATER = 'Dans quelle colonne ce trouve votre numero ?  :  ';
const REPROMPT = 'Entrer un choix correct  :  ';
const REVEAL = /Le numero que vous avez choisie est le : (\d+)$/;
const CLOSING = 'Merci de votre test. Appuyiez sur entrer pour quitter le programme.';
const BANNER = ' '.repeat(17) + '/'.repeat(43);
const ROW = / {32}\|(\d\d)\|  \|(\d\d)\|  \|(\d\d)\|$/gm;

let server;
let base;
let browser;
let profile;

before(async () => {
  server = spawn(process.execPath, [path.join(__dirname, 'static_server.js'), site], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const port = await new Promise((resolve, reject) => {
    server.stdout.once('data', (data) => resolve(String(data).trim()));
    server.once('exit', () => reject(new Error('the static server did not start')));
  });
  base = `http://127.0.0.1:${port}/`;
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-chromium-'));
  browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-quic',
    ],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) process.kill(server.pid);
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
});

// A page that records every console message, page error and request, and
// checks at the end that there was no error and no request outside site.
async function openPage(t, url, viewport = { width: 1000, height: 900 }, prepare = null) {
  const page = await browser.newPage();
  if (prepare) await page.evaluateOnNewDocument(prepare);
  const problems = [];
  page.on('console', (message) => {
    if (['error', 'warn', 'assert'].includes(message.type())) {
      problems.push(`console: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`failed: ${request.url()}`));
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`${response.status()}: ${response.url()}`);
  });
  const folder = url.slice(0, url.lastIndexOf('/') + 1);
  page.on('request', (request) => {
    const asked = request.url();
    if (!asked.startsWith(folder) && !asked.startsWith('data:')) problems.push(`request: ${asked}`);
  });
  t.after(async () => {
    await page.close();
    assert.deepEqual(problems, [], 'the page logged an error or left its folder');
  });
  await page.setViewport(viewport);
  await page.goto(url);
  return page;
}

const screenText = (page) => page.$eval('#output', (output) => output.textContent);
// The console's text of one kind: the program's output, the echo of what was
// typed, or standard error.
const textOf = (page, kind) =>
  page.$eval(
    '#output',
    (output, kind) =>
      [...output.childNodes]
        .filter((node) => (node.nodeType === Node.TEXT_NODE ? 'stdout' : node.className) === kind)
        .map((node) => node.textContent),
    kind,
  );

// Waits until the console's text, grown past since characters, ends with
// what is given (a string or a regular expression), that is until the program
// waits after writing it.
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

function lastGrid(text) {
  const rows = [...text.matchAll(ROW)].map((match) => match.slice(1).map(Number));
  assert.ok(rows.length >= 9 && rows.length % 9 === 0, `${rows.length} grid rows on screen`);
  const grid = rows.slice(-9);
  assert.deepEqual(grid.flat().sort((a, b) => a - b), Array.from({ length: 27 }, (_, i) => i + 1));
  return grid;
}

const columnOf = (grid, number) => grid.find((row) => row.includes(number)).indexOf(number) + 1;

// Plays the trick from the start prompt to the reveal, answering truthfully
// for a number picked on the first grid; answer(column) gives each answer.
async function playToReveal(page, pressEnter, answer) {
  await waitForEnd(page, START);
  await pressEnter();
  let text = await waitForEnd(page, FIRST);
  const grid = lastGrid(text);
  const chosen = grid[Math.floor(Math.random() * 9)][Math.floor(Math.random() * 3)];
  let column = columnOf(grid, chosen);
  await answer(column);
  for (let question = 2; question <= 3; question++) {
    // A tap's click may come after the tap returns: wait past the last prompt.
    text = await waitForEnd(page, LATER, text.length);
    assert.ok(text.includes(`  :  ${column}\n`), 'the answer is echoed on its prompt line');
    column = columnOf(lastGrid(text), chosen);
    await answer(column);
  }
  text = await waitForEnd(page, REVEAL, text.length);
  assert.equal(Number(text.match(REVEAL)[1]), chosen, 'the revealed number is the one chosen');
  return { text, chosen };
}

test('plays the whole trick by keyboard, with a re-prompt and Backspace', async (t) => {
  const page = await openPage(t, base + 'index.html');
  assert.equal(await page.title(), 'Le tour des 27 nombres');
  assert.equal(await page.$eval('html', (html) => html.lang), 'fr');
  await waitForEnd(page, START);
  const focused = await page.evaluate(() => document.activeElement.id);
  assert.equal(focused, 'typed', 'typing goes to the console');

  let reprompted = false;
  await playToReveal(
    page,
    () => page.keyboard.press('Enter'),
    async (column) => {
      if (!reprompted) {
        reprompted = true;
        await page.keyboard.type('4');
        await page.keyboard.press('Enter');
        await waitForEnd(page, REPROMPT);
      }
      await page.keyboard.type(`x${column}`);
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('Backspace');
      await page.keyboard.press('Enter');
    },
  );
  await page.screenshot({ path: path.join(shots, 'screenshot-desktop.png') });

  await page.keyboard.press('Enter');
  await waitForEnd(page, CLOSING);
  await page.keyboard.press('Enter');
  assert.match(await waitForStatus(page), /terminé.*code de sortie 0/);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Rejouer');
  assert.equal(await page.$eval('#output', (output) => output.querySelector('.stderr')), null);
});

// Plays to the reveal as a person at a keyboard: each answer typed, then Enter.
function typeToReveal(page) {
  return playToReveal(
    page,
    () => page.keyboard.press('Enter'),
    async (column) => {
      await page.keyboard.type(String(column));
      await page.keyboard.press('Enter');
    },
  );
}

// A fresh page, started with Enter, waiting for the first answer.
async function openAtFirstQuestion(t) {
  const page = await openPage(t, base + 'index.html');
  await waitForEnd(page, START);
  await page.keyboard.press('Enter');
  await waitForEnd(page, FIRST);
  return page;
}

test('an answer that is not a number shows the report apart, and status 1', async (t) => {
  const page = await openAtFirstQuestion(t);
  await page.keyboard.type('abc');
  await page.keyboard.press('Enter');
  assert.match(await waitForStatus(page), /erreur.*code de sortie 1/);

  const report = await page.$eval('#output .stderr', (block) => ({
    text: block.textContent,
    role: block.getAttribute('role'),
    color: getComputedStyle(block).color,
    outputColor: getComputedStyle(document.getElementById('output')).color,
  }));
  assert.equal(
    report.text,
    'Sortie d’erreur :\nException EInOutError dans le module column-trick dans 00401201.\n' +
      'Saisie numérique incorrecte.\n\n',
  );
  assert.equal(report.role, 'alert');
  assert.notEqual(report.color, report.outputColor);
  const program = (await textOf(page, 'stdout')).join('');
  assert.ok(program.endsWith(FIRST), 'nothing more on standard output');
  assert.deepEqual(await textOf(page, 'echo'), ['\n', 'abc\n']);
});

test('a program that aborts still ends the run on the page', async (t) => {
  // The module as if its program hit abort() once started.
  const aborting = () =>
    Object.defineProperty(window, 'createColumnTrick', {
      configurable: true,
      set() {},
      get: () => (settings) => {
        setTimeout(() => settings.onAbort('abort()'), 0);
        return new Promise(() => {});
      },
    });
  const page = await openPage(t, base + 'index.html', undefined, aborting);
  assert.match(await waitForStatus(page), /code de sortie 1/);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Rejouer');
});

test('Ctrl+D at a question ends the input', async (t) => {
  const page = await openAtFirstQuestion(t);
  await page.keyboard.down('Control');
  await page.keyboard.press('d');
  await page.keyboard.up('Control');
  assert.match(await waitForStatus(page), /code de sortie 1/);
  assert.match(await screenText(page), /dans 00401201\.\nFin de saisie inattendue\.\n\n$/);
});

test('Ctrl+Z sends 0x1A, which ends the input, and the browser does not undo', async (t) => {
  const page = await openPage(t, base + 'index.html');
  await page.evaluate(() => {
    window.undone = 0;
    document.getElementById('typed').addEventListener('beforeinput', (event) => {
      if (event.inputType === 'historyUndo') window.undone++;
    });
  });
  await typeToReveal(page);
  // Typed and then Ctrl+Z and Enter at the Enter after the reveal: the end of
  // the input there is a normal end, through the closing wait.
  await page.keyboard.type('ab');
  await page.keyboard.down('Control');
  await page.keyboard.press('z');
  await page.keyboard.up('Control');
  await page.keyboard.press('Enter');
  assert.match(await waitForStatus(page), /code de sortie 0/);
  assert.ok((await screenText(page)).endsWith('ab^Z\n\n\n' + CLOSING));
  assert.equal(await page.evaluate(() => window.undone), 0);
});

test('a pasted text of several lines sends those lines', async (t) => {
  const page = await openPage(t, base + 'index.html');
  await waitForEnd(page, START);
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/plain', '\n2\n2\n2\n\n');
    const typed = document.getElementById('typed');
    typed.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, cancelable: true }));
  });
  await waitForEnd(page, CLOSING);
  // Echoed at once, as a terminal echoes what is typed ahead.
  assert.deepEqual(await textOf(page, 'echo'), ['\n', '2\n', '2\n', '2\n', '\n']);
  const program = (await textOf(page, 'stdout')).join('');
  assert.equal(program.split(/[?]  :  /).length, 4, 'three questions, no re-prompt');
  const revealed = Number(program.match(/est le : (\d+)\n/)[1]);
  assert.equal(revealed, lastGrid(program)[4][1], 'the middle of column 2 of the third grid');
});

test('on a phone: the keys play, nothing scrolls sideways, Rejouer deals anew', async (t) => {
  const page = await openPage(t, base + 'index.html', {
    width: 360,
    height: 740,
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  });
  await waitForEnd(page, START);
  const sizes = await page.$$eval('#keys button', (keys) =>
    keys.map((key) => ({ label: key.textContent, ...key.getBoundingClientRect().toJSON() })),
  );
  assert.deepEqual(sizes.map((key) => key.label), ['1', '2', '3', 'Entrée']);
  for (const key of sizes) {
    assert.ok(key.width >= 44 && key.height >= 44, `${key.label} is ${key.width}x${key.height}`);
  }

  const tap = (line) => page.tap(`#keys button[data-line="${line}"]`);
  const { text } = await playToReveal(page, () => tap(''), (column) => tap(String(column)));
  const firstGrid = lastGrid(text.slice(0, text.indexOf(FIRST) + FIRST.length));

  // The banner and the grid rows each on one line, the banner whole in view.
  const layout = await page.evaluate(() => {
    const console_ = document.getElementById('console');
    const output = document.getElementById('output');
    const range = document.createRange();
    range.selectNodeContents(output.querySelector('[data-kind=banner] [aria-hidden]'));
    const row = output.querySelector('[role=table] [role=row] + [role=row]');
    const cells = [...row.querySelectorAll('[role=cell]')];
    const tops = cells.map((cell) => cell.getBoundingClientRect().top);
    return {
      pageOverflow: document.documentElement.scrollWidth - window.innerWidth,
      consoleWidth: console_.clientWidth,
      lines: [
        {
          line: 'banner',
          boxes: range.getClientRects().length,
          width: range.getBoundingClientRect().width,
        },
        { line: 'grid row', boxes: new Set(tops).size },
      ],
    };
  });
  assert.ok(layout.pageOverflow <= 0, `the page scrolls sideways by ${layout.pageOverflow}px`);
  for (const line of layout.lines) assert.equal(line.boxes, 1, `wrapped: ${line.line}`);
  assert.ok(layout.lines[0].width <= layout.consoleWidth, 'the banner fits the console');
  await page.screenshot({ path: path.join(shots, 'screenshot-phone.png') });

  await tap('');
  await waitForEnd(page, CLOSING);
  await tap('');
  assert.match(await waitForStatus(page), /code de sortie 0/);
  await page.tap('#replay');
  const again = await waitForEnd(page, START);
  assert.ok(again.startsWith('\n' + BANNER), 'a fresh run');
  assert.equal(again.split(START).length, 2, 'on a cleared console');
  assert.equal(await page.$eval('#status', (status) => status.textContent), '');
  await tap('');
  const newDeal = lastGrid(await waitForEnd(page, FIRST));
  assert.notDeepEqual(newDeal, firstGrid, 'a new deal');
});

test('the on-screen keys work from the keyboard too', async (t) => {
  const page = await openPage(t, base + 'index.html');
  await waitForEnd(page, START);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Entrée');
  await page.keyboard.press('Enter');
  await waitForEnd(page, FIRST);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  await page.keyboard.press('Space');
  assert.ok((await waitForEnd(page, LATER)).includes(FIRST + '3\n'));
});

test('plays from file:// too', async (t) => {
  const page = await openPage(t, pathToFileURL(path.join(site, 'index.html')).href);
  await typeToReveal(page);
});
