// « À vous » played as a magician would, through the tests' own model of the
// trick written here apart from the page: a grid as 9 rows of 3, a gather as
// the columns one after the other, a deal three to a row. Each round is held
// against that model at every grid: the spectator's answer, the grid dealt,
// and what the verdict says of the number.
import assert from 'node:assert/strict';
import test from 'node:test';
import { dealAtRandom } from '../game/gather.js';
import { createRound } from './round.js';
import { stillThere } from './words.js';

// --- The tests' model -----------------------------------------------------------
const modelGather = (grid, order) => order.flatMap((column) => grid.map((row) => row[column - 1]));
const modelDeal = (packet) => [0, 1, 2, 3, 4, 5, 6, 7, 8].map((row) => packet.slice(3 * row, 3 * row + 3));
const columnIn = (grid, number) => grid.find((row) => row.includes(number)).indexOf(number) + 1;
const rowIn = (grid, number) => grid.findIndex((row) => row.includes(number)) + 1;
// The order that puts column at third (0 on top), the two others left to
// right or, swapped, right to left.
function orderFor(column, third, swapped) {
  const others = [1, 2, 3].filter((other) => other !== column);
  if (swapped) others.reverse();
  others.splice(third, 0, column);
  return others;
}
// A first grid, the same for a seed: 1 to 27 shuffled by a small LCG.
function firstGrid(seed) {
  const numbers = Array.from({ length: 27 }, (_, at) => at + 1);
  let state = seed;
  for (let at = 26; at > 0; at--) {
    state = (state * 1103515245 + 12345) % 2 ** 31;
    const other = state % (at + 1);
    [numbers[at], numbers[other]] = [numbers[other], numbers[at]];
  }
  return modelDeal(numbers);
}

// Plays a round: at each gather, thirds[k] for the spectator's column, the
// others swapped as swaps[k] says; checks the page's answer and deal against
// the model's at each step. Returns the model's grids and packets.
function play(round, secret, thirds, swaps = []) {
  const grids = [round.grid()];
  const packets = [];
  thirds.forEach((third, at) => {
    const grid = grids[at];
    assert.equal(round.answer(), columnIn(grid, secret), `the answer to grid ${at + 1}`);
    const order = orderFor(columnIn(grid, secret), third, swaps[at]);
    order.forEach((column) => round.take(column));
    packets.push(modelGather(grid, order));
    if (at < 2) {
      grids.push(modelDeal(packets[at]));
      assert.deepEqual(round.grid(), grids[at + 1], `grid ${at + 2} dealt`);
    }
  });
  return { grids, packets };
}

const SECRETS = Array.from({ length: 27 }, (_, at) => at + 1);
const SWAPS = [0, 1, 2, 3, 4, 5, 6, 7].map((bits) => [bits & 1, bits & 2, bits & 4].map(Boolean));

test('each of the 27 numbers is found after every right gather, the outer columns in either order', () => {
  for (const secret of SECRETS) {
    for (const swaps of SWAPS) {
      for (const gathers of [2, 3]) {
        if (gathers === 2 && swaps[2]) continue;
        const round = createRound({ way: 'alone', grid: firstGrid(secret), secret });
        const { grids, packets } = play(round, secret, Array(gathers).fill(1), swaps);
        // The magician's reading: the middle of the last column named, or the 14th card.
        const last = grids[2];
        const named = gathers === 2 ? last[4][columnIn(last, secret) - 1] : packets[2][13];
        assert.equal(round.stage(), gathers === 2 ? 'name' : 'count');
        const verdict = round.name(named);
        assert.equal(verdict.found, true, `${secret}, ${gathers} gathers, swaps ${swaps}`);
        assert.equal(verdict.wrong, null);
        assert.equal(round.stage(), 'over');
      }
    }
  }
});

test('a wrong middle at each gather is told: which gather, the place and row the number went to, where it still was', () => {
  for (const secret of SECRETS) {
    for (const gather of [0, 1, 2]) {
      for (const wrongThird of [0, 2]) {
        const thirds = [1, 1, 1];
        thirds[gather] = wrongThird;
        const round = createRound({ way: 'alone', grid: firstGrid(100 + secret), secret });
        const { grids, packets } = play(round, secret, thirds);
        const magician = packets[2][13];
        const verdict = round.name(magician);
        const where = `${secret}, gather ${gather + 1} ${wrongThird}`;
        assert.equal(verdict.found, magician === secret, where);
        assert.equal(verdict.wrong?.gather, gather, where);
        assert.equal(verdict.wrong.put, wrongThird);
        assert.equal(verdict.wrong.place, packets[gather].indexOf(secret) + 1, where);
        assert.equal(verdict.wrong.nextRow, gather < 2 ? rowIn(grids[gather + 1], secret) : null, where);
        assert.equal(verdict.row, rowIn(grids[2], secret), where);
        assert.equal(verdict.place, packets[2].indexOf(secret) + 1, where);
        // Said as sums that give the model's row and place.
        const said = stillThere(verdict).replace(/\u00a0/g, ' ');
        const [row, place] = [...said.matchAll(/1 \+ (\d) \+ 3 × (\d)(?: \+ 9 × (\d))? = (\d+)/g)].map((match) => {
          const [c1, c2, c3, sum] = match.slice(1).map((digits) => Number(digits ?? 0));
          assert.equal(1 + c1 + 3 * c2 + 9 * c3, sum, said);
          return sum;
        });
        assert.deepEqual([row, place], [verdict.row, verdict.place], said);
      }
    }
  }
});

