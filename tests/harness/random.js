// The random choices of the browser and screen reader tests (the place on
// the first grid of the number a player picks, the row a finger lands on, a
// key among the page's), from one seeded generator per test file, so that a
// failing run can be played again with the same choices. The seed is printed
// at the file's first draw; COLUMN_TRICK_SEED=N replays it: the same file,
// with the same engines, makes the same draws in the same order. The
// program's deal is not the tests' to choose: it comes from the clock, as for
// any player.
'use strict';

const { randomInt } = require('node:crypto');
const path = require('node:path');

const LIMIT = 2 ** 32;

function seedFrom(given) {
  if (given === undefined || given === '') return randomInt(LIMIT);
  if (!/^\d+$/.test(given) || Number(given) >= LIMIT) {
    throw new Error(`COLUMN_TRICK_SEED=${given}: a seed is a whole number below ${LIMIT}`);
  }
  return Number(given);
}

const seed = seedFrom(process.env.COLUMN_TRICK_SEED);
let state = seed;
let told = false;

// A number in [0, 1), as Math.random gives: mulberry32, whose 32 bits of state
// are the seed.
function random() {
  if (!told) {
    told = true;
    const file = path.relative(path.join(__dirname, '..', '..'), process.argv[1] || '?');
    console.log(`random choices of ${file}: COLUMN_TRICK_SEED=${seed} replays them`);
  }
  state = (state + 0x6d2b79f5) | 0;
  let mixed = Math.imul(state ^ (state >>> 15), 1 | state);
  mixed = (mixed + Math.imul(mixed ^ (mixed >>> 7), 61 | mixed)) ^ mixed;
  return ((mixed ^ (mixed >>> 14)) >>> 0) / LIMIT;
}

module.exports = { random, seed };
