// Why it works, after the game: why three questions (each answer divides
// the candidates by three), why the row is the 5th (the second gather picks
// the block of three rows, the first the row in it, shown on the number
// revealed), and the two gathers as the two digits of the row minus 1 in
// base 3. The rule's table marks the middle twice, the program's.
import { placeOf } from '../game/reading.js';
import { arrivalOf } from './base3.js';
import { element, unseen } from './dom.js';
import {
  BASE3_CAPTION,
  CHAINS,
  GATHERS,
  PLACES,
  PROGRAM_TAG,
  RULE_CAPTION,
  RULE_COLUMNS,
  RULE_ROWS,
  ruleCell,
  stepWords,
} from './words.js';

const CODES = [0, 1, 2];
const MIDDLE = 1;

// The nine rows by the place of the named column at the first gather (the
// table's columns) and at the second (its rows); with digits, each row
// minus 1 written in base 3 too.
function ruleTable(digits) {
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
      const written = `${second}${first}`;
      const cell = element('td', {}, element('span', { 'aria-hidden': 'true', class: 'row' }, String(row)));
      if (digits) cell.append(element('span', { 'aria-hidden': 'true', class: 'digits' }, written));
      cell.append(unseen(ruleCell(row, digits && written)));
      if (first === MIDDLE && second === MIDDLE) {
        cell.classList.add('program');
        cell.append(element('span', { class: 'tag' }, unseen(', '), PROGRAM_TAG));
      }
      line.append(cell);
    }
    body.append(line);
  }
  const caption = element('caption', {}, digits ? BASE3_CAPTION : RULE_CAPTION);
  return element('div', { class: 'figure' }, element('table', { class: 'rule' }, caption, element('thead', {}, top, head), body));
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
  return { words: paragraph(stepWords.whyRow5(game.revealed, row)), parts: [ruleTable(false)] };
}
export const base3Step = () => ({ words: paragraph(stepWords.base3), parts: [ruleTable(true)] });
