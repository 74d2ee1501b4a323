// The tests' seeded random choices (tests/harness/random.js): a seed printed
// once, at the first draw, that replays the same draws; draws that reach
// every row of a grid; a seed that is not one refused.
//
// Run by make test-web: node --test tests/harness/random.test.js
'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const path = require('node:path');
const { test } = require('node:test');

// What a file that requires random.js prints and draws: count draws of a row
// (0 to 8), after a line of its own that comes before any draw.
function drawRows(seed, count) {
  const script = `
    const { random } = require(${JSON.stringify(path.join(__dirname, 'random.js'))});
    console.log('before');
    console.log(Array.from({ length: ${count} }, () => Math.floor(random() * 9)).join(' '));`;
  const env = { ...process.env, COLUMN_TRICK_SEED: seed };
  if (seed === undefined) delete env.COLUMN_TRICK_SEED;
  const run = spawnSync(process.execPath, ['-e', script], { encoding: 'utf8', env });
  return { ...run, lines: run.stdout.split('\n').filter(Boolean) };
}

test('the seed is printed once, at the first draw, and replays the same draws', () => {
  const first = drawRows(undefined, 200);
  assert.equal(first.status, 0, first.stderr);
  const [before, told, rows] = first.lines;
  assert.equal(before, 'before');
  const [, seed] = /^random choices of .*: COLUMN_TRICK_SEED=(\d+) replays them$/.exec(told) || [];
  assert.ok(seed, `the seed is told: ${told}`);
  assert.equal(first.lines.length, 3, 'told once');
  assert.equal(new Set(rows.split(' ')).size, 9, 'every row drawn');

  assert.equal(drawRows(seed, 200).lines[2], rows, 'replayed');
  assert.notEqual(drawRows(String((Number(seed) + 1) % 2 ** 32), 200).lines[2], rows);
});

test('a seed that is not a whole number below 2^32 is refused', () => {
  for (const seed of ['x', '-1', '1.5', String(2 ** 32)]) {
    const run = drawRows(seed, 1);
    assert.notEqual(run.status, 0, seed);
    assert.match(run.stderr, /COLUMN_TRICK_SEED=.*: a seed is a whole number below 4294967296/);
  }
  assert.equal(drawRows('4294967295', 1).status, 0);
});
