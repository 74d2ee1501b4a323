// The line assembly of the console: the program's output in pieces of any
// size becomes the same lines, the line not yet ended shown as it comes, and
// only lines that began a console line laid out as a shape. node --test web/
import assert from 'node:assert/strict';
import test from 'node:test';
import { LineAssembly } from './lines.js';

const ROW = ' '.repeat(32) + '|01|  |10|  |19|';
const LONG = 'x'.repeat(81);

// What a console shows for the steps: whole lines laid out as [line, whole],
// the rest as text, the line not yet ended as its pieces.
function shown(pieces, assembly = new LineAssembly()) {
  const laidOut = [];
  let open = [];
  for (const step of pieces.flatMap((piece) => assembly.write(piece))) {
    if (step.more !== undefined) {
      open.push(step.more);
      continue;
    }
    if (step.rest !== undefined) laidOut.push([open.join('') + step.rest.replace(/\n$/, ''), false]);
    else laidOut.push([step.line, step.whole]);
    if (step.replaces !== undefined) assert.equal(step.replaces, open.length > 0, 'the pieces shown are replaced');
    open = [];
  }
  return { laidOut, open: open.join(''), lastLine: assembly.lastLine };
}

test('the same lines however the output is cut', () => {
  const text = `\n${ROW}\r\n${ROW}\nDans quelle colonne ?  :  `.replace(/\r/g, '');
  const whole = shown([text]);
  assert.deepEqual(whole.laidOut, [['', true], [ROW, true], [ROW, true]]);
  assert.equal(whole.open, 'Dans quelle colonne ?  :  ');
  const lines = ({ laidOut, open }) => ({ laidOut, open });
  for (let cut = 1; cut < text.length; cut++) {
    assert.deepEqual(lines(shown([text.slice(0, cut), text.slice(cut)])), lines(whole), `cut at ${cut}`);
  }
  assert.deepEqual(lines(shown([...text])), lines(whole), 'a character at a time');
});

test('a line begun after another text (an echo) is no shape; one too long is text', () => {
  const assembly = new LineAssembly();
  assert.deepEqual(assembly.write('2'), [{ more: '2' }]);
  assembly.interrupt('2\n');
  assert.deepEqual(shown([`${ROW}\n`], assembly).laidOut, [[ROW, true]], 'after an echo ending its line');
  const midLine = new LineAssembly();
  midLine.interrupt('typed');
  assert.deepEqual(shown([`${ROW}\n`], midLine).laidOut, [[ROW, false]], 'after text not ended');
  const inPieces = new LineAssembly();
  inPieces.interrupt('typed');
  assert.deepEqual(shown([ROW.slice(0, 9), `${ROW.slice(9)}\n`], inPieces).laidOut, [[ROW, false]], 'in pieces');
  assert.deepEqual(shown([LONG.slice(0, 40), LONG.slice(40), '\n']).laidOut, [[LONG, false]], 'too long');
});

// Noted as it is written, the newest piece of a line not yet ended standing
// for it: the program writes each of its prompts in one piece.
test('the last line not blank is the question asked', () => {
  assert.equal(shown(['Question ?  :  ']).lastLine, 'Question ?  :  ');
  assert.equal(shown(['Question ?  :  ', '\n', '   \n', '\n']).lastLine, 'Question ?  :  ');
  assert.equal(shown(['Le numero : ', '9']).lastLine, '9', 'the newest piece of a line');
});

test('the opening already shown is taken over, its last line going on', () => {
  const assembly = new LineAssembly();
  assembly.adopt(`${ROW}\nSi vous ete pret`, true);
  assert.equal(assembly.lastLine, 'Si vous ete pret');
  assert.deepEqual(assembly.write(' appuyiez\n'), [{ line: 'Si vous ete pret appuyiez', whole: true, replaces: true }]);
  const notShown = new LineAssembly();
  notShown.adopt('done\n', false);
  assert.deepEqual(notShown.write(`${ROW}\n`), [{ line: ROW, whole: true, replaces: false }]);
});
