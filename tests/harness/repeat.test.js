// make test-web-repeat's count (repeat.js): over runs of a small suite, a
// test that fails in some runs is named with the number of runs it failed
// in, one that always passes is not named, the busy loops asked for run
// beside it, and the status says that something failed.
'use strict';
const assert = require('node:assert/strict');
const { execFile } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');

// A suite whose "odd runs" fails at its 1st and 3rd run, counted in a file.
const SUITE = `
const { test } = require('node:test');
const fs = require('node:fs');
const count = ${JSON.stringify('COUNT')};
const run = Number(fs.existsSync(count) ? fs.readFileSync(count, 'utf8') : 0) + 1;
fs.writeFileSync(count, String(run));
test('always', () => {});
test('odd runs', () => { if (run % 2) throw new Error('run ' + run); });
`;

test('each failing test named with the number of runs it failed in', async (t) => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-repeat-'));
  t.after(() => fs.rmSync(work, { recursive: true, force: true }));
  const suite = path.join(work, 'suite.test.js');
  fs.writeFileSync(suite, SUITE.replace('COUNT', path.join(work, 'count')));
  const env = { ...process.env, COLUMN_TRICK_REPEAT_LOGS: path.join(work, 'logs') };
  const { status, stdout } = await new Promise((resolve) =>
    execFile(process.execPath, [path.join(__dirname, 'repeat.js'), '3', '1', suite], { env }, (error, stdout) =>
      resolve({ status: error ? error.code : 0, stdout }),
    ),
  );
  assert.equal(status, 1, stdout);
  const lines = stdout.trim().split('\n');
  assert.deepEqual(lines.slice(0, 3).map((line) => line.replace(/ \(.*\)$/, '')), [
    'run 1 of 3: 1 failed',
    'run 2 of 3: all passed',
    'run 3 of 3: 1 failed',
  ]);
  assert.deepEqual(lines.slice(-2), ['1 of 3 runs passed beside 1 busy loops', `2 of 3  ${path.relative(path.join(__dirname, '../..'), suite)}: odd runs`]);
  assert.match(fs.readFileSync(path.join(work, 'logs', 'run-1.log'), 'utf8'), /odd runs/);
});
