// The page played by ear with a real screen reader, Orca, in Firefox ESR and
// in Chromium (tests/reader/session.js): the player picks a number from the
// first grid that Orca reads, answers each question from what Orca says and
// nothing else, and must hear their number revealed. Everything the page says
// is heard once, whole and in order; Orca's own words (keys echoed, modes,
// the button that gets the focus) come between. Then "Comment je l'ai
// trouvé" by keyboard: its cue, Suivant saying each step, a choice of "Et
// si…" saying where the number would land, and an arrival chosen in its
// list saying the placements that lead there. And a page whose program
// cannot load: its notice heard. Each test's transcript is written to
// build-web/reader-ENGINE-TEST.txt, Orca's debug log beside it.
//
// Run by make test-reader: node --test tests/reader/reader.test.js
// COLUMN_TRICK_ENGINES=firefox (or chromium) runs one of them.
'use strict';
const { random } = require('../harness/random.js');

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { pathToFileURL } = require('node:url');
const Output = require('../../web/page/game/program_output.js');
const { ANSWER_HINT, escapeRegExp: escape } = require('../harness/game.js');
const { utterance } = require('../../web/page/speech/spoken.js');
const { ERROR_CUE, columnName } = require('../../web/page/words.js');
const { GAME_OVER, REVEAL_KEY_HINT, STOPPED_ON_ERROR } = require('../../web/page/run/words.js');
const {
  ARRIVAL_WORDS,
  CARDS_WORDS,
  EXPLANATION_ARRIVED,
  EXPLANATION_TITLE,
  NEXT,
  SHOW_ALL,
  arrivalSentence,
  stepHeading,
  stepSaid,
  stepWords,
  whatIfSentence,
  whatIfWords,
} = require('../../web/page/explain/words.js');
const { DEAL_FAULTS } = require('../../web/page/deal/words.js');
const { pickEngines, site } = require('../harness/facts.js');
const { CANNOT_START, CONSOLE_LABEL } = require('../harness/page_words.js');
const { STEPS, stepNumber } = require('../harness/steps.js');
const { startReaderFor } = require('./session.js');


const page = pathToFileURL(path.join(site, 'index.html')).href;
const engines = pickEngines(['firefox', 'chromium']);

// The program's lines as the page says them: without the " :" of a prompt.
const START = utterance(Output.START);
const NINE = '((?:\\d\\d, ){8}\\d\\d)';
const QUESTION = `(${[Output.FIRST, Output.LATER].map((line) => escape(utterance(line))).join('|')})`;
const GRID = new RegExp([1, 2, 3].map((column) => `${columnName(column)} : ${NINE}\\. `).join('') + QUESTION);
const REPROMPT = utterance(Output.REPROMPT);
const REVEAL = new RegExp(escape(Output.REVEAL) + '(\\d+)');
const EXPLAINED = EXPLANATION_ARRIVED;
const CLOSING = utterance(Output.CLOSING);
const ENDED = GAME_OVER;
const REPORT = `${ERROR_CUE} ` + Output.errorReport(Output.INCORRECT_NUMBER).replace(/\s+/g, ' ').trim();
const FAILED = `${STOPPED_ON_ERROR} ${ANSWER_HINT}`;

// A grid as Orca read it: its three columns of numbers, and the words said.
function heardGrid(text) {
  const match = GRID.exec(text);
  const columns = match.slice(1, 4).map((column) => column.split(', ').map(Number));
  const all = columns.flat().sort((a, b) => a - b);
  assert.deepEqual(all, Array.from({ length: 27 }, (_, at) => at + 1), `a whole grid in: ${text}`);
  return { columns, said: match[0] };
}

const count = (text, part) => text.split(part).length - 1;

// The page's words, each whole in one utterance, in this order, as often as
// given (once unless said); and no grid number or column heard on its own.
function assertHeard(utterances, expected) {
  const heard = utterances.join('\n');
  let after = -1;
  for (const [words, times = 1] of expected) {
    assert.equal(count(heard, words), times, `heard ${times} time(s): ${words}\n--- heard:\n${heard}`);
    const at = heard.indexOf(words);
    assert.ok(at > after, `heard in order: ${words}\n--- heard:\n${heard}`);
    after = at;
  }
  const grids = expected.filter(([words]) => words.startsWith(`${columnName(1)} :`));
  const columnsHeard = grids.reduce((sum, [, times = 1]) => sum + 3 * times, 0);
  assert.equal(count(heard, 'Colonne'), columnsHeard, 'a column named only in its grid');
  assert.deepEqual(utterances.filter((text) => /^\s*\d\d\s*$/.test(text)), [], 'no number on its own');
  assert.equal(count(heard, CONSOLE_LABEL), 0, 'the console itself is not read');
}

