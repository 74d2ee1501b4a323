// A deal's code read back: every grid, its code of a fixed length, gives
// the same grid again, and the draws that deal it in the program's order
// (column by column, each an index among the numbers left, ascending) deal
// that grid. node --test web/
import assert from 'node:assert/strict';
import test from 'node:test';
import { codeOf, drawsOf, readCode } from './code.js';

// The program's deal, as grid/deal.cc makes it, from draws.
function dealt(draws) {
  const pool = Array.from({ length: 27 }, (_, at) => at + 1);
  const cells = draws.map((draw) => pool.splice(draw, 1)[0]);
  return Array.from({ length: 9 }, (_, row) => [0, 1, 2].map((column) => cells[column * 9 + row]));
}

test('a grid, its code and its draws, for grids at the ends and at random', () => {
  const ascending = Array.from({ length: 9 }, (_, row) => [1, 2, 3].map((column) => row * 3 + column));
  const descending = ascending.map((row) => row.map((number) => 28 - number));
  const shuffled = Array.from({ length: 500 }, () => dealt(Array.from({ length: 27 }, (_, at) => Math.floor(Math.random() * (27 - at)))));
  const lengths = new Set();
  for (const grid of [ascending, descending, ...shuffled]) {
    const code = codeOf(grid);
    lengths.add(code.length);
    assert.deepEqual(readCode(code).grid, grid, code);
    assert.deepEqual(readCode(` ${code.toUpperCase()} `).grid, grid, `${code}, as typed from a slide`);
    assert.deepEqual(dealt(drawsOf(grid)), grid);
  }
  assert.equal(lengths.size, 1, 'every code of one length');
});
