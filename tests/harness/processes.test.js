// What the browser and screen reader tests rely on to end what they start
// (tests/harness/processes.js, and tests/harness/supervise.py for one program
// and for a part's tests), tried on small shell commands that misbehave as a
// browser's helpers or a daemon may.
//
// Run by make test-web: node --test tests/harness/processes.test.js
'use strict';

const { endProcess, ending, supervised } = require('./processes.js');

const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');

let work;
before(() => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-processes-'));
});
after(() => fs.rmSync(work, { recursive: true, force: true }));

const running = (pid) => {
  try {
    return !/^\S+ \(.*\) Z /.test(fs.readFileSync(`/proc/${pid}/stat`, 'utf8'));
  } catch {
    return false;
  }
};

// The numbers in a command's pid files (one each, in one folder), once all
// are written: looked at again at each change in the folder.
function pidsIn(files) {
  return new Promise((resolve) => {
    const read = (file) => (fs.existsSync(file) ? Number(fs.readFileSync(file, 'utf8')) : 0);
    const look = () => {
      const pids = files.map(read);
      if (!pids.every(Boolean)) return;
      watcher.close();
      resolve(pids);
    };
    const watcher = fs.watch(path.dirname(files[0]), look);
    look();
  });
}

test('a command that dies by a signal is reported as killed by it, not as exited', async () => {
  const crash = supervised('bash', ['-c', 'kill -SEGV $$']);
  const ended = await crash.exited;
  assert.deepEqual(ended, { code: null, signal: 'SIGSEGV' });
  assert.equal(ending(ended), 'was killed by SIGSEGV');
  assert.equal(ending(await supervised('bash', ['-c', 'exit 3']).exited), 'exited with status 3');
});

// A daemon's child in a session of its own, both deaf to SIGTERM: the child
// comes to supervise.py only once SIGKILL has ended its parent.
test('a descendant reparented to supervise.py after its sweep is still ended', { timeout: 30000 }, async () => {
  const [parentFile, childFile] = ['parent', 'child'].map((name) => path.join(work, name));
  const script = (name, lines) => {
    fs.writeFileSync(path.join(work, name), ['trap "" TERM', ...lines, ''].join('\n'));
    return path.join(work, name);
  };
  const child = script('child.sh', [`echo $$ >${childFile}`, 'while :; do sleep 1; done']);
  const parent = script('parent.sh', [`setsid bash ${child} &`, `echo $$ >${parentFile}`, 'wait']);
  const daemon = supervised('bash', ['-c', `setsid bash ${parent} & sleep 60`]);
  const pids = await pidsIn([parentFile, childFile]);
  const stopped = Date.now();
  assert.deepEqual(await daemon.stop(), { code: null, signal: 'SIGTERM' });
  assert.ok(Date.now() - stopped < 20000, 'within the time limit');
  assert.deepEqual(pids.filter(running), [], 'no process left');
});

test('a child deaf to SIGTERM is killed after the grace and waited for', async (t) => {
  const deaf = spawn('bash', ['-c', 'trap "" TERM; echo ready; while :; do sleep 1; done'], { stdio: 'pipe' });
  t.after(() => deaf.kill('SIGKILL'));
  await new Promise((resolve) => deaf.stdout.once('data', resolve));
  assert.deepEqual(await endProcess(deaf, 'a deaf child', 200), { code: null, signal: 'SIGKILL' });
});

test("a part's supervisor names what its tests left running, ends it and fails", (t) => {
  const pidFile = path.join(work, 'left');
  const daemon = `setsid bash -c 'echo $$ >${pidFile}; exec sleep 1000' </dev/null >/dev/null 2>&1`;
  const leaky = `(${daemon} &); until [ -s ${pidFile} ]; do :; done`;
  const check = path.join(__dirname, 'supervise.py');
  const result = spawnSync(check, ['--part', 'demo', '--', 'bash', '-c', leaky], { encoding: 'utf8', timeout: 30000 });
  const pid = Number(fs.readFileSync(pidFile, 'utf8'));
  t.after(() => running(pid) && process.kill(pid, 'SIGKILL'));
  assert.equal(result.status, 1, result.stderr);
  assert.match(result.stderr, new RegExp(`^  ${pid} sleep 1000$`, 'm'));
  assert.equal(running(pid), false, 'ended');

  const clean = spawnSync(check, ['--part', 'demo', '--', 'bash', '-c', 'exit 0'], { encoding: 'utf8' });
  assert.deepEqual([clean.status, clean.stderr], [0, '']);
});
