// What the page says of each write of the program, on the writes of the
// console program with the deal fixed (tests/native/data): a grid column by column,
// then the line it waits on, without the " :" that ends a prompt.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import test from 'node:test';
import { escapeRegExp as escape, transcriptPath } from '../../../tests/harness/page_testing.mjs';
import * as Output from '../game/program_output.js';
import { columnName } from '../words.js';
import { createSpokenLog, utterance } from './spoken.js';

const transcript = fs.readFileSync(transcriptPath('zero_deal_2_2_2.txt'), 'latin1');


// The program's writes, each up to the read that follows it: after the start
// prompt's line, a question, the number revealed, the closing line.
function writes(text) {
  const reads = [`${escape(Output.START)}\r\n`, escape(Output.FIRST), escape(Output.LATER), `${escape(Output.REVEAL)}\\d+`];
  const ends = new RegExp(`(${[...reads, escape(Output.CLOSING)].join('|')})`, 'g');
  const found = [];
  let from = 0;
  for (const match of text.matchAll(ends)) {
    found.push(text.slice(from, match.index + match[0].length));
    from = match.index + match[0].length;
  }
  return found;
}

// Nine numbers from start, step apart, as said: two digits each.
const nine = (start, step) =>
  Array.from({ length: 9 }, (_, at) => String(start + at * step).padStart(2, '0')).join(', ');

// A grid as said, its columns' numbers given: each column named, then its nine.
const grid = (...columns) => columns.map((numbers, at) => `${columnName(at + 1)} : ${numbers}.`).join(' ');

// A prompt as said: without the " :" that ends it for the eye.
const asked = (prompt) => prompt.replace(/\s*:\s*$/, '');

test('each write of a game is said as its grid by columns, then its last line', () => {
  const [opening, first, second, third, reveal, closing] = writes(transcript);
  const cases = [
    [opening, Output.START],
    [
      first,
      `${grid(nine(1, 1), nine(10, 1), nine(19, 1))} ${asked(Output.FIRST)}`,
    ],
    [
      second,
      `${grid(nine(1, 3), nine(2, 3), nine(3, 3))} ${asked(Output.LATER)}`,
    ],
    [third, new RegExp(`^${escape(columnName(1))} : 01, 10, 19, 02, 11, 20, 03, 12, 21\\. .* ${escape(asked(Output.LATER))}$`)],
    [Output.REPROMPT, asked(Output.REPROMPT)],
    [reveal, `${Output.REVEAL}14`.trim()],
    [closing, Output.CLOSING],
    ['\r\n', ''],
  ];
  for (const [write, said] of cases) {
    if (said instanceof RegExp) assert.match(utterance(write), said);
    else assert.equal(utterance(write), said);
  }
});

test('rows cut short are no grid, and the banner says nothing', () => {
  const rows = transcript.split('\r\n').filter((line) => line.includes('|'));
  const question = asked(Output.FIRST);
  const eight = `\r\n${rows.slice(0, 8).join('\r\n')}\r\n\r\n${question}  :  `;
  assert.equal(utterance(eight), question);
  const lines = transcript.split('\r\n');
  const banner = lines.slice(0, lines.findLastIndex((line) => Output.shapeLine(line).kind === 'banner') + 1).join('\r\n');
  assert.equal(utterance(banner), '');
});

// Just enough of a log element for createSpokenLog: its paragraphs' text.
function logElement() {
  const paragraphs = [];
  const textNode = (data) => ({
    data,
    get length() {
      return this.data.length;
    },
    appendData(more) {
      this.data += more;
    },
  });
  const createElement = () => ({
    set textContent(text) {
      this.firstChild = textNode(text);
    },
  });
  return {
    ownerDocument: { createElement },
    append: (paragraph) => paragraphs.push(paragraph),
    replaceChildren: () => paragraphs.splice(0),
    said: () => paragraphs.map((paragraph) => paragraph.firstChild.data).join(' '),
  };
}

test('F2 says again what the program waits on: the grid, its question, the re-prompt after it', () => {
  const log = logElement();
  const spoken = createSpokenLog(log);
  const [opening, first, second] = writes(transcript);
  const again = () => {
    const before = log.said();
    spoken.repeat();
    return log.said().slice(before.length).replace(/^[.]? /, '');
  };
  spoken.programWrote(opening);
  assert.equal(again(), utterance(Output.START));
  spoken.programWrote(first);
  assert.equal(again(), utterance(first));
  spoken.programWrote(Output.REPROMPT);
  assert.equal(again(), `${utterance(first)} ${utterance(Output.REPROMPT)}`);
  spoken.programWrote(Output.REPROMPT);
  assert.equal(again(), `${utterance(first)} ${utterance(Output.REPROMPT)}`, 'the grid once, the last re-prompt');
  spoken.programWrote(second);
  assert.equal(again(), utterance(second));
  spoken.clear();
  assert.equal(again(), '', 'nothing to say again on a new run');
});
