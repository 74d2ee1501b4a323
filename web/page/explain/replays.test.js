// The replays of "Et si…", "Avec de vraies cartes" and "À l'envers" on a
// game of the console program (deal fixed, 1 to 27 in order): every number,
// every combination of three gathers and every arrival, held against this
// test's own following of the number: a number in row r of a column put in
// third c of the packet has place 9 c + r, and place p is dealt to row
// ceil(p / 3), column (p - 1) mod 3 + 1.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import * as Testing from '../../../tests/harness/page_testing.mjs';
import { readGame } from '../game/reading.js';
import { replay } from '../game/replay.js';
import { arrivalOf, placesFor } from './base3.js';

const { columnOf, gatheredOrder, gridRows, testAgainstNative, followNumber: follow } = Testing;
const CODES = [0, 1, 2];
const COMBINATIONS = CODES.flatMap((c1) => CODES.flatMap((c2) => CODES.map((c3) => [c1, c2, c3])));

// A game whose answers differ, so that the program's two gathers take the
// columns in different orders; its grids as this test reads them.
function playedGame() {
  const text = spawnSync(Testing.nativeProgram, [], { input: '\n2\n3\n1\n\n\n', encoding: 'latin1' }).stdout;
  const rows = gridRows(text.replace(/\r\n/g, '\n'));
  const grids = [0, 9, 18].map((first) => rows.slice(first, first + 9));
  return { game: readGame(text), grids };
}


testAgainstNative('every number, every three gathers: the grids, the row and the place replayed', () => {
  const { game, grids } = playedGame();
  const programOrders = [0, 1].map((at) => gatheredOrder(grids[at], grids[at + 1]));
  assert.notDeepEqual(programOrders[0], programOrders[1]);
  for (let number = 1; number <= 27; number++) {
    for (const codes of COMBINATIONS) {
      const what = `${number} at ${codes}`;
      const shown = replay(game, number, codes);
      const { path, places } = follow(grids[0], number, codes);
      assert.deepEqual(shown.grids[0], grids[0], what);
      for (const at of [0, 1, 2]) {
        const { row, column } = path[at + 1];
        const from = shown.grids[at];
        const named = columnOf(from, number);
        const order = shown.packets[at].blocks.map((block) => block.column);
        assert.equal(order[codes[at]], named, `${what}: gather ${at + 1}, the named column's third`);
        const others = order.filter((column) => column !== named);
        const taken = at < 2 ? programOrders[at] : [1, 2, 3];
        assert.deepEqual(others, taken.filter((column) => column !== named), `${what}: the others' order`);
        assert.deepEqual(shown.packets[at].numbers, order.flatMap((c) => from.map((cells) => cells[c - 1])), what);
        assert.equal(shown.packets[at].numbers[places[at] - 1], number, `${what}: place ${places[at]}`);
        if (at < 2) {
          assert.deepEqual(gatheredOrder(from, shown.grids[at + 1]), order, `${what}: grid ${at + 2} dealt`);
          assert.equal(shown.grids[at + 1][row - 1][column - 1], number, `${what}: grid ${at + 2}`);
        }
      }
      assert.equal(shown.row, path[2].row, what);
      assert.equal(shown.place, places[2], what);
      assert.deepEqual(shown.named, [0, 1, 2].map((at) => path[at].column), what);
      assert.equal(arrivalOf(codes.slice(0, 2)), path[2].row, `${what}: the row as a sum`);
      assert.equal(arrivalOf(codes), places[2], `${what}: the place as a sum`);
    }
  }
});

testAgainstNative('every arrival, 9 rows and 27 places: the placements that lead there', () => {
  const { game, grids } = playedGame();
  for (let number = 1; number <= 27; number++) {
    // The one combination that leads to each arrival, found by following.
    const byRow = new Map();
    const byPlace = new Map();
    for (const codes of COMBINATIONS) {
      const { path, places } = follow(grids[0], number, codes);
      byPlace.set(places[2], codes);
      byRow.set(path[2].row, codes.slice(0, 2));
    }
    assert.equal(byRow.size, 9);
    assert.equal(byPlace.size, 27);
    for (let row = 1; row <= 9; row++) {
      const codes = placesFor({ row });
      assert.deepEqual(codes, byRow.get(row), `${number} to row ${row}`);
      assert.equal(replay(game, number, codes).row, row, `${number} replayed to row ${row}`);
    }
    for (let place = 1; place <= 27; place++) {
      const codes = placesFor({ place });
      assert.deepEqual(codes, byPlace.get(place), `${number} to place ${place}`);
      assert.equal(replay(game, number, codes).place, place, `${number} replayed to place ${place}`);
    }
  }
});
