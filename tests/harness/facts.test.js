// The engines a run picks, alike in every suite: COLUMN_TRICK_ENGINES picks
// some, in the suite's own order; a name that is no engine's is refused with
// a message that says which, never dropped so that less runs than was asked.
//
// Run by make test-web: node --test tests/harness/facts.test.js
'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const { pickEngines } = require('./facts.js');

test('COLUMN_TRICK_ENGINES picks among a suite\'s engines in its order, and refuses a name that is no engine\'s', () => {
  const suite = ['firefox', 'chromium'];
  const cases = [
    [undefined, suite],
    ['', suite],
    ['chromium', ['chromium']],
    ['chromium,firefox', suite],
    [' firefox , ', ['firefox']],
    ['webkit', []],
  ];
  for (const [given, picked] of cases) assert.deepEqual(pickEngines(suite, given), picked, `${given}`);
  for (const given of ['chrome', 'chromium,safari']) {
    assert.throws(() => pickEngines(suite, given), /COLUMN_TRICK_ENGINES=.*: no engine named (chrome|safari) \(the engines: chromium, firefox, webkit\)/);
  }
});
