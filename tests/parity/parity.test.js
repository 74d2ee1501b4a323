// The WebAssembly build run under node against the console program, both with
// the deal fixed to draws of 0: for every input, the same standard output,
// standard error and exit status, byte for byte.
//
// Run by make test-web: node --test tests/parity/parity.test.js
'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const { INCORRECT_NUMBER, errorReport } = require('../../web/page/game/program_output.js');

const { nativeProgram: native, root, transcriptPath, wasmProgram: wasm } = require('../harness/facts.js');

const transcript = (name) => fs.readFileSync(transcriptPath(name));

// The inputs of the stored transcripts and of the dialogue's unit tests: whole
// runs, re-prompts, each failure and end of input at every kind of wait.
const scripted = [
  '\n1\n1\n1\n\n\n',
  '\n2\n2\n2\n\n\n',
  '\n3\n1\n2\r\n\r\n\r\n',
  'anything\n\n \t\n0\n\n4 x\n2\n2\n-7\n2\n\n\n',
  '\nabc\n2\n2\n\n\n',
  '\n2\n2abc\n',
  '\n2\n2\n0\n2147483648\n',
  '\n2\n',
  '',
  '\n2\n\x1a2\n2\n',
  '\n2\n2\n2',
  '\n2\n2\n2\x1a\n\n',
  '\n$2\nx2\n0X2\n\n\n',
  '\nSaisie é\n',
  // Longer than a read of either program, so that lines span reads.
  'x'.repeat(200000) + '\n2\n2\n' + ' '.repeat(70000) + '2\n\n\n',
].map((text) => ({ name: JSON.stringify(text).slice(0, 60), bytes: Buffer.from(text, 'latin1') }));

const corpus = ['answer', 'dialogue'].flatMap((target) => {
  const folder = path.join(root, 'fuzz/corpus', target);
  return fs.readdirSync(folder).sort().map((file) => ({
    name: `fuzz/corpus/${target}/${file}`,
    bytes: fs.readFileSync(path.join(folder, file)),
  }));
});

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-parity-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));

// stdin is the input as a file, or through a pipe.
function run(command, args, bytes, through) {
  // The page writes the report in UTF-8; so does the console program in a
  // UTF-8 locale, whatever the caller's.
  const env = { ...process.env, LC_ALL: 'C.UTF-8' };
  const options = { timeout: 30000, maxBuffer: 64 << 20, env };
  let fd = null;
  if (through === 'file') {
    const file = path.join(scratch, 'input');
    fs.writeFileSync(file, bytes);
    fd = fs.openSync(file, 'r');
    options.stdio = [fd, 'pipe', 'pipe'];
  } else {
    options.input = bytes;
  }
  const result = spawnSync(command, args, options);
  if (fd !== null) fs.closeSync(fd);
  assert.equal(result.error, undefined, `${command} could not run`);
  return { stdout: result.stdout, stderr: result.stderr, status: result.status };
}

const runNative = (bytes, through) => run(native, [], bytes, through);
const runWasm = (bytes, through) => run(process.execPath, [wasm], bytes, through);

test('both programs play the stored transcripts', () => {
  for (const [input, name] of [
    ['\n1\n1\n1\n\n\n', 'zero_deal_1_1_1.txt'],
    ['\n2\n2\n2\n\n\n', 'zero_deal_2_2_2.txt'],
  ]) {
    for (const program of [runNative, runWasm]) {
      const result = program(Buffer.from(input), 'pipe');
      assert.deepEqual(result, { stdout: transcript(name), stderr: Buffer.alloc(0), status: 0 });
    }
  }
});

test('a failure gives the same report, accents in UTF-8', () => {
  const result = runWasm(Buffer.from('\nabc\n'), 'pipe');
  assert.equal(result.status, 1);
  assert.equal(
    result.stderr.toString('utf8'),
    errorReport(INCORRECT_NUMBER).replace(/\n/g, '\r\n'),
  );
});

for (const through of ['file', 'pipe']) {
  test(`same bytes and status for every input, stdin a ${through}`, async (t) => {
    const inputs = through === 'file' ? [...scripted, ...corpus] : scripted;
    for (const input of inputs) {
      await t.test(input.name, () => {
        const expected = runNative(input.bytes, through);
        const actual = runWasm(input.bytes, through);
        assert.equal(actual.status, expected.status, 'exit status');
        assert.ok(actual.stdout.equals(expected.stdout), 'standard output');
        assert.ok(actual.stderr.equals(expected.stderr), 'standard error');
      });
    }
  });
}