// Starts Orca and the engine on the page (or at url) for one test, until
// the start prompt is heard (or first), and stops them all after it, the
// transcript and Orca's debug log kept in build-web.
async function openReader(t, engine, name, { url = page, first = START } = {}) {
  const reader = await startReaderFor(t, engine, url, name);
  const hear = (predicate, what, from = reader.mark()) =>
    reader.waitForSpeech(
      typeof predicate === 'string' ? (text) => text.includes(predicate) : (text) => predicate.test(text),
      { from, what },
    );
  // Types a line and Enter; returns where the speech after it starts.
  const answer = async (line) => {
    const from = reader.mark();
    if (line) await reader.type(line);
    await reader.key('Return');
    return from;
  };
  await hear(first, 'the page’s first words', 0);
  return { reader, hear, answer };
}

for (const engine of engines) {
  test(`${engine}: a whole game by ear, with F2 after a re-prompt and after a grid`, async (t) => {
    const { reader, hear, answer } = await openReader(t, engine, 'game');
    let grid = heardGrid((await hear(GRID, 'the first grid', await answer(''))).text);
    const first = grid.said;
    const chosen = grid.columns[Math.floor(random() * 3)][Math.floor(random() * 9)];
    const columnOf = (grid) => grid.columns.findIndex((column) => column.includes(chosen)) + 1;

    await hear(`${REPROMPT}. ${ANSWER_HINT}`, 'the re-prompt and what an answer is', await answer('4'));
    // F2 after a re-prompt: the grid, its question, then the re-prompt.
    const repeated = reader.mark();
    await reader.key('F2');
    await hear(`${first} ${REPROMPT}`, 'the grid, its question and the re-prompt again', repeated);
    grid = heardGrid((await hear(GRID, 'the second grid', await answer(String(columnOf(grid))))).text);
    const second = grid.said;
    const again = reader.mark();
    await reader.key('F2');
    assert.equal(heardGrid((await hear(GRID, 'the grid again', again)).text).said, second);
    grid = heardGrid((await hear(GRID, 'the third grid', await answer(String(columnOf(grid))))).text);
    const third = grid.said;
    const reveal = await hear(REVEAL, 'the reveal', await answer(String(columnOf(grid))));
    assert.equal(Number(REVEAL.exec(reveal.text)[1]), chosen, 'my number is revealed');
    await hear(EXPLAINED, 'the news of the explanation', reveal.index);
    await hear(CLOSING, 'the closing line', await answer(''));
    await hear(ENDED, 'the end of the run', await answer(''));
    assertHeard(reader.speech.texts(), [
      [START],
      [first, 2],
      [REPROMPT, 2],
      [ANSWER_HINT],
      [second, 2],
      [third],
      [utterance(Output.REVEAL + chosen)],
      [EXPLAINED],
      [REVEAL_KEY_HINT],
      [CLOSING],
      [ENDED],
    ]);
  });

  test(`${engine}: a non-number, its report, then the end of the run`, async (t) => {
    const { reader, hear, answer } = await openReader(t, engine, 'error');
    const grid = heardGrid((await hear(GRID, 'the first grid', await answer(''))).text);
    await hear(FAILED, 'the end of the run', await answer('abc'));
    assertHeard(reader.speech.texts(), [[START], [grid.said], [REPORT], [FAILED]]);
  });

  test(`${engine}: "Comment je l'ai trouvé" by keyboard: Suivant, a choice of "Et si…", an arrival chosen`, async (t) => {
    const { reader, hear, answer } = await openReader(t, engine, 'explanation');
    await hear(GRID, 'the first grid', await answer(''));
    await hear(GRID, 'the second grid', await answer('2'));
    await hear(GRID, 'the third grid', await answer('2'));
    await hear(EXPLAINED, 'the news of the explanation', await answer('2'));

    // Tab from the console on to what Orca names so, however many stops
    // come before it (the on-screen keys).
    const tabTo = async (words) => {
      for (let tabs = 0; tabs < 10; tabs++) {
        const from = reader.mark();
        await reader.key('Tab');
        // A stop: what Orca says of the control that gets the focus.
        const stop = (text) => text.includes(words) || /push button|link|radio button|combo box/.test(text);
        const { text } = await hear({ test: stop }, `a stop for ${words}`, from);
        if (text.includes(words)) return;
      }
      assert.fail(`no ${words} within 10 tabs`);
    };
    await tabTo(`${EXPLANATION_TITLE} link`);
    await hear(`${EXPLANATION_TITLE} region`, 'the section, taken there', await answer(''));
    await tabTo(`${NEXT} push button`);
    // Each step on Suivant, as the page lists them: its heading and the
    // start of its words, the column named 2 at each answer. Every step
    // after the first is heard, so a step added to the list without its
    // words here fails this walk rather than ending it early.
    const words = {
      'first-gather': stepWords.firstGather(2),
      'second-grid': stepWords.secondGrid(2),
      'second-gather': stepWords.secondGather(2),
      'third-grid': stepWords.thirdGrid(2, 0),
      'your-number': stepWords.yourNumber,
      'three-questions': stepWords.threeQuestions,
      'why-row-5': stepWords.whyRow5(0, 5),
      'base-3': stepWords.base3,
      'what-if': whatIfWords(0),
      cards: CARDS_WORDS,
      arrival: ARRIVAL_WORDS,
    };
    const walked = STEPS.slice(1).map(({ id }) => id);
    assert.deepEqual(Object.keys(words).sort(), [...walked].sort(), 'the words of each step after the first');
    const stepStart = (step) => {
      const { id, title } = STEPS[step - 1];
      const heading = stepHeading(step, STEPS.length, title);
      return stepSaid(heading, words[id]).slice(0, heading.length + 30);
    };
    const WHAT_IF = stepNumber('what-if');
    for (let step = 2; step <= WHAT_IF; step++) await hear(stepStart(step), `step ${step}`, await answer(''));

    // A sentence of the page with its numbers (which this test does not
    // follow) as any number.
    const anyNumber = (sentence) => new RegExp(escape(sentence).replace(/@/g, '\\d+'));

    // On the first gather's choice, Orca's focus mode, then the arrow.
    await tabTo(SHOW_ALL);
    await tabTo('radio button');
    let from = reader.mark();
    await reader.key('Insert+a');
    await hear('Focus mode', 'focus mode', from);
    from = reader.mark();
    await reader.key('Down');
    const bottomThenMiddle = whatIfSentence({ places: [2, 1], number: '@', row: 6, readRow: 5, named: '@' });
    await hear(anyNumber(bottomThenMiddle), 'the replay with the named column at the bottom first', from);

    // Back to Suivant, on to the arrival, and the list of arrivals: the
    // 6th row, one down from the program's 5th.
    for (const button of [SHOW_ALL, NEXT]) {
      from = reader.mark();
      await reader.key('Shift+Tab');
      await hear(`${button} `, button, from);
    }
    for (let step = WHAT_IF + 1; step <= STEPS.length; step++) {
      await hear(stepStart(step), `step ${step}`, await answer(''));
    }
    await tabTo(SHOW_ALL);
    await tabTo('combo box');
    from = reader.mark();
    await reader.key('Down');
    const sixthRow = arrivalSentence({ row: 6 }, [2, 1], { number: '@', landed: 6 });
    await hear(anyNumber(sixthRow), 'the arrival chosen: the 6th row', from);
  });

  // A shared deal's link cut short: its words, then the start's. The line
  // to type on has the focus, and nothing above the console is read.
  test(`${engine}: a deal's link with no code says so before the start`, async (t) => {
    const { reader } = await openReader(t, engine, 'bad-deal', { url: `${page}#donne=` });
    const heard = reader.speech.texts().map((text) => text.replace(/\s+/g, ' '));
    const fault = DEAL_FAULTS.empty.replace(/\s+/g, ' ');
    const all = heard.join('\n');
    assert.ok(heard.some((text) => text.includes(fault)), `heard whole: ${fault}\n--- heard:\n${all}`);
    assert.equal(count(all, fault), 1, `heard once\n--- heard:\n${all}`);
    assert.ok(all.indexOf(fault) < all.indexOf(START), `heard before the start\n--- heard:\n${all}`);
    assertHeard(reader.speech.texts(), [[START]]);
  });

  // The notice's words as index.html holds them, shown without the script.
  test(`${engine}: a page whose program is missing says that the trick cannot start`, async (t) => {
    const notice = CANNOT_START;
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-reader-site-'));
    t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
    fs.cpSync(site, folder, { recursive: true });
    for (const name of fs.readdirSync(folder).filter((name) => /^column-trick\.\w+\.js$/.test(name))) {
      fs.rmSync(path.join(folder, name));
    }
    const url = pathToFileURL(path.join(folder, 'index.html')).href;
    const { reader } = await openReader(t, engine, 'cannot-start', { url, first: notice });
    assertHeard(reader.speech.texts(), [[notice]]);
  });
}
