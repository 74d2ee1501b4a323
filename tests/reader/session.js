// A page played with Debian's screen reader, Orca, as a blind player would:
// a display of its own (Xvfb), a private D-Bus session bus, the AT-SPI bus,
// Orca with its default settings in an empty home, and Firefox ESR or
// Chromium on that display with its accessibility on. Keys reach the browser
// as X key events (xdotool, through XTEST), the way a keyboard's do, so that
// the browser reports them to AT-SPI and Orca hears them too: keys that a
// driver injects into the page never pass through the toolkit, and Orca would
// neither echo them nor stop speaking at them.
//
// What Orca says is read from its debug log, which it writes to a
// pseudo-terminal (supervise.py), so that each utterance arrives as it is
// spoken. Each process runs under supervise.py (tests/harness/processes.js), which
// reaps all that it starts, and is stopped by its pid within a time limit,
// even when a test fails; a session's Orca is ended and reaped before the next
// may start, since Orca refuses to start beside another of the same user.
'use strict';

const { execFile } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { promisify } = require('node:util');
const { CHROMIUM, FIREFOX, site } = require('../harness/facts.js');
const { TITLE } = require('../harness/page_words.js');
const { ending, stopAll, supervised } = require('../harness/processes.js');

const START_TIMEOUT = 60000;
const SPEECH_TIMEOUT = 30000;
const SPEECH = /^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '/;
// The text in quotes, then the voice, a Python dict or a list of them.
const UTTERANCE = /SPEECH OUTPUT: '([\s\S]*?)' ?(?:[[{][\s\S]*[\]}])?$/;
const INTERRUPT = /^\d\d:\d\d:\d\d\.\d+ - DEFAULT: Interrupting presentation/;
const TIMESTAMPED = /^\d\d:\d\d:\d\d\.\d+ - /;

const run = promisify(execFile);

// The speech in Orca's debug log, as entries { text } and, where Orca cut
// what it was saying short, { interrupted: true }. An utterance may span
// lines: Orca indents the lines after the first by 18 spaces, so it is whole
// at the next line, which comes at once (what Orca hands speech-dispatcher).
class SpeechLog {
  constructor() {
    this.entries = [];
    this.partial = '';
    this.pending = null;
    this.waiters = new Set();
    this.ended = null;
  }

  feed(chunk) {
    const lines = (this.partial + chunk).split('\n');
    this.partial = lines.pop();
    for (const line of lines) this.line(line);
  }

  line(line) {
    if (this.raw) this.raw.write(line + '\n');
    if (this.pending !== null && line.startsWith(' '.repeat(18)) && !TIMESTAMPED.test(line)) {
      this.pending += '\n' + line.slice(18);
      return;
    }
    this.flush();
    if (INTERRUPT.test(line)) this.add({ interrupted: true });
    else if (SPEECH.test(line)) this.pending = line;
  }

  flush() {
    if (this.pending === null) return;
    const [, text] = UTTERANCE.exec(this.pending) || [null, this.pending];
    this.pending = null;
    this.add({ text });
  }

  add(entry) {
    this.entries.push(entry);
    for (const waiter of this.waiters) waiter();
  }

  // The first utterance from entry index from on for which predicate is
  // true, as soon as Orca says it.
  waitFor(predicate, { from = 0, timeout = SPEECH_TIMEOUT, what = String(predicate) } = {}) {
    return new Promise((resolve, reject) => {
      const check = () => {
        for (let at = from; at < this.entries.length; at++) {
          const entry = this.entries[at];
          if (entry.text !== undefined && predicate(entry.text)) {
            done();
            resolve({ ...entry, index: at });
            return;
          }
        }
        if (this.ended) {
          done();
          reject(new Error(`${this.ended} before Orca said ${what}`));
        }
      };
      const timer = setTimeout(() => {
        done();
        const said = this.transcript(from);
        reject(new Error(`Orca did not say ${what} within ${timeout} ms; it said:\n${said}`));
      }, timeout);
      const done = () => {
        clearTimeout(timer);
        this.waiters.delete(check);
      };
      this.waiters.add(check);
      check();
    });
  }

  end(reason) {
    this.flush();
    this.ended = reason;
    for (const waiter of this.waiters) waiter();
  }

  texts(from = 0, to = this.entries.length) {
    return this.entries
      .slice(from, to)
      .filter((entry) => entry.text !== undefined)
      .map((entry) => entry.text);
  }

