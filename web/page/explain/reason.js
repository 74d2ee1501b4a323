// Why it works, after the game: why three questions (each answer divides
// the candidates by three), why the row is the 5th (the second gather picks
// the block of three rows, the first the row in it, shown on the number
// revealed), and the two gathers as the two digits of the row minus 1 in
// base 3, to the 27 places of a third gather, 000 to 222. The rule's table
// marks the middle twice, the program's.
import { placeOf } from '../game/reading.js';
import { arrivalOf } from './base3.js';
import { element, unseen } from './dom.js';
import {
  CHAINS,
  GATHERS,
  PLACES,
  PLACES_CAPTION,
  PLACES_GATHER,
  PROGRAM_TAG,
  RULE_CAPTION,
  RULE_COLUMNS,
  RULE_ROWS,
  placeCell,
  placesOfThird,
  rowHeader,
  ruleCell,
  stepWords,
} from './words.js';

const CODES = [0, 1, 2];
const MIDDLE = 1;

// The nine rows by the place of the named column at the first gather (the
// table's columns) and at the second (its rows).
function ruleTable() {
  const gatherLabel = (at) => element('span', { class: 'gather', 'aria-hidden': 'true' }, GATHERS[at]);
  const top = element('tr', {}, element('td', {}), element('td', { colspan: '3' }, gatherLabel(0)));
  const head = element('tr', {}, element('td', {}, gatherLabel(1)));
  const header = (scope, gather, place, sub) =>
    element('th', { scope }, unseen(`${GATHERS[gather]} `), PLACES[place], element('span', { class: 'sub' }, sub));
  for (const first of CODES) head.append(header('col', 0, first, RULE_COLUMNS[first]));
  const body = element('tbody');
  for (const second of CODES) {
    const line = element('tr', {}, header('row', 1, second, RULE_ROWS[second]));
    for (const first of CODES) {
      const row = arrivalOf([first, second]);
      const cell = element('td', {}, element('span', { 'aria-hidden': 'true', class: 'row' }, String(row)));
      cell.append(unseen(ruleCell(row)));
      if (first === MIDDLE && second === MIDDLE) {
        cell.classList.add('program');
        cell.append(element('span', { class: 'tag' }, unseen(', '), PROGRAM_TAG));
      }
      line.append(cell);
    }
    body.append(line);
  }
  const caption = element('caption', {}, RULE_CAPTION);
  return element('div', { class: 'figure' }, element('table', { class: 'rule' }, caption, element('thead', {}, top, head), body));
}

const baseThree = (value, digits) => value.toString(3).padStart(digits, '0');

// The 27 places of a packet after a third gather, as with real cards: the
// row of the third grid (the first two gathers, its two digits) by the
// third the third gather puts the named column in (the nines' digit); each
// place with, small, the place minus 1 in base 3, from 000 to 222.
function placesTable() {
  const head = element('tr', {}, element('td', {}));
  for (const third of CODES) {
    const gather = unseen(`${PLACES_GATHER} `);
    const sub = element('span', { class: 'sub' }, placesOfThird(third));
    head.append(element('th', { scope: 'col' }, gather, PLACES[third], sub));
  }
  const body = element('tbody');
  for (let row = 1; row <= 9; row++) {
    const digits = element('span', { class: 'sub', 'aria-hidden': 'true' }, baseThree(row - 1, 2));
    const line = element('tr', {}, element('th', { scope: 'row' }, rowHeader(row), digits));
    for (const third of CODES) {
      const place = 9 * third + row;
      const written = baseThree(place - 1, 3);
      line.append(
        element(
          'td',
          {},
          element('span', { 'aria-hidden': 'true', class: 'row' }, String(place)),
          element('span', { 'aria-hidden': 'true', class: 'digits' }, written),
          unseen(placeCell(place, written)),
        ),
      );
    }
    body.append(line);
  }
  const top = element('tr', {}, element('td', {}), element('td', { colspan: '3' }, element('span', { class: 'gather', 'aria-hidden': 'true' }, PLACES_GATHER)));
  const caption = element('caption', {}, PLACES_CAPTION);
  return element('div', { class: 'figure' }, element('table', { class: 'rule places-rule' }, caption, element('thead', {}, top, head), body));
}

const paragraph = (text) => element('p', {}, text);

// The candidates after each answer, for the eye (the words say them): 27
// numbers, three questions; 81, four.
const chains = () =>
  element('div', { class: 'figure chains', 'aria-hidden': 'true' }, ...CHAINS.map((chain) => element('p', {}, chain)));

// The steps, each of game, as step_list.js lists them.
export const threeQuestionsStep = () => ({ words: paragraph(stepWords.threeQuestions), parts: [chains()] });
export function whyRow5Step(game) {
  const { row } = placeOf(game.steps[1].grid, game.revealed);
  return { words: paragraph(stepWords.whyRow5(game.revealed, row)), parts: [ruleTable()] };
}
export const base3Step = () => ({ words: paragraph(stepWords.base3), parts: [placesTable()] });
