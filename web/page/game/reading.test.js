// The reading of a game, on transcripts of the console program with the deal
// fixed (1 to 27 in order), played through pipes as a person would: looking at
// each grid before answering.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import test from 'node:test';
import * as Testing from '../../../tests/harness/page_testing.mjs';
import * as Output from './program_output.js';
import { chosenNumber, follow, readGame } from './reading.js';
import { replay } from './replay.js';

// The grids as the tests read them, apart from the page (line ends as LF).
const { columnOf, gatheredOrder, nativeProgram: native, testAgainstNative } = Testing;
const lastGrid = (text) => Testing.lastGrid(text.replace(/\r\n/g, '\n'));

const lastLine = (text) => text.slice(text.lastIndexOf('\n') + 1);
// A whole game; answer(grid, question) gives the line typed at each question.
// The program is ended if the game goes wrong (an answer that throws, or no
// end within 10 s), and waited for.
function play(answer) {
  return new Promise((resolve, reject) => {
    const child = spawn(native, [], { stdio: ['pipe', 'pipe', 'inherit'], timeout: 10000 });
    let text = '';
    let asked = 0;
    let failure = null;
    child.stdout.setEncoding('latin1');
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const line = lastLine(text);
      try {
        if (Output.asksQuestion(line)) {
          child.stdin.write(answer(lastGrid(text), asked++) + '\n');
        } else if ([Output.START, Output.CLOSING].includes(line) || Output.revealedNumber(line) !== null) {
          child.stdin.write('\n');
        }
      } catch (error) {
        failure = error;
        child.kill();
      }
    });
    child.on('error', reject);
    child.on('exit', (status, signal) => {
      if (failure) reject(failure);
      else if (status !== 0) reject(new Error(`the program ended with ${signal || status}:\n${text}`));
      else resolve(text);
    });
  });
}

// The packet between grid and next as dealt row by row: place p is on row
// ceil(p / 3) of next, and its block of 9 is one whole column of grid.
function checkPacket(packet, grid, next, answer) {
  const columns = packet.blocks.map((block) => block.column);
  assert.deepEqual([...columns].sort(), [1, 2, 3]);
  assert.equal(columns[1], answer, 'the named column in the middle');
  for (let place = 1; place <= 27; place++) {
    const number = packet.numbers[place - 1];
    const block = packet.blocks[Math.floor((place - 1) / 9)];
    const start = place - ((place - 1) % 9);
    assert.deepEqual([block.from, block.to], [start, start + 8]);
    assert.equal(number, next[Math.ceil(place / 3) - 1][(place - 1) % 3], `place ${place}`);
    assert.equal(columnOf(grid, number), block.column, `place ${place} in its block`);
  }
}

const playLines = (input) => spawnSync(native, [], { input, encoding: 'latin1' }).stdout;

const summary = (game) => ({
  named: game.steps.map((step) => step.named),
  counts: game.steps.map((step) => step.candidates.length),
  last: game.steps[2].candidates[0],
  revealed: game.revealed,
});

testAgainstNative('each number answered truthfully: 9, 3, then 1 candidate, itself', async () => {
  for (let chosen = 1; chosen <= 27; chosen++) {
    const answers = [];
    const text = await play((grid) => {
      answers.push(columnOf(grid, chosen));
      return String(answers.at(-1));
    });
    const game = readGame(text);
    assert.deepEqual(summary(game), {
      named: answers,
      counts: [9, 3, 1],
      last: chosen,
      revealed: chosen,
    });
    for (const step of game.steps) assert.ok(step.candidates.includes(chosen), `${chosen} dropped`);
    const grids = game.steps.map((step) => step.grid);
    game.packets.forEach((packet, at) =>
      checkPacket(packet, grids[at], grids[at + 1], answers[at]),
    );
    // As the page has it: line ends shown as LF.
    assert.deepEqual(readGame(text.replace(/\r\n/g, '\n')), game);
    // Replayed with the named column in the middle twice: the game played.
    const { packets, place, ...replayed } = replay(game, chosen, [1, 1]);
    assert.deepEqual(replayed, { grids, named: answers, row: 5 }, `${chosen} replayed`);
    assert.deepEqual(packets, game.packets, `${chosen}: the packets replayed`);
    assert.ok(place >= 13 && place <= 15, `${chosen}: the middle of the middle, ${place}`);
  }
});

