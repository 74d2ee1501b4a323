// The section of « À vous », built the first time it is opened: the page
// deals a first grid at random as the program does, keeps a number in
// secret and says its column; the learner takes the columns one at a time
// (a tap or a click on the grid or on a pile's button, or the keys 1, 2
// and 3), the page deals each packet row by row, visibly unless the system
// asks for no motion, and answers again; after its third answer, the
// learner names the number, in the grid or typed, or gathers a third time
// and names a card of the packet. The verdict says why in the explanation's
// figures (verdict_view.js). Three ways to play (round.js), and a count of
// the visit's games, kept nowhere.
import { guardTheEnd } from '../end_guard.js';
import { element } from '../explain/dom.js';
import { dealAtRandom } from '../game/gather.js';
import { chosenNumber } from '../game/reading.js';
import { createBoard } from './board.js';
import { createRound } from './round.js';
import { createStageView } from './stage_view.js';
import {
  ANOTHER_ROUND, ANSWER, ANSWER_LABEL, ANSWER_RANGE, CLOSE, INTRO, MODE_LEGEND, MODE_NAMES, NEW_ROUND,
  NOT_A_NUMBER, PILES, TITLE, count, pile, putBack, refused, took,
} from './words.js';

const WAYS = Object.keys(MODE_NAMES);
const COLUMN_KEYS = { 1: 1, 2: 2, 3: 3 };

const below = (count) => Math.floor(Math.random() * count);
const button = (text, attributes = {}) => element('button', { type: 'button', ...attributes }, text);

// An arrival for the arrival way: one of the 9 rows or the 27 places.
function anArrival() {
  const at = below(36);
  return at < 9 ? { row: at + 1 } : { place: at - 8 };
}

function waysField() {
  const set = element('fieldset', { class: 'ways' }, element('legend', {}, MODE_LEGEND));
  WAYS.forEach((way, at) => {
    const radio = element('input', { type: 'radio', name: 'practice-way', value: way });
    radio.checked = at === 0;
    set.append(element('label', {}, radio, MODE_NAMES[way]));
  });
  return set;
}

function answerForm() {
  const field = element('input', {
    id: 'practice-answer',
    type: 'text',
    inputmode: 'numeric',
    autocomplete: 'off',
    'aria-describedby': 'practice-answer-range practice-answer-error',
  });
  const error = element('p', { class: 'error', id: 'practice-answer-error' });
  const form = element(
    'form',
    { class: 'practice-answer' },
    element('label', { for: 'practice-answer' }, ANSWER_LABEL),
    field,
    element('span', { id: 'practice-answer-range', class: 'hint' }, ANSWER_RANGE),
    element('button', { type: 'submit' }, ANSWER),
    error,
  );
  return { form, field, error };
}

// The section's elements, laid out; hidden until opened.
function sectionElements() {
  const heading = element('h2', { id: 'practice-title' }, TITLE);
  const tally = element('p', { class: 'tally' });
  const close = button(CLOSE, { class: 'close' });
  const ways = waysField();
  const start = button(NEW_ROUND, { class: 'new-round' });
  const spectator = element('p', { class: 'spectator' });
  const advice = element('p', { class: 'advice' });
  const board = element('div', { class: 'board' });
  const piles = [1, 2, 3].map((column) => button(pile(column), { 'data-column': column, 'aria-pressed': 'false' }));
  const pileGroup = element('div', { class: 'piles', role: 'group', 'aria-label': PILES }, ...piles);
  const held = element('p', { class: 'hand' });
  const packetView = element('div', { class: 'packet-view' });
  const answer = answerForm();
  const verdict = element('div', { class: 'verdict' });
  const again = button(ANOTHER_ROUND, { class: 'again' });
  const keysHint = element('p', { class: 'keys-hint' });
  const hands = element('div', { class: 'hands' }, pileGroup, keysHint, held, answer.form);
  // The grid first, the hands beside or under it: on a phone, the grid
  // being dealt and tapped stands under the spectator's words, and the
  // packet it came from after (practice.css puts it first where there is
  // room).
  const desk = element('div', { class: 'desk' }, board, hands, packetView);
  const play = element('div', { class: 'round' }, spectator, advice, desk, again, verdict);
  const section = element(
    'section',
    { id: 'practice', class: 'practice', 'aria-labelledby': 'practice-title', tabindex: '-1' },
    element('div', { class: 'practice-head' }, heading, tally, close),
    element('p', {}, INTRO),
    ways,
    element('p', {}, start),
    play,
  );
  section.hidden = true;
  play.hidden = true;
  again.hidden = true;
  const parts = { tally, close, ways, start, spectator, advice, board, piles, pileGroup, keysHint, held, packetView };
  return { ...parts, answer, verdict, again, section, play };
}

