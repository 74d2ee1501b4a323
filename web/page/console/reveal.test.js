// The number revealed found in the pieces the program writes, whole or cut.
// node --test web/
import assert from 'node:assert/strict';
import test from 'node:test';
import { REVEAL } from '../game/program_output.js';
import { revealedIn } from './reveal.js';

test('the number revealed, in the piece that holds it whole, and nowhere else', () => {
  const line = `${REVEAL}14`;
  const cases = [
    [line, line, [REVEAL, '14', '']],
    [`${line}\n`, `${line}\n`, [REVEAL, '14', '\n']],
    ['e : 14', line, ['e : ', '14', '']],
    ['14', line, ['', '14', '']],
    ['4', line, null],
    [REVEAL, REVEAL, null],
    ['Dans quelle colonne ?  :  ', 'Dans quelle colonne ?  :  ', null],
    ['x', null, null],
  ];
  for (const [text, so, expected] of cases) assert.deepEqual(revealedIn(text, so), expected, JSON.stringify(text));
});
