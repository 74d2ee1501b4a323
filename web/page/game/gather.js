// The deal and the gather as the program makes them, the page's one model of
// both: read back from the program's games (reading.js), replayed by the
// explanation (replay.js), and played by the learner in « À vous »
// (practice/). A grid is 9 rows of 3 numbers; a packet is read from its top.
import { COLUMNS, ROWS } from './program_output.js';

const BLOCK = ROWS;
export const COUNT = ROWS * COLUMNS;

const columnOf = (grid, column) => grid.map((row) => row[column - 1]);

// Where number is in grid: { row, column }, both from 1; 0 if it is not.
export function placeOf(grid, number) {
  const row = grid.findIndex((cells) => cells.includes(number));
  return { row: row + 1, column: row < 0 ? 0 : grid[row].indexOf(number) + 1 };
}

// The packet picked up from grid: its columns in order (numbers from 1),
// each from top to bottom.
export const gather = (grid, order) => order.flatMap((column) => columnOf(grid, column));

// A packet dealt three to a row, from the top left: the next grid.
export const deal = (packet) =>
  Array.from({ length: ROWS }, (_, row) => packet.slice(row * COLUMNS, (row + 1) * COLUMNS));

// The packet picked up from grid in order: its 27 numbers, place 1 first,
// and its three blocks of 9, each the column of grid it was, with its
// places.
export function packetOf(grid, order) {
  const blocks = order.map((column, at) => ({ column, from: at * BLOCK + 1, to: (at + 1) * BLOCK }));
  return { numbers: gather(grid, order), blocks };
}

// A first grid dealt as the program deals it: each cell, row by row, takes
// one of the numbers still in the pool, below(count) picking its index.
export function dealAtRandom(below) {
  const pool = Array.from({ length: COUNT }, (_, at) => at + 1);
  return deal(Array.from({ length: COUNT }, () => pool.splice(below(pool.length), 1)[0]));
}