  transcript(from = 0) {
    return this.entries
      .slice(from)
      .map((entry) => (entry.interrupted ? '  (interrompu)' : `  « ${entry.text} »`))
      .join('\n');
  }
}

const firstLine = (stream) =>
  new Promise((resolve, reject) => {
    let text = '';
    const onData = (data) => {
      text += data;
      const end = text.indexOf('\n');
      if (end < 0) return;
      stream.off('data', onData);
      resolve(text.slice(0, end).trim());
    };
    stream.on('data', onData);
    stream.once('end', () => reject(new Error('ended before its first line')));
  });

// Asks check() again until it says yes: for the readiness of a program that
// tells it no other way.
async function until(check, what, ms = START_TIMEOUT) {
  const deadline = Date.now() + ms;
  while (!(await check().catch(() => false))) {
    if (Date.now() > deadline) throw new Error(`${what}: not ready in ${ms} ms`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

function withTimeout(promise, what, ms = START_TIMEOUT) {
  let timer;
  return Promise.race([
    promise,
    new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Error(`${what}: no answer in ${ms} ms`)), ms);
    }),
  ]).finally(() => clearTimeout(timer));
}

// Firefox opens the page and nothing else: no first-run pages, no offer to
// translate a French page, no network of its own.
const FIREFOX_PREFS = {
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.homepage_override.mstone': 'ignore',
  'browser.aboutwelcome.enabled': false,
  'browser.translations.enable': false,
  'browser.translations.automaticallyPopup': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'toolkit.telemetry.reportingpolicy.firstRun': false,
  'app.update.auto': false,
  'extensions.update.enabled': false,
  'browser.safebrowsing.malware.enabled': false,
  'browser.safebrowsing.phishing.enabled': false,
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'browser.newtabpage.enabled': false,
  'sidebar.revamp': false,
};