test('gathers named wrongly after right gathers: told that the gathers were right, and where the number was', () => {
  const secret = 8;
  const round = createRound({ way: 'alone', grid: firstGrid(3), secret });
  const { grids } = play(round, secret, [1, 1]);
  const verdict = round.name(secret === 1 ? 2 : 1);
  assert.equal(verdict.found, false);
  assert.equal(verdict.wrong, null);
  assert.equal(rowIn(grids[2], secret), 5);
  assert.match(stillThere(verdict).replace(/\u00a0/g, ' '), /^Vos ramassages étaient justes.*ligne 1 \+ 1 \+ 3 × 1 = 5 /u);
});

// The model's own way to an arrival: every placement tried until the number
// lands there, with no base 3.
function thirdsTo(grid, secret, { row, place }) {
  const count = row ? 2 : 3;
  for (let code = 0; code < 3 ** count; code++) {
    const thirds = [code % 3, Math.floor(code / 3) % 3, Math.floor(code / 9)].slice(0, count);
    let at = grid;
    let packet = null;
    for (const third of thirds) {
      packet = modelGather(at, orderFor(columnIn(at, secret), third, false));
      at = modelDeal(packet);
    }
    if (row ? rowIn(at, secret) === row : packet.indexOf(secret) + 1 === place) return thirds;
  }
  throw new Error('no way there');
}

test('the arrival chosen first: every row of the third grid and every place after a third gather', () => {
  const targets = [
    ...Array.from({ length: 9 }, (_, at) => ({ row: at + 1 })),
    ...Array.from({ length: 27 }, (_, at) => ({ place: at + 1 })),
  ];
  for (const target of targets) {
    const secret = ((target.row || target.place) * 7) % 27 || 27;
    const grid = firstGrid(target.row ? 50 + target.row : target.place);
    const thirds = thirdsTo(grid, secret, target);
    const round = createRound({ way: 'arrival', grid, secret, target });
    const { grids, packets } = play(round, secret, thirds);
    assert.equal(round.canGather(), false, 'no gather past the arrival');
    const last = grids[2];
    const there = target.row ? last[target.row - 1][columnIn(last, secret) - 1] : packets[2][target.place - 1];
    assert.equal(round.name(there).found, true, JSON.stringify(target));
  }
  // The number named, but brought to row 5 rather than 7 (6 = 0 + 3 × 2):
  // the 1st gather should have put it on top.
  const round = createRound({ way: 'arrival', grid: firstGrid(9), secret: 4, target: { row: 7 } });
  play(round, 4, [1, 1]);
  const verdict = round.name(4);
  assert.deepEqual([verdict.found, verdict.wrong.gather, verdict.wrong.wanted], [false, 0, 0]);
});

test('a hand: a column taken is put back, with those after it, until the third is taken; guided, a take out of place is refused', () => {
  const grid = firstGrid(1);
  const secret = grid[0][1];
  const round = createRound({ way: 'guided', grid, secret });
  assert.equal(round.answer(), 2);
  const cases = [
    // [column, refused (the column asked for), in hand after the take]
    [2, 2, []],
    [1, null, [1]],
    [3, 2, [1]],
    [2, null, [1, 2]],
    [2, null, [1]],
    [2, null, [1, 2]],
    [1, null, []],
    [3, null, [3]],
    [1, 2, [3]],
    [2, null, [3, 2]],
  ];
  for (const [column, refusal, hand] of cases) {
    assert.equal(round.refusal(column), refusal, `refusal of ${column}`);
    if (refusal === null) round.take(column);
    assert.deepEqual(round.taken(), hand, `after ${column}`);
  }
  const gathered = round.take(1);
  assert.deepEqual(round.taken(), [], 'the hand gathered');
  assert.deepEqual(gathered.packet.blocks.map((block) => block.column), [3, 2, 1]);
  assert.deepEqual(gathered.grid, round.grid());
  assert.equal(createRound({ way: 'alone', grid, secret }).refusal(2), null, 'alone, nothing refused');
});

test('a first grid dealt as the program deals: each cell in turn takes one of the numbers left', () => {
  const draws = [];
  const grid = dealAtRandom((count) => (draws.push(count), count - 1));
  assert.deepEqual(draws, Array.from({ length: 27 }, (_, at) => 27 - at));
  assert.deepEqual(grid, modelDeal(Array.from({ length: 27 }, (_, at) => 27 - at)));
  assert.deepEqual(dealAtRandom(() => 0).flat(), SECRETS);
});
