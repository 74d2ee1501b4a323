// WebKitGTK for the browser tests: Debian's MiniBrowser, run by its
// WebKitWebDriver under an Xvfb of its own, spoken to over the W3C WebDriver
// protocol with plain HTTP requests. Xvfb and the driver each run under
// supervise.py (tests/harness/processes.js), which ends MiniBrowser and its helpers
// with the driver even when the session cannot be closed, and everything is
// waited for before the temp folder that holds the GTK settings and caches
// goes.
'use strict';

const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { stopAll, supervised } = require('./processes.js');

// Debian ships MiniBrowser, in libwebkit2gtk-4.1-0, under the multiarch
// folder of the machine.
function miniBrowser() {
  for (const folder of fs.readdirSync('/usr/lib')) {
    const binary = path.join('/usr/lib', folder, 'webkit2gtk-4.1/MiniBrowser');
    if (fs.existsSync(binary)) return binary;
  }
  throw new Error('no MiniBrowser under /usr/lib/*/webkit2gtk-4.1 (Debian: libwebkit2gtk-4.1-0)');
}

// MiniBrowser's toolbar keeps its window wider than a phone; shrunk to
// nothing, it lets the page's viewport go down to 360 CSS px.
const SMALL_TOOLBAR =
  '* { font-size: 1px; min-width: 0; min-height: 0; padding: 0; margin: 0; border-width: 0;' +
  ' -gtk-icon-transform: scale(0.1); }\n';

// WebDriver's codes for the keys the tests press.
const KEYS = {
  Enter: '\uE007',
  Backspace: '\uE003',
  Tab: '\uE004',
  ArrowLeft: '\uE012',
  Control: '\uE009',
  Shift: '\uE008',
};

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Xvfb picks a free display itself and writes its number on a pipe.
function startXvfb() {
  const xvfb = supervised('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  const display = new Promise((resolve, reject) => {
    xvfb.child.stdio[3].once('data', (data) => resolve(':' + String(data).trim()));
    xvfb.exited.then(() => reject(new Error(`Xvfb did not start: ${xvfb.errors()}`)));
  });
  return { xvfb, display };
}

// A driver that does not answer a command within this time has hung.
const COMMAND_TIMEOUT = 120000;

// One HTTP request to the driver; the value of its answer, or an error that
// says what the driver said.
async function command(base, method, route, body) {
  const response = await fetch(base + route, {
    method,
    headers: { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(COMMAND_TIMEOUT),
  });
  const answer = await response.json();
  if (!response.ok) {
    const { error, message } = answer.value || {};
    throw new Error(`WebDriver ${method} ${route}: ${error}: ${message}`);
  }
  return answer.value;
}

// WebKit's settings and caches in home. No session bus: GLib would start one
// for the display (dbus-launch) and the bus, when asked, the desktop's
// document portal, which mounts a file system in the cache folder; the tests
// need neither, and a bus address that leads nowhere keeps both from
// starting.
function webKitEnvironment(home, display) {
  const runtime = path.join(home, 'run');
  fs.mkdirSync(runtime, { mode: 0o700 });
  return {
    ...process.env,
    DISPLAY: display,
    HOME: home,
    XDG_CONFIG_HOME: path.join(home, 'config'),
    XDG_CACHE_HOME: path.join(home, 'cache'),
    XDG_DATA_HOME: path.join(home, 'data'),
    XDG_RUNTIME_DIR: runtime,
    DBUS_SESSION_BUS_ADDRESS: `unix:path=${path.join(runtime, 'no-bus')}`,
    NO_AT_BRIDGE: '1',
  };
}

async function launchWebKit() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-webkit-'));
  fs.mkdirSync(path.join(home, 'config/gtk-3.0'), { recursive: true });
  fs.writeFileSync(path.join(home, 'config/gtk-3.0/gtk.css'), SMALL_TOOLBAR);
  const started = [];
  // Each process ended and reaped, within its time limit, then the folder.
  const stopEverything = async () => {
    try {
      await stopAll(started);
    } finally {
      fs.rmSync(home, { recursive: true, force: true });
    }
  };
  // Should node exit with the browser still open, its supervisors are told
  // to end it all: nothing more can be waited for then.
  const signalAll = () => started.forEach(({ child }) => child.kill('SIGTERM'));
  process.once('exit', signalAll);
  try {
    const { xvfb, display } = startXvfb();
    started.push(xvfb);
    const port = await freePort();
    const driver = supervised('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
      stdio: ['ignore', 'ignore', 'inherit'],
      env: webKitEnvironment(home, await display),
    });
    started.push(driver);
    let driverEnded = null;
    driver.exited.then((ended) => (driverEnded = ended));
    const base = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; tries++) {
      if (driverEnded) throw new Error('WebKitWebDriver stopped at start');
      try {
        await command(base, 'GET', '/status');
        break;
      } catch (error) {
        if (tries > 100) throw error;
        await sleep(100);
      }
    }
    const browser = { binary: process.env.MINIBROWSER || miniBrowser(), args: ['--automation'] };
    const { sessionId } = await command(base, 'POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': browser } },
    });
    const session = (method, route, body) =>
      command(base, method, `/session/${sessionId}${route}`, body);
    return {
      session,
      // The session closed, and whether or not it could be, MiniBrowser,
      // the driver and Xvfb ended and waited for.
      async close() {
        try {
          await session('DELETE', '');
        } finally {
          process.removeListener('exit', signalAll);
          await stopEverything();
        }
      },
    };
  } catch (error) {
    process.removeListener('exit', signalAll);
    await stopEverything().catch((failure) => {
      error.message += `\n(stopping WebKit failed too: ${failure.message})`;
    });
    throw error;
  }
}

module.exports = { KEYS, launchWebKit, sleep };
