// A grid of "Comment je l'ai trouvé" as a table: columns headed, the named
// one framed and labelled, rows numbered under a visible "ligne", and what a
// step shows of it: candidates ringed, rows in a band. The cells carry their
// number in data-number, where the number followed is marked (yours.js).
import { columnName } from '../words.js';
import { element, unseen } from './dom.js';
import { CANDIDATE, NAMED_TAG, ROW_WORD, SHORT_COLUMN, rowName } from './words.js';

const COLUMNS = [1, 2, 3];

// grid: 9 rows of 3 numbers. named: the column named (0 for none); ringed:
// the candidates; band: the rows (from 1) to mark.
export function gridTable(grid, { caption, named = 0, ringed = [], band = [] }) {
  const isNamed = (column) => (column === named ? { class: 'named' } : {});
  const corner = element('td', {}, element('span', { 'aria-hidden': 'true' }, ROW_WORD));
  const head = element('tr', {}, corner);
  for (const column of COLUMNS) {
    const header = element('th', { scope: 'col', ...isNamed(column) });
    const short = element('span', { 'aria-hidden': 'true' }, SHORT_COLUMN);
    header.append(unseen(columnName('')), short, String(column));
    if (column === named) header.append(unseen(', '), element('span', { class: 'tag' }, NAMED_TAG));
    head.append(header);
  }
  const body = element('tbody');
  grid.forEach((row, index) => {
    const rowHeader = element('th', { scope: 'row' }, unseen(rowName('')), String(index + 1));
    const line = element('tr', band.includes(index + 1) ? { class: 'band' } : {}, rowHeader);
    row.forEach((number, columnIndex) => {
      const cell = element('td', { ...isNamed(columnIndex + 1), 'data-number': number });
      if (ringed.includes(number)) {
        cell.classList.add('candidate');
        cell.append(element('span', { class: 'mark' }, String(number)), unseen(CANDIDATE));
      } else {
        cell.append(String(number));
      }
      line.append(cell);
    });
    body.append(line);
  });
  return element('table', { class: 'grid' }, element('caption', {}, caption), element('thead', {}, head), body);
}

// Three grids side by side, small: the game's, or a replay's. each(index)
// gives the options of grid index.
export const smallGrids = (grids, each) =>
  element('div', { class: 'grids' }, ...grids.map((grid, index) => gridTable(grid, each(index))));
