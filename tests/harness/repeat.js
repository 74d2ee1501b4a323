#!/usr/bin/env node
// The browser suites run many times beside a CPU load, so that a test that
// fails only when the machine is busy shows here, not first on another
// machine (make test-web-repeat).
//
// Usage: repeat.js RUNS LOAD FILE_OR_FOLDER... [-- NODE_TEST_OPTIONS...]
// RUNS runs of node --test over the files, one after another, while LOAD
// busy loops (one a processor when LOAD is empty) hold the processors; each
// run's output goes to build-web/repeat/run-N.log (or to the folder
// COLUMN_TRICK_REPEAT_LOGS names). At the end, each test that failed, by
// file and name, with how many runs of RUNS it failed in; status 1 if any
// did. The busy loops are ended by their ids and waited for.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const root = path.join(__dirname, '..', '..');
const [runsArg, loadArg, ...rest] = process.argv.slice(2);
const split = rest.indexOf('--');
const files = split < 0 ? rest : rest.slice(0, split);
const options = split < 0 ? [] : rest.slice(split + 1);
const runs = Number(runsArg);
const load = loadArg === '' || loadArg === undefined ? os.availableParallelism() : Number(loadArg);
if (!Number.isInteger(runs) || runs < 1 || !Number.isInteger(load) || load < 0 || !files.length) {
  console.error('usage: repeat.js RUNS LOAD FILE_OR_FOLDER... [-- NODE_TEST_OPTIONS...]');
  process.exit(2);
}

const ended = (child) => new Promise((resolve) => (child.exitCode !== null || child.signalCode ? resolve() : child.once('exit', resolve)));
const loops = Array.from({ length: load }, () => spawn(process.execPath, ['-e', 'for (;;);'], { stdio: 'ignore' }));
// Stopped (Ctrl+C), the busy loops are ended too: the suite's own run hears
// the same signal from the terminal.
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, () => {
    for (const loop of loops) loop.kill();
    Promise.all(loops.map(ended)).then(() => process.exit(128 + os.constants.signals[signal]));
  });
}

async function runOnce(number, logs) {
  const log = path.join(logs, `run-${number}.log`);
  const child = spawn(
    process.execPath,
    ['--test', '--test-reporter=tap', `--test-reporter-destination=${log}`,
     `--test-reporter=${path.join(__dirname, 'failures_reporter.mjs')}`, '--test-reporter-destination=stdout',
     ...options, ...files],
    // A runner of its own, even when this runs under node --test (whose
    // variable would make it report to that one instead).
    { cwd: root, stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, NODE_TEST_CONTEXT: undefined } },
  );
  let out = '';
  child.stdout.on('data', (chunk) => (out += chunk));
  await ended(child);
  const failed = out.split('\n').filter(Boolean).map((line) => JSON.parse(line));
  return { failed, status: child.exitCode, log };
}

async function main() {
  const logs = process.env.COLUMN_TRICK_REPEAT_LOGS || path.join(root, 'build-web', 'repeat');
  fs.mkdirSync(logs, { recursive: true });
  for (const old of fs.readdirSync(logs).filter((name) => /^run-\d+\.log$/.test(name))) fs.rmSync(path.join(logs, old));
  const counts = new Map();
  let bad = 0;
  try {
    for (let number = 1; number <= runs; number++) {
      const { failed, status, log } = await runOnce(number, logs);
      const names = new Set(failed.map(({ file, name }) => `${path.relative(root, file) || '?'}: ${name}`));
      if (status !== 0 && !names.size) names.add(`(run ${number} exited with ${status}, no test named)`);
      for (const name of names) counts.set(name, (counts.get(name) || 0) + 1);
      if (names.size) bad++;
      console.log(`run ${number} of ${runs}: ${names.size ? `${names.size} failed (${path.relative(root, log)})` : 'all passed'}`);
    }
  } finally {
    for (const loop of loops) loop.kill();
    await Promise.all(loops.map(ended));
  }
  console.log(`\n${runs - bad} of ${runs} runs passed beside ${load} busy loops`);
  for (const [name, count] of [...counts].sort((a, b) => b[1] - a[1])) console.log(`${count} of ${runs}  ${name}`);
  process.exitCode = counts.size ? 1 : 0;
}

main();
