// WebKitGTK for the browser tests: Debian's MiniBrowser, run by its
// WebKitWebDriver under an Xvfb of its own, spoken to by selenium-webdriver
// (from web/node_modules) over the W3C WebDriver protocol. Xvfb and the
// driver each run under supervise.py (tests/harness/processes.js), which ends
// MiniBrowser and its helpers with the driver even when the session cannot
// be closed, and everything is waited for before the temp folder that holds
// the GTK settings and caches goes.
'use strict';

const fs = require('node:fs');
const { createRequire } = require('node:module');
const os = require('node:os');
const path = require('node:path');
const { setTimeout: sleep } = require('node:timers/promises');
const { miniBrowser } = require('./facts.js');
const { stopAll, supervised } = require('./processes.js');

const fromWeb = createRequire(path.join(__dirname, '..', '..', 'web', 'package.json'));
const { Capabilities, Key, WebDriver } = fromWeb('selenium-webdriver');
const { Executor, HttpClient } = fromWeb('selenium-webdriver/http');
const { waitForServer } = fromWeb('selenium-webdriver/http/util');
const { findFreePort } = fromWeb('selenium-webdriver/net/portprober');

// MiniBrowser's toolbar keeps its window wider than a phone; shrunk to
// nothing, it lets the page's viewport go down to 360 CSS px.
const SMALL_TOOLBAR =
  '* { font-size: 1px; min-width: 0; min-height: 0; padding: 0; margin: 0; border-width: 0;' +
  ' -gtk-icon-transform: scale(0.1); }\n';

// WebDriver's keys for the names the tests press them by (puppeteer's).
const KEYS = {
  Enter: Key.ENTER,
  Backspace: Key.BACK_SPACE,
  Tab: Key.TAB,
  ArrowLeft: Key.ARROW_LEFT,
  ArrowRight: Key.ARROW_RIGHT,
  ArrowUp: Key.ARROW_UP,
  ArrowDown: Key.ARROW_DOWN,
  PageUp: Key.PAGE_UP,
  PageDown: Key.PAGE_DOWN,
  Space: Key.SPACE,
  Control: Key.CONTROL,
  Shift: Key.SHIFT,
};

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

// selenium's executor, a command failing at once if the driver exits before
// answering it (selenium's HTTP client would wait for ever); a script or a
// page that hangs is the driver's own session timeouts' to end.
class DriverExecutor extends Executor {
  constructor(client, exited) {
    super(client);
    this.gone = exited.then(({ code, signal }) => {
      throw new Error(`WebKitWebDriver ended (${signal || `status ${code}`}) before it answered`);
    });
    this.gone.catch(() => {});
  }

  execute(command) {
    return Promise.race([super.execute(command), this.gone]);
  }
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
    const port = await findFreePort('127.0.0.1');
    const service = supervised('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
      stdio: ['ignore', 'ignore', 'inherit'],
      env: webKitEnvironment(home, await display),
    });
    started.push(service);
    const base = `http://127.0.0.1:${port}`;
    // Rejected with a bare CancellationError if the driver ends first.
    await waitForServer(base, 10000, service.exited).catch((error) => {
      throw error instanceof Error ? error : new Error('WebKitWebDriver stopped at start');
    });
    const browser = { binary: miniBrowser(), args: ['--automation'] };
    const capabilities = new Capabilities({ 'webkitgtk:browserOptions': browser });
    const driver = WebDriver.createSession(new DriverExecutor(new HttpClient(base), service.exited), capabilities);
    await driver.getSession();
    return {
      driver,
      // The session closed, and whether or not it could be, MiniBrowser,
      // the driver and Xvfb ended and waited for.
      async close() {
        try {
          await driver.quit();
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
