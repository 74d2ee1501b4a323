// The console's streams: the input queue, the output's decoding, the end-of-input
// byte, the digit row's keys. node --test web/
import assert from 'node:assert/strict';
import test from 'node:test';
import { INCORRECT_NUMBER } from '../game/program_output.js';
import {
  InputQueue,
  OutputText,
  endOfFileBytes,
  digitRowKey,
} from './terminal.js';

const text = (bytes) => Buffer.from(bytes).toString('latin1');
// What a read gives, or 'waiting' if it has not settled once every promise
// that could settle it has run.
const settled = (promise) =>
  Promise.race([
    promise.then((bytes) => text(bytes)),
    new Promise((resolve) => setImmediate(resolve, 'waiting')),
  ]);

test('a read waits for a line, then hands out a line at a time', async () => {
  const input = new InputQueue();
  const first = input.read(64);
  assert.equal(await settled(first), 'waiting');
  input.sendText('2\n');
  input.sendText('3\n');
  assert.equal(await settled(first), '2\n');
  assert.equal(await settled(input.read(64)), '3\n');
  assert.equal(await settled(input.read(64)), 'waiting');
});

test('a line longer than a read is handed out over several, in order', async () => {
  const input = new InputQueue();
  input.sendText('12345\n');
  input.sendText('x\n');
  const reads = [];
  for (let i = 0; i < 3; i++) reads.push(text(await input.read(4)));
  reads.push(await settled(input.read(4)));
  assert.deepEqual(reads, ['1234', '5\n', 'x\n', 'waiting']);
});

test('Ctrl+D is one end of stream: the read after it waits again', async () => {
  const input = new InputQueue();
  input.sendText('a\n');
  input.sendEnd();
  assert.equal(await settled(input.read(8)), 'a\n');
  assert.equal(await settled(input.read(8)), '');
  assert.equal(await settled(input.read(8)), 'waiting');
});

test('output shows CR LF as a line break, even split between writes', () => {
  const out = new OutputText();
  const shown = ['ab\r', '\ncd\r\n\r', '\n', 'e\rf'].map((part) => out.text(Buffer.from(part)));
  assert.deepEqual(shown, ['ab', '\ncd\n', '\n', 'e\rf']);
});

test('output decodes UTF-8 letters split between writes', () => {
  const out = new OutputText();
  const bytes = Buffer.from(`${INCORRECT_NUMBER}.\r\n`);
  const at = bytes.indexOf(0xc3) + 1;
  const shown = out.text(bytes.subarray(0, at)) + out.text(bytes.subarray(at));
  assert.equal(shown, `${INCORRECT_NUMBER}.\n`);
});

test('Ctrl+Z sends the line so far and the byte 0x1A', () => {
  assert.deepEqual([...endOfFileBytes('2é')], [0x32, 0xc3, 0xa9, 0x1a]);
  assert.deepEqual([...endOfFileBytes('')], [0x1a]);
});

test('a digit-row key pressed alone types its digit when it types something else', () => {
  const key = (code, key, more = {}) => ({ code, key, ...more });
  const altGraph = { getModifierState: (name) => name === 'AltGraph' };
  const cases = [
    [key('Digit2', 'é'), '2'],
    [key('Digit1', '&'), '1'],
    [key('Digit0', 'à'), '0'],
    [key('Digit6', 'Dead'), '6'],
    [key('Digit2', '2'), null],
    [key('Digit2', '2', { shiftKey: true }), null],
    [key('Digit2', '~', altGraph), null],
    [key('Digit2', 'é', { ctrlKey: true }), null],
    [key('Digit2', 'é', { altKey: true }), null],
    [key('Numpad2', 'ArrowDown'), null],
    [key('KeyA', 'q'), null],
    [key('', 'é'), null],
  ];
  for (const [event, digit] of cases) {
    assert.equal(digitRowKey(event), digit, JSON.stringify(event));
  }
});