testAgainstNative('"Et si": each place of the named column, for every number of a game', async () => {
  // A game whose two answers differ, so that both orders of the program
  // show.
  const text = await play((grid) => String(columnOf(grid, 3)));
  const game = readGame(text);
  const programOrders = game.packets.map((packet) => packet.blocks.map((block) => block.column));
  assert.notDeepEqual(programOrders[0], programOrders[1]);
  for (let number = 1; number <= 27; number++) {
    for (const places of [0, 1, 2].flatMap((first) => [0, 1, 2].map((second) => [first, second]))) {
      const { grids, named, row } = replay(game, number, places);
      const what = `${number} at ${places}`;
      assert.deepEqual(grids[0], game.steps[0].grid, what);
      assert.deepEqual(named, grids.map((grid) => columnOf(grid, number)), what);
      for (const at of [0, 1]) {
        const order = gatheredOrder(grids[at], grids[at + 1]);
        assert.equal(order[places[at]], named[at], `${what}: the named column's place`);
        const others = (columns) => columns.filter((column) => column !== named[at]);
        assert.deepEqual(others(order), others(programOrders[at]), `${what}: the others' order`);
      }
      assert.equal(grids[2][row - 1].includes(number), true, what);
      assert.equal(row, 1 + places[0] + 3 * places[1], what);
    }
  }
});

testAgainstNative('answers not about one number read as a game of the revealed one', async () => {
  // The chosen number, and the question whose answer names another column.
  for (const [chosen, wrong] of [[5, 0], [14, 1], [27, 2]]) {
    const answers = [];
    const text = await play((grid, question) => {
      const truth = columnOf(grid, chosen);
      answers.push(question === wrong ? (truth % 3) + 1 : truth);
      return String(answers.at(-1));
    });
    const game = readGame(text);
    assert.notEqual(game.revealed, chosen);
    assert.deepEqual(summary(game), {
      named: answers,
      counts: [9, 3, 1],
      last: game.revealed,
      revealed: game.revealed,
    });
    assert.deepEqual(
      game.steps.map((step) => step.candidates.includes(chosen)),
      [0, 1, 2].map((question) => question < wrong),
      'the chosen number leaves the candidates at the false answer',
    );
    // Every number followed: where it is in each grid, every answer that
    // did not name its column and the first of them, none for the revealed
    // one.
    const grids = game.steps.map((step) => step.grid);
    for (let number = 1; number <= 27; number++) {
      const columns = grids.map((grid) => columnOf(grid, number));
      const followed = follow(game, number);
      assert.deepEqual(followed.places.map((place) => place.column), columns);
      followed.places.forEach(({ row, column }, at) =>
        assert.equal(grids[at][row - 1][column - 1], number),
      );
      const wrong = [0, 1, 2].filter((at) => columns[at] !== answers[at]);
      assert.deepEqual(followed.wrong, wrong, `${number}`);
      assert.equal(followed.leftAt, wrong.length ? wrong[0] : -1, `${number}`);
      assert.equal(followed.leftAt === -1, number === game.revealed);
    }
    assert.equal(follow(game, chosen).leftAt, wrong);
  }
});

test('a number given: 1 to 27 in digits, blanks around', () => {
  const cases = [
    ['7', 7], [' 27 ', 27], ['1', 1], ['09', 9], ['\t12\n', 12],
    ['0', null], ['28', null], ['100', null], ['', null], ['  ', null], ['abc', null],
    ['1.5', null], ['+3', null], ['-1', null], ['1 2', null], ['0x1', null], ['٣', null],
  ];
  for (const [typed, number] of cases) {
    assert.equal(chosenNumber(typed), number, JSON.stringify(typed));
  }
});

testAgainstNative('re-prompts and answers in other forms read as the plain answers', () => {
  const plain = readGame(playLines('\n2\n3\n2\n\n\n'));
  const odd = readGame(playLines('\n4\n0x2\n\n-1\n+3\n 2 \n\n\n'));
  assert.deepEqual(summary(odd), { named: [2, 3, 2], counts: [9, 3, 1], last: 15, revealed: 15 });
  assert.deepEqual(odd, plain);
});

testAgainstNative('nothing to read until the revealed number is written', () => {
  for (const input of ['', '\n', '\n2\n', '\n2\n2\n', '\n2\n2\nabc\n', '\n2\n2\n\x1a']) {
    assert.equal(readGame(playLines(input)), null, JSON.stringify(input));
  }
  // Every cut of a whole game: nothing before the revealed number, the same
  // game once it is written. (The program writes it whole, with its text.)
  const text = playLines('\n2\n2\n2\n\n\n');
  const number = text.indexOf(Output.REVEAL) + Output.REVEAL.length;
  assert.equal(summary(readGame(text)).revealed, 14);
  for (let cut = 0; cut <= text.length; cut++) {
    const game = readGame(text.slice(0, cut));
    if (cut <= number) assert.equal(game, null, `cut at ${cut}`);
    else if (cut >= number + 2) assert.deepEqual(game, readGame(text), `cut at ${cut}`);
  }
});

testAgainstNative('a grid that is not the one before gathered and dealt: no game', () => {
  // The second grid's first two rows swapped: each block of 9 still holds
  // a whole column's numbers, but not top to bottom.
  const lines = playLines('\n2\n2\n2\n\n\n').split('\n');
  const rows = lines.flatMap((line, at) => (Output.rowNumbers(line.replace(/\r$/, '')) ? [at] : []));
  const [first, second] = [rows[9], rows[10]];
  [lines[first], lines[second]] = [lines[second], lines[first]];
  assert.equal(readGame(lines.join('\n')), null);
});
