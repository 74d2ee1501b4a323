// What the page's tests share, written apart from the page's own reading so
// that they check it rather than repeat it: the console program with its deal
// fixed (1 to 27 in order), which the unit tests hold the page against, and
// the grids read from a console's text. Used by the unit tests beside the
// page's modules (web/page/) and by the browser tests' harness; never by the
// page.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import * as Output from '../../web/page/game/program_output.js';
import { nativeProgram, transcriptPath } from './facts.js';

export { nativeProgram, transcriptPath };

// As tests/harness/part has it: CI unset, empty, 0 or false is a person's run.
const underCI = !['', '0', 'false'].includes(process.env.CI || '');

// A test of the page against the native program. Where it is not built, a
// person's run skips it, saying how to build it; under CI that is a failure,
// since a skip would pass the contract between the page and the program
// unchecked.
export function testAgainstNative(name, fn) {
  const missing =
    !fs.existsSync(nativeProgram) &&
    `the native program ${nativeProgram} is missing: cmake --build build-test --target column_trick_zero_deal`;
  if (missing && !underCI) return test(name, { skip: missing }, fn);
  return test(name, (t) => {
    if (missing) throw new Error(`${missing} (CI is set, so this test cannot be skipped)`);
    return fn(t);
  });
}

// Text to match as it is in a regular expression.
export const escapeRegExp = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// Every grid row in the text (line ends as LF), each as its 3 numbers.
export const gridRows = (text) => text.split('\n').map(Output.rowNumbers).filter(Boolean);

// The last grid in the text, as 9 rows of 3 numbers: the numbers 1 to 27.
export function lastGrid(text) {
  const rows = gridRows(text);
  assert.ok(rows.length >= 9 && rows.length % 9 === 0, `${rows.length} grid rows on screen`);
  const grid = rows.slice(-9);
  assert.deepEqual(
    grid.flat().sort((a, b) => a - b),
    Array.from({ length: 27 }, (_, i) => i + 1),
  );
  return grid;
}

// The column, 1 to 3, that holds a number in a grid of rows.
export const columnOf = (grid, number) => grid.find((row) => row.includes(number)).indexOf(number) + 1;

// The order in which the columns of grid were gathered into next: each block
// of 9 of next, read row by row, is a whole column of grid, top to bottom.
export function gatheredOrder(grid, next) {
  const numbers = next.flat();
  return [0, 9, 18].map((start) => {
    const column = columnOf(grid, numbers[start]);
    const whole = grid.map((row) => row[column - 1]);
    assert.deepEqual(numbers.slice(start, start + 9), whole, 'a whole column, top to bottom');
    return column;
  });
}

// Where number goes from grid (rows of 3) when its column is put in third
// code of each packet (0 on top, 1 in the middle, 2 at the bottom): a number
// in row r of a column put in third c has place 9 c + r, and place p is
// dealt to row ceil(p / 3), column (p - 1) mod 3 + 1. Its row and column in
// each grid dealt, and its place in each packet.
export function followNumber(grid, number, codes) {
  let row = grid.findIndex((cells) => cells.includes(number)) + 1;
  let column = columnOf(grid, number);
  const path = [{ row, column }];
  const places = codes.map((code) => {
    const place = 9 * code + row;
    row = Math.ceil(place / 3);
    column = ((place - 1) % 3) + 1;
    path.push({ row, column });
    return place;
  });
  return { path, places };
}