function browserCommand(engine, url, dir) {
  if (engine === 'firefox') {
    const profile = path.join(dir, 'firefox');
    fs.mkdirSync(profile);
    const prefs = Object.entries(FIREFOX_PREFS).map(
      ([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});`,
    );
    fs.writeFileSync(path.join(profile, 'user.js'), prefs.join('\n') + '\n');
    return [FIREFOX, ['--no-remote', '--new-instance', '--profile', profile, url]];
  }
  if (engine === 'chromium') {
    return [
      CHROMIUM,
      [
        `--user-data-dir=${path.join(dir, 'chromium')}`,
        '--force-renderer-accessibility',
        '--no-sandbox',
        '--no-first-run',
        '--no-default-browser-check',
        '--disable-gpu',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--disable-features=Translate',
        '--password-store=basic',
        '--window-size=1280,1000',
        url,
      ],
    ];
  }
  throw new Error(`no engine named ${engine}`);
}

// An X display of its own and a window manager on it, as on any desktop: the
// manager gives the browser's window the keyboard focus and makes it the
// active one, which Orca follows. Another test's Xvfb on this machine may be
// leaving the display that Xvfb just took, and take its socket with it: the
// manager cannot open it then, and another display is tried.
async function startDisplay(env, started) {
  for (let tries = 1; ; tries++) {
    const xvfb = supervised('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
      env,
      stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
    });
    started.push(xvfb);
    const display = ':' + (await withTimeout(firstLine(xvfb.child.stdio[3]), 'Xvfb'));
    const wm = supervised('matchbox-window-manager', ['-use_titlebar', 'no'], {
      env: { ...env, DISPLAY: display },
    });
    started.push(wm);
    let lost = null;
    wm.exited.then((ended) => {
      lost = `the window manager ${ending(ended)} on ${display}: ${wm.errors()}`;
    });
    await until(async () => {
      if (lost !== null) return true;
      const { stdout } = await run('xprop', ['-display', display, '-root', '_NET_SUPPORTING_WM_CHECK']);
      return /window id/.test(stdout);
    }, 'the window manager');
    if (lost === null) return display;
    await wm.stop();
    await xvfb.stop();
    started.splice(started.indexOf(xvfb), 2);
    if (tries === 3) throw new Error(lost);
  }
}

// Starts everything for one engine and opens url. Resolves once the browser's
// window is there and active. Orca's whole debug log is copied to debugLog
// if given.
async function startReader(engine, url, { debugLog } = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), `column-trick-reader-${engine}-`));
  const home = path.join(dir, 'home');
  const runtime = path.join(dir, 'run');
  fs.mkdirSync(home);
  fs.mkdirSync(runtime, { mode: 0o700 });
  const env = {
    PATH: process.env.PATH,
    HOME: home,
    XDG_RUNTIME_DIR: runtime,
    XDG_CONFIG_HOME: path.join(home, '.config'),
    XDG_DATA_HOME: path.join(home, '.local/share'),
    XDG_CACHE_HOME: path.join(home, '.cache'),
    LANG: 'C.UTF-8',
  };
  // This machine has no sound card: speech-dispatcher, which Orca speaks
  // through, would hang on its audio output and Orca with it. Its own
  // settings, in the empty home, send the sound to libao's null device;
  // Orca's settings stay its defaults.
  const speechd = path.join(env.XDG_CONFIG_HOME, 'speech-dispatcher');
  fs.mkdirSync(speechd, { recursive: true });
  const system = fs.readFileSync('/etc/speech-dispatcher/speechd.conf', 'utf8');
  fs.writeFileSync(path.join(speechd, 'speechd.conf'), system + '\nAudioOutputMethod "libao"\n');
  fs.writeFileSync(path.join(home, '.libao'), 'default_driver=null\n');
  const started = [];
  const speech = new SpeechLog();
  if (debugLog) speech.raw = fs.createWriteStream(debugLog);

  // Everything ended and reaped, the bus's activated services (a document
  // portal's mount in run/) with it, before the folder goes.
  const stopSession = async () => {
    try {
      await stopAll(started);
    } finally {
      if (speech.raw) await new Promise((resolve) => speech.raw.end(resolve));
      fs.rmSync(dir, { recursive: true, force: true });
    }
  };

  try {
    env.DISPLAY = await startDisplay(env, started);

    const bus = supervised(
      'dbus-daemon',
      ['--session', '--nofork', '--nopidfile', `--address=unix:path=${runtime}/bus`, '--print-address=1'],
      { env },
    );
    started.push(bus);
    env.DBUS_SESSION_BUS_ADDRESS = await withTimeout(firstLine(bus.child.stdout), 'dbus-daemon');

    started.push(supervised('/usr/libexec/at-spi-bus-launcher', ['--launch-immediately'], { env }));
    const launcher = run('gdbus', ['wait', '--session', '--timeout', '30', 'org.a11y.Bus'], { env });
    await withTimeout(launcher, 'the AT-SPI bus');

    const orca = supervised('orca', ['--debug-file={pty}'], { env, pty: true });
    started.push(orca);
    orca.child.stdout.setEncoding('utf8');
    orca.child.stdout.on('data', (data) => speech.feed(data));
    orca.exited.then((ended) => speech.end(`Orca ${ending(ended)}: ${orca.errors()}`));
    const on = (text) => text === 'Screen reader on.';
    await speech.waitFor(on, { timeout: START_TIMEOUT, what: 'that it is on' });

    const [command, args] = browserCommand(engine, url, dir);
    const from = speech.entries.length;
    started.push(supervised(command, args, { env }));
    const xdo = (...args) => run('xdotool', args, { env, timeout: START_TIMEOUT });
    // A window may go while xdotool looks through them (Chromium makes
    // short-lived ones): then it looks again.
    await until(
      async () => {
        const title = TITLE;
        await xdo('search', '--sync', '--onlyvisible', '--name', title, 'windowactivate', '--sync');
        return true;
      },
      'the browser window',
    );
    return {
      engine,
      speech,
      // The index of the next utterance, to wait for what follows an action.
      mark: () => speech.entries.length,
      waitForSpeech: (predicate, options = {}) => speech.waitFor(predicate, { from, ...options }),
      type: (text) => xdo('type', '--delay', '60', text),
      key: (...names) => xdo('key', '--delay', '60', ...names),
      stop: stopSession,
    };
  } catch (error) {
    await stopSession().catch((failure) => {
      error.message += `\n(stopping the session failed too: ${failure.message})`;
    });
    throw error;
  }
}

// A session for one test t, stopped after it, its transcript and Orca's
// debug log kept beside the site: build-web/reader-ENGINE-NAME.txt and .log.
async function startReaderFor(t, engine, url, name) {
  const kept = path.join(path.dirname(site), `reader-${engine}-${name}`);
  const reader = await startReader(engine, url, { debugLog: `${kept}.log` });
  t.after(async () => {
    fs.writeFileSync(`${kept}.txt`, reader.speech.transcript() + '\n');
    await reader.stop();
  });
  return reader;
}

module.exports = { SpeechLog, startReader, startReaderFor };
