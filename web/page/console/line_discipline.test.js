// The console's line discipline, event by event, as a terminal in line mode
// has it: Enter, pastes, Ctrl+D, Ctrl+Z and ^Z, Backspace, the keys typed.
// node --test web/
import assert from 'node:assert/strict';
import test from 'node:test';
import { emptyLine, keyEvent, lineDiscipline } from './line_discipline.js';

// The text box holding value, the caret at `at` (its end by default).
const line = (value, { at = value.length, to = at, endMarked = false } = {}) => ({ value, start: at, end: to, endMarked });

// The events in turn from state; what was sent, and the line left.
function play(state, ...events) {
  const sent = [];
  for (const event of events) {
    const result = lineDiscipline(state, event);
    sent.push(...result.sent);
    state = result.state;
  }
  return { sent, left: state.value, endMarked: state.endMarked };
}

test('Enter sends the line typed, with what a key or a tap adds', () => {
  assert.deepEqual(play(line('2'), { type: 'enter' }), { sent: [{ line: '2' }], left: '', endMarked: false });
  assert.deepEqual(play(line('1'), { type: 'enter', added: '3' }).sent, [{ line: '13' }]);
  assert.deepEqual(play(emptyLine(), { type: 'enter' }).sent, [{ line: '' }]);
});

test('a paste sends the lines it completes and leaves the rest on the line', () => {
  const cases = [
    [line(''), '\n2\n2\n2\n\n\n', { sent: ['', '2', '2', '2', '', ''], left: '' }],
    [line('abz', { at: 2 }), '1\r\n2\r\n3', { sent: ['ab1', '2'], left: '3z' }],
    [line('12', { at: 0, to: 2 }), 'x\ny', { sent: ['x'], left: 'y' }],
    // Each line end ends a line: CR LF, LF, and CR alone.
    [line(''), '1\r2\r', { sent: ['1', '2'], left: '' }],
    [line(''), '1\r\n\r\n2\n3\r4', { sent: ['1', '', '2', '3'], left: '4' }],
  ];
  for (const [state, text, { sent, left }] of cases) {
    const result = lineDiscipline(state, { type: 'paste', text });
    assert.equal(result.handled, true, JSON.stringify(text));
    assert.deepEqual(result.sent, sent.map((each) => ({ line: each })), JSON.stringify(text));
    assert.equal(result.state.value, left);
    assert.equal(result.state.start, left.length - (state.value.length - state.end), 'the caret after the paste');
  }
});

test('a paste after ^Z is typed as its keys: its first line end sends the end of input', () => {
  const marked = line('2^Z', { endMarked: true });
  const cases = [
    ['1\n', [{ endAfter: '2' }], ''],
    ['1\r', [{ endAfter: '2' }], ''],
    ['1\n3', [{ endAfter: '2' }], '3'],
    ['\n1\n3\n', [{ endAfter: '2' }, { line: '1' }, { line: '3' }], ''],
  ];
  for (const [text, sent, left] of cases) {
    const result = lineDiscipline(marked, { type: 'paste', text });
    assert.deepEqual([result.handled, result.sent, result.state.value], [true, sent, left], JSON.stringify(text));
    assert.equal(result.state.endMarked, false);
  }
  // As the same keys typed: 1 (not typed after ^Z), then Enter.
  const typed = play(marked, { type: 'before-insert' }, { type: 'enter' });
  assert.deepEqual(typed.sent, lineDiscipline(marked, { type: 'paste', text: '1\n' }).sent);
});

test('a paste without a line end is left to the browser, as typing', () => {
  const result = lineDiscipline(line('1'), { type: 'paste', text: '23' });
  assert.deepEqual(result, { state: line('1'), sent: [], handled: false });
});

test('Ctrl+D sends the line without its line end, or on an empty line the end of input', () => {
  assert.deepEqual(play(line('12'), { type: 'ctrl-d' }).sent, [{ partial: '12' }]);
  assert.deepEqual(play(line(''), { type: 'ctrl-d' }).sent, [{ end: true }]);
});

test('Ctrl+Z shows ^Z, and Enter then sends the line before it and the end of input', () => {
  const marked = play(line('2'), { type: 'ctrl-z' });
  assert.deepEqual(marked, { sent: [], left: '2^Z', endMarked: true });
  assert.deepEqual(play(line('2'), { type: 'ctrl-z' }, { type: 'enter' }).sent, [{ endAfter: '2' }]);
  // Nothing more is typed after ^Z, not by Ctrl+D or Ctrl+Z either.
  const after = [{ type: 'insert', text: '1' }, { type: 'ctrl-d' }, { type: 'ctrl-z' }, { type: 'enter' }];
  assert.deepEqual(play(line('2'), { type: 'ctrl-z' }, ...after).sent, [{ endAfter: '2' }]);
  const typing = lineDiscipline(line('2^Z', { endMarked: true }), { type: 'before-insert' });
  assert.equal(typing.handled, true, 'a letter typed after ^Z is not typed');
});

test('Backspace takes ^Z away whole; elsewhere it is the browser\'s', () => {
  const erased = lineDiscipline(line('2^Z', { endMarked: true }), { type: 'delete-back' });
  assert.deepEqual([erased.handled, erased.state.value, erased.state.endMarked], [true, '2', false]);
  const inside = lineDiscipline(line('2^Z', { at: 1, endMarked: true }), { type: 'delete-back' });
  assert.equal(inside.handled, false);
  assert.equal(lineDiscipline(line('23'), { type: 'delete-back' }).handled, false);
});

test('^Z edited away by the browser no longer ends the input', () => {
  const state = line('2^Z', { endMarked: true });
  assert.equal(lineDiscipline(state, { type: 'typed', value: '2^' }).state.endMarked, false);
  assert.equal(lineDiscipline(state, { type: 'typed', value: '12^Z' }).state.endMarked, true);
});

test('a digit the editor types goes where the caret is, replacing a selection', () => {
  const result = lineDiscipline(line('1x3', { at: 1, to: 2 }), { type: 'insert', text: '2' });
  assert.deepEqual([result.handled, result.state.value, result.state.start], [true, '123', 2]);
});

test('the keys that are line events: a digit of the digit row, Ctrl+D and Ctrl+Z, alone', () => {
  const key = (key, more = {}) => ({ key, ctrlKey: false, altKey: false, metaKey: false, ...more });
  const cases = [
    [[key('é'), '2'], { type: 'insert', text: '2' }],
    [[key('d', { ctrlKey: true })], { type: 'ctrl-d' }],
    [[key('Z', { ctrlKey: true })], { type: 'ctrl-z' }],
    [[key('z', { ctrlKey: true, altKey: true })], null],
    [[key('d', { ctrlKey: true, metaKey: true })], null],
    [[key('c', { ctrlKey: true })], null],
    [[key('d')], null],
  ];
  for (const [args, expected] of cases) assert.deepEqual(keyEvent(...args), expected, JSON.stringify(args));
});