// deps: { say(text), after: the element the section follows }; closed(),
// when the learner closes it. Returns open().
export function createSection({ say, after }, closed) {
  const parts = sectionElements();
  const { tally, ways, start, board, packetView, again, section, play } = parts;
  after.after(section);

  const boardView = createBoard(board, packetView);
  const view = createStageView(parts, { boardView, say });
  const counted = createTally(tally);
  let round = null;
  let busy = false;
  let verdictAt = -Infinity;

  function takeColumn(column) {
    if (!round || busy || !['gather', 'name'].includes(round.stage()) || !round.canGather()) return;
    if (round.refusal(column) !== null) return view.advise(refused(round.answer(), column));
    const named = round.answer();
    const result = round.take(column);
    if (result.putBack) {
      view.showStage(round);
      say(result.putBack.map(putBack).join(' '));
      return;
    }
    say(took(column, result.place));
    if (!result.packet) return view.showStage(round);
    busy = view.dealt(round, { ...result, named }, () => (busy = false));
  }

  function name(number) {
    const result = round.name(number);
    counted(result.found);
    start.textContent = ANOTHER_ROUND;
    verdictAt = performance.now();
    view.showVerdict(round, result);
  }

  function newRound() {
    const way = ways.querySelector('input:checked').value;
    const grid = dealAtRandom(below);
    const byButton = [start, again].includes(section.ownerDocument.activeElement);
    round = createRound({ way, grid, secret: 1 + below(27), target: way === 'arrival' ? anArrival() : null });
    busy = false;
    view.clear();
    play.hidden = false;
    view.drawGrid(round, grid);
    view.showStage(round);
    // The button that dealt keeps the focus, and stays in view above the round.
    if (byButton) start.focus({ preventScroll: true });
    (byButton ? start : play).scrollIntoView({ block: 'start' });
    view.sayAnswer(round);
  }

  listen(parts, {
    newRound,
    takeColumn,
    name,
    closeIt() {
      section.hidden = true;
      closed();
    },
    stageNow: () => (round && !busy ? round.stage() : null),
    say,
    touch: view.touched,
  });
  // The verdict stays until the learner asks for another round.
  guardTheEnd(again, () => verdictAt);

  return () => {
    section.hidden = false;
    section.scrollIntoView({ block: 'start' });
    section.focus({ preventScroll: true });
  };
}

// The visit's count of games and of those won, shown; kept nowhere.
function createTally(tally) {
  let games = 0;
  let wins = 0;
  const show = () => (tally.textContent = count(games, wins));
  show();
  return (found) => {
    games++;
    if (found) wins++;
    show();
  };
}

// What the learner does in the section, each to its action.
function listen(
  { close, start, again, pileGroup, board, packetView, answer, section },
  { newRound, takeColumn, name, closeIt, stageNow, say, touch },
) {
  start.addEventListener('click', newRound);
  again.addEventListener('click', newRound);
  section.addEventListener('pointerdown', (event) => touch(event.pointerType === 'touch'));
  close.addEventListener('click', closeIt);
  pileGroup.addEventListener('click', (event) => {
    const pileButton = event.target.closest('button');
    if (pileButton) takeColumn(Number(pileButton.dataset.column));
  });
  // A tap on the grid takes the column tapped while gathering, names the
  // number once it is to be named; a tap on the third packet names a card.
  board.addEventListener('click', (event) => {
    const cell = event.target.closest('td[data-number]');
    const now = stageNow();
    if (!cell || now === null) return;
    if (now === 'name') name(Number(cell.dataset.number));
    else takeColumn(cell.cellIndex);
  });
  packetView.addEventListener('click', (event) => {
    const card = event.target.closest('li[data-number]');
    if (card && stageNow() === 'count') name(Number(card.dataset.number));
  });
  // A key held down from the last pile taken does not answer for the learner.
  answer.field.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && event.repeat) event.preventDefault();
  });
  answer.form.addEventListener('submit', (event) => {
    event.preventDefault();
    if (stageNow() === null) return;
    const number = chosenNumber(answer.field.value);
    answer.error.textContent = number === null ? NOT_A_NUMBER : '';
    if (number === null) {
      answer.field.setAttribute('aria-invalid', 'true');
      say(NOT_A_NUMBER);
      return;
    }
    answer.field.removeAttribute('aria-invalid');
    name(number);
  });
  // The keys 1, 2 and 3 take a column wherever the focus is in the section,
  // but in the answer's field.
  section.addEventListener('keydown', (event) => {
    const column = COLUMN_KEYS[event.key];
    touch(false);
    if (!column || event.altKey || event.ctrlKey || event.metaKey || event.target.closest('input[type="text"]')) return;
    event.preventDefault();
    takeColumn(column);
  });

}
