// The game just played, read back from what the program wrote: its three
// grids and the revealed number. No answer is parsed: the program deals its
// packet row by row, so the next grid read row by row is the packet, each of
// its blocks of 9 one column of the grid before; the named column is the
// block in the middle, rows 4 to 6. The last named column is the one whose
// middle is the revealed number. So re-prompts, hexadecimal answers, signs
// and blanks change nothing. The gather and the deal read here are the
// page's one model of both (gather.js), which the explanation replays and
// the practice plays: reading the program's games holds it against the
// program.
import { deal, packetOf, placeOf } from './gather.js';
import * as Output from './program_output.js';

export { deal, gather, packetOf, placeOf } from './gather.js';

const { ROWS, COLUMNS } = Output;
const BLOCK = ROWS;

// The grids written before the revealed number, as rows of 3 numbers, and
// that number (null without a reveal).
function gridsAndReveal(text) {
  const grids = [];
  let rows = [];
  for (const line of text.split('\n')) {
    const revealed = Output.revealedNumber(line);
    if (revealed !== null) return { grids, revealed };
    const numbers = Output.rowNumbers(line.replace(/\r$/, ''));
    rows = numbers ? [...rows, numbers] : [];
    if (rows.length === ROWS) {
      grids.push(rows);
      rows = [];
    }
  }
  return { grids, revealed: null };
}

// The grids written in text, a game whole or not, as rows of 3 numbers.
export const readGameGrids = (text) => gridsAndReveal(text).grids;

const columnOf = (grid, column) => grid.map((row) => row[column - 1]);

const sameGrid = (one, other) => one.every((row, at) => row.every((number, column) => number === other[at][column]));

// The packet that grid was gathered into and next dealt from; null if next
// is not grid so gathered and dealt.
function packetBetween(grid, next) {
  const numbers = next.flat();
  const order = [0, BLOCK, 2 * BLOCK].map((start) => placeOf(grid, numbers[start]).column);
  const packet = packetOf(grid, order);
  return sameGrid(deal(packet.numbers), next) ? packet : null;
}

// The game in three steps, one per grid: the column named, and the numbers
// that could still be the chosen one after that answer; and the two
// packets between the grids. Null until the revealed number is written, or
// if the text is not a whole game.
export function readGame(text) {
  const read = gridsAndReveal(text);
  if (read.revealed === null || read.grids.length !== 3) return null;
  const { grids, revealed } = read;
  const packets = [packetBetween(grids[0], grids[1]), packetBetween(grids[1], grids[2])];
  if (packets.includes(null)) return null;
  const last = grids[2][4].indexOf(revealed) + 1;
  if (last === 0) return null;
  const named = [...packets.map((packet) => packet.blocks[1].column), last];

  let candidates = grids[0].flat();
  const steps = grids.map((grid, index) => {
    const inColumn = new Set(columnOf(grid, named[index]));
    candidates = candidates.filter((number) => inColumn.has(number));
    return { grid, named: named[index], candidates };
  });
  return { steps, packets, revealed };
}

// The number a player says they chose, from what they typed: 1 to 27 in
// decimal digits, blanks around allowed; otherwise null.
export function chosenNumber(typed) {
  const match = /^\s*(\d{1,3})\s*$/.exec(typed);
  const number = match ? Number(match[1]) : 0;
  return number >= 1 && number <= ROWS * COLUMNS ? number : null;
}

// Where number was in each grid of game ({ row, column }, from 1); the
// indices of the answers that did not name its column then, wrong; and the
// first of them, leftAt: -1 when none, which is when it is the revealed
// number.
export function follow(game, number) {
  const places = game.steps.map(({ grid }) => placeOf(grid, number));
  const wrong = game.steps.flatMap((step, index) => (step.named === places[index].column ? [] : [index]));
  return { number, places, wrong, leftAt: wrong.length ? wrong[0] : -1 };
}
