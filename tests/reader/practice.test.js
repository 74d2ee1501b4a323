// « À vous » played by ear with Orca, in Firefox ESR and in Chromium
// (session.js): the learner opens it from the line under the console, hears
// the spectator's column and its numbers, takes the columns with their
// buttons, hears each one taken, the deal and the next answer, then types
// the number that the three columns heard leave, and hears the verdict.
// Each engine's transcript is written to build-web/reader-ENGINE-practice.txt,
// Orca's debug log beside it.
//
// Run by make test-reader: node --test tests/reader/practice.test.js
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { test } = require('node:test');
const { pathToFileURL } = require('node:url');
const Output = require('../../web/page/game/program_output.js');
const { utterance } = require('../../web/page/speech/spoken.js');
const {
  ANSWER_LABEL,
  DEALT,
  NEW_ROUND,
  OFFER,
  OPENED,
  pile,
  took,
  verdict,
} = require('../../web/page/practice/words.js');
const { startReaderFor } = require('./session.js');

const { pickEngines, site } = require('../harness/facts.js');

const page = pathToFileURL(path.join(site, 'index.html')).href;
const engines = pickEngines(['firefox', 'chromium']);

const plain = (text) => text.replace(/\s+/g, ' ').trim();
// The spectator's answer as said: its column and the column's numbers.
const ANSWERED = /Mon nombre est dans la colonne (\d)\. Colonne \d, de haut en bas : ([\d, ]+)\./;

for (const engine of engines) {
  test(`${engine}: « À vous » by ear: the spectator's answers, each column taken, the deal, the verdict`, async (t) => {
    const reader = await startReaderFor(t, engine, page, 'practice');
    const hear = (predicate, what, from = reader.mark()) =>
      reader.waitForSpeech(
        (text) => (typeof predicate === 'string' ? plain(text).includes(plain(predicate)) : predicate.test(plain(text))),
        { from, what },
      );
    const key = async (name, predicate, what) => {
      const from = reader.mark();
      await reader.key(name);
      return hear(predicate, what, from);
    };
    // Tab on to what Orca names so, 12 stops at most.
    const tabTo = async (words) => {
      for (let tabs = 0; tabs < 12; tabs++) {
        const { text } = await key('Tab', /button|link|entry|radio/, `a stop for ${words}`);
        if (plain(text).includes(plain(words))) return;
      }
      assert.fail(`no ${words} within 12 tabs`);
    };

    await hear(utterance(Output.START), 'the page’s first words', 0);
    await tabTo(OFFER);
    await key('Return', OPENED, 'the section opened');
    await tabTo(NEW_ROUND);
    let answered = ANSWERED.exec(plain((await key('Return', ANSWERED, 'the first answer')).text));
    const heard = [];
    let firstTaken = null;
    let focused = 0;
    for (let gather = 0; gather < 2; gather++) {
      const column = Number(answered[1]);
      heard.push(answered[2].split(', ').map(Number));
      const others = [1, 2, 3].filter((other) => other !== column);
      for (const [place, take] of [others[0], column, others[1]].entries()) {
        // The pile's button, by Tab or Shift+Tab from the one focused.
        if (focused === 0) await tabTo(pile(1)).then(() => (focused = 1));
        while (focused !== take) {
          const forward = take > focused;
          focused += forward ? 1 : -1;
          await key(forward ? 'Tab' : 'shift+Tab', pile(focused), pile(focused));
        }
        const done = place === 2 ? ANSWERED : took(take, place);
        firstTaken ??= took(take, place);
        const { text } = await key('Return', done, place === 2 ? 'the deal and the next answer' : `column ${take} taken`);
        if (place === 2) answered = ANSWERED.exec(plain(text));
      }
    }
    heard.push(answered[2].split(', ').map(Number));
    const [secret, ...more] = heard.reduce((kept, column) => kept.filter((number) => column.includes(number)));
    assert.deepEqual(more, [], 'one number left by the three columns heard');
    await tabTo(plain(ANSWER_LABEL).replace(/ :$/, ''));
    const from = reader.mark();
    await reader.type(String(secret));
    await reader.key('Return');
    await hear(verdict({ found: true, secret }), 'the verdict', from);

    const all = plain(reader.speech.texts().join('\n'));
    // The first pile taken is whichever the spectator's column left first:
    // column 1, or column 2 when the answer was 1.
    for (const words of [firstTaken, DEALT]) assert.ok(all.includes(plain(words)), words);
  });
}
