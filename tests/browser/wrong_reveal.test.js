// A number revealed that is not the player's, met on a phone: beside the
// cue to the explanation, the way in for a wrong reveal, on screen at the
// reveal; tapped, the explanation opens on the step that finds the wrong
// answer, and no step calls the number revealed the player's; the number
// tapped in the first grid, every wrong answer named, and from then on the
// steps follow it as theirs.
//
// Run by make test-web: node --test tests/browser/wrong_reveal.test.js
// Screenshots go to build-web/wrong-reveal-*.png.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { test } = require('node:test');
const { tapOn, useBrowser } = require('../harness/driver.js');
const { PHONE, site } = require('../harness/facts.js');
const { STEPS, stepNumber } = require('../harness/steps.js');
const { FIRST, LATER, REVEALED, START, columnOf, lastGrid, revealedIn, waitForNextPrompt, waitForPrompt, waitForTaps } =
  require('../harness/game.js');
const {
  NOT_YOURS_CUE,
  YOURS_SAID,
  YOURS_WORD,
  followedSentence,
  stepHeading,
  yoursInGrid,
} = require('../../web/page/explain/words.js');

const shared = useBrowser();
const plain = (text) => text.replace(/\s+/g, ' ').trim();
const CHECK = STEPS[stepNumber('your-number') - 1];

const wholeOnScreen = (page, id) =>
  page.evaluate((id) => {
    const box = document.getElementById(id).getBoundingClientRect();
    return box.width > 0 && box.top >= 0 && box.bottom <= window.visualViewport.height && box.right <= innerWidth;
  }, id);

// The explanation's text, every step of it, and what its marks say.
const explanationText = (page) =>
  page.evaluate(() => {
    const section = document.getElementById('explanation');
    return {
      text: section.textContent.replace(/\s+/g, ' '),
      words: [...section.querySelectorAll('.yours .word')].length,
      shown: section.querySelector('.step:not([hidden]) h3').textContent.replace(/\s+/g, ' '),
      focused: document.activeElement.id,
      top: section.getBoundingClientRect().top,
    };
  });

// Plays by taps on the keys, the player's number the first grid's top
// left: the first two answers name another column than its own (wrong
// lists which of the three answers do), the third names its own.
async function playWrong(page, wrong) {
  await waitForPrompt(page, START);
  await tapOn(page, '#keys button[data-line=""]');
  let text = await waitForNextPrompt(page, FIRST);
  const chosen = lastGrid(text)[0][0];
  const answers = [];
  const grids = [];
  for (let question = 0; question < 3; question++) {
    if (question) text = await waitForNextPrompt(page, LATER);
    const grid = lastGrid(text);
    const own = columnOf(grid, chosen);
    const answer = wrong.includes(question) ? (own % 3) + 1 : own;
    grids.push(grid);
    answers.push(answer);
    await waitForTaps(page);
    await tapOn(page, `#keys button[data-line="${answer}"]`);
  }
  text = await waitForNextPrompt(page, REVEALED);
  return { chosen, answers, grids, revealed: revealedIn(text) };
}

test('phone: a wrong reveal explained first, every wrong answer named, the number revealed never called yours', async (t) => {
  const page = await shared.open(t, { viewport: PHONE });
  const game = await playWrong(page, [0, 1]);
  assert.notEqual(game.revealed, game.chosen);
  await page.waitFor(() => !document.getElementById('not-yours').hidden);
  assert.equal(await page.evaluate(() => document.getElementById('not-yours').textContent), NOT_YOURS_CUE);
  assert.ok(await wholeOnScreen(page, 'not-yours'), 'the way in on screen at the reveal');
  await page.screenshot(path.join(path.dirname(site), 'wrong-reveal-at-reveal.png'));

  await tapOn(page, '#not-yours');
  await page.waitFor(() => document.activeElement.id === 'explanation');
  let seen = await explanationText(page);
  assert.equal(seen.shown, plain(stepHeading(1, STEPS.length, CHECK.title)));
  assert.ok(Math.abs(seen.top) <= 1, `the section's top at ${seen.top}px`);
  const yours = new RegExp(`[Vv]otre ${game.revealed}\\b|${YOURS_SAID}|C'est le vôtre`);
  assert.doesNotMatch(seen.text, yours, 'the number revealed called yours');
  assert.equal(seen.words, 0, `"${YOURS_WORD}" under a number`);
  await page.screenshot(path.join(path.dirname(site), 'wrong-reveal-first-screen.png'));

  await tapOn(page, `#explanation .grids table:first-child td[data-number="${game.chosen}"]`);
  const sentence = await page.waitFor(() => document.querySelector('#explanation .said').textContent);
  const wrong = [0, 1].map((at) => ({ at, named: game.answers[at], column: columnOf(game.grids[at], game.chosen) }));
  assert.equal(plain(sentence), plain(followedSentence({ number: game.chosen, wrong })));
  assert.match(sentence, /^Deux réponses fausses/);
  seen = await explanationText(page);
  assert.match(seen.text, new RegExp(plain(yoursInGrid(game.chosen, false))), 'the number given followed as yours');
  assert.doesNotMatch(seen.text, new RegExp(`[Vv]otre ${game.revealed}\\b`));
});
