// What the page knows of the program's output (program_output.js), held
// against what the console program itself writes, with its deal fixed: each
// text and shape by name, so that a change to one of the program's texts
// names what the page would no longer recognise.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';
import * as Output from './program_output.js';

import { nativeProgram as native, testAgainstNative } from '../../../tests/harness/page_testing.mjs';

// The program's standard output and error for the lines given, line ends as LF.
function run(input) {
  const { stdout, stderr } = spawnSync(native, [], { input, encoding: 'utf8' });
  return { out: stdout.replace(/\r\n/g, '\n'), err: stderr.replace(/\r\n/g, '\n') };
}

testAgainstNative('each text and shape the page relies on is the program\'s own', async (t) => {
  const game = run('\n2\n2\n2\n\n\n').out;
  const lines = game.split('\n');
  const reprompted = run('\n7\n2\n').out;
  const notNumber = run('\nabc\n').err;
  const ended = run('\n').err;

  const cases = {
    // Each prompt is written whole, and the program reads right after it.
    START: () => assert.ok(lines.includes(Output.START)),
    FIRST: () => assert.ok(game.includes('\n' + Output.FIRST + '\n')),
    LATER: () => assert.equal(game.split('\n' + Output.LATER + '\n').length, 3),
    REPROMPT: () => assert.ok(reprompted.includes(Output.FIRST + Output.REPROMPT)),
    REVEAL: () => assert.equal(lines.filter((line) => Output.revealedNumber(line) !== null).length, 1),
    revealedNumber: () => assert.ok(lines.includes(Output.REVEAL + '14')),
    CLOSING: () => assert.equal(lines.at(-1), Output.CLOSING),
    INCORRECT_NUMBER: () => assert.ok(notNumber.includes('\n' + Output.INCORRECT_NUMBER + '.\n')),
    errorReport: () => {
      assert.equal(notNumber, Output.errorReport(Output.INCORRECT_NUMBER));
      assert.equal(ended, Output.errorReport(Output.UNEXPECTED_END));
    },
    BANNER_WORDS: () => {
      for (const words of Output.BANNER_WORDS) assert.equal(lines.filter((line) => line.includes(words)).length, 1);
    },
    BANNER_RULE: () => assert.equal(lines.find((line) => line !== ''), Output.BANNER_RULE, 'the banner opens with it'),
    GRID_ROW: () => {
      const rows = lines.filter((line) => line.includes('|'));
      assert.equal(rows.length, 27);
      assert.deepEqual(rows.filter((line) => !Output.GRID_ROW.test(line)), []);
    },
    UNEXPECTED_END: () => assert.ok(ended.includes('\n' + Output.UNEXPECTED_END + '.\n')),
    // Three grids of 9 rows, 1 to 27 in each; the deal is fixed: 1 to 27
    // down the columns.
    rowNumbers: () => {
      const rows = lines.map(Output.rowNumbers).filter(Boolean);
      assert.equal(rows.length, 27);
      assert.deepEqual(rows[0], [1, 10, 19]);
      const numbers = lines.filter((line) => line.includes('|')).map(Output.rowNumbers);
      assert.ok(numbers.every(Boolean), 'every line with bars is a row');
    },
    // The banner is the lines of slashes at the start, and nothing else.
    'shapeLine banner': () => {
      const banner = lines.filter((line) => Output.shapeLine(line).kind === 'banner');
      assert.equal(banner.length, 13);
      assert.deepEqual(banner, lines.filter((line) => line.includes('/')));
      assert.ok(banner.some((line) => line.includes('Bienvenue')));
    },
    asksQuestion: () => {
      for (const prompt of [Output.FIRST, Output.LATER, Output.REPROMPT]) assert.ok(Output.asksQuestion(prompt));
      const others = lines.filter((line) => ![Output.FIRST, Output.LATER].includes(line));
      assert.deepEqual(others.filter(Output.asksQuestion), [], 'no other line asks');
    },
  };
  for (const [name, check] of Object.entries(cases)) await t.test(name, check);
});

test('the grid\'s rows and the banner\'s lines are told from plain text', () => {
  const pad = ' '.repeat(32);
  const frame = (text) => ({ text, frame: true });
  const cases = [
    [pad + '|01|  |10|  |19|', { kind: 'row', pads: [pad, '  ', '  '], cells: ['01', '10', '19'] }],
    [
      '   ////  Bienvenue  ////',
      { kind: 'banner', pad: '   ', parts: [frame('////'), { text: '  Bienvenue  ', frame: false }, frame('////')] },
    ],
    ['////      ////', { kind: 'banner', pad: '', parts: [frame('////'), frame('      '), frame('////')] }],
    ['  ' + '/'.repeat(43), { kind: 'banner', pad: '  ', parts: [frame('/'.repeat(43))] }],
    [Output.FIRST, { kind: 'plain' }],
    ['|01|  |10|', { kind: 'plain' }],
    ['a // b', { kind: 'plain' }],
    ['', { kind: 'plain' }],
  ];
  for (const [line, shape] of cases) assert.deepEqual(Output.shapeLine(line), shape, JSON.stringify(line));
});
