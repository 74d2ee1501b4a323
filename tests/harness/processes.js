// The processes that the browser and screen reader tests start: each is ended
// by its id and waited for, within a time limit, and how it ended is told as
// it was (a status, or the signal that killed it). A program that starts
// others (a browser, a driver, a bus) runs under supervise.py, which answers
// for all of them; make runs each part's tests under its --part mode.
'use strict';

const { spawn } = require('node:child_process');
const path = require('node:path');

const SUPERVISE = path.join(__dirname, 'supervise.py');
// supervise.py's grace and limit after it, with room for a busy machine.
const SUPERVISED_STOP_MS = 25000;
const OUTLIVED_KILL = 124;

// How a process ended, from node's exit event.
const ending = ({ code, signal }) => (signal ? `was killed by ${signal}` : `exited with status ${code}`);

// Resolves with { code, signal } once child has exited, or with null after ms.
function exitOf(child, ms) {
  if (child.exitCode !== null || child.signalCode !== null) {
    return Promise.resolve({ code: child.exitCode, signal: child.signalCode });
  }
  return new Promise((resolve) => {
    const timer = setTimeout(() => {
      child.off('exit', done);
      resolve(null);
    }, ms);
    const done = (code, signal) => {
      clearTimeout(timer);
      resolve({ code, signal });
    };
    child.once('exit', done);
  });
}

// Ends child: SIGTERM, then SIGKILL if it is still there after graceMs; its
// { code, signal } once it has exited, or an error naming it if even SIGKILL
// did not end it within a few seconds.
async function endProcess(child, what, graceMs = 5000) {
  const running = () => child.exitCode === null && child.signalCode === null;
  if (running()) child.kill('SIGTERM');
  let ended = await exitOf(child, graceMs);
  if (ended) return ended;
  child.kill('SIGKILL');
  ended = await exitOf(child, 5000);
  if (ended) return ended;
  throw new Error(`${what} (pid ${child.pid}) still runs after SIGKILL`);
}

// One process under supervise.py, in a group of its own. exited resolves with
// { code, signal } as node saw supervise.py end, which is how the command
// ended; stop() ends it and everything it started and resolves once they are
// all reaped, or throws if that took longer than the limit or some process
// outlived SIGKILL.
function supervised(command, args, { env, pty = false, stdio = ['ignore', 'pipe', 'pipe'] } = {}) {
  const child = spawn('/usr/bin/python3', [SUPERVISE, ...(pty ? ['--pty'] : []), '--', command, ...args], {
    env,
    stdio,
  });
  const exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal })));
  let errors = '';
  if (child.stderr) child.stderr.on('data', (data) => (errors = (errors + data).slice(-4000)));
  return {
    child,
    exited,
    errors: () => errors,
    async stop() {
      const ended = await endProcess(child, `supervise.py for ${command}`, SUPERVISED_STOP_MS);
      if (ended.code === OUTLIVED_KILL) throw new Error(`${command}: ${errors}`);
      return ended;
    },
  };
}

// Closes a browser that puppeteer launched: puppeteer asks it to close and
// then waits for its process without a limit; past graceMs its process group
// is killed, as puppeteer itself does when the browser does not answer.
async function closeLaunched(browser, what, graceMs = 15000) {
  const child = browser.process();
  let timer;
  const late = new Promise((resolve) => (timer = setTimeout(resolve, graceMs, 'late')));
  const closed = browser.close().then(
    () => 'closed',
    (error) => error,
  );
  const outcome = await Promise.race([closed, late]).finally(() => clearTimeout(timer));
  if (outcome !== 'closed' && child && child.exitCode === null && child.signalCode === null) {
    try {
      process.kill(-child.pid, 'SIGKILL');
    } catch {
      child.kill('SIGKILL');
    }
  }
  if (child) await endProcess(child, what, 5000);
  if (outcome instanceof Error) throw outcome;
}

// Stops each of processes (objects with stop()), all of them even when some
// fail, the last started first; throws the first failure after.
async function stopAll(processes) {
  let failure = null;
  for (const process of processes.splice(0).reverse()) {
    try {
      await process.stop();
    } catch (error) {
      failure ||= error;
    }
  }
  if (failure) throw failure;
}

module.exports = { closeLaunched, endProcess, ending, stopAll, supervised };
