// WebKitGTK for the browser tests: Debian's MiniBrowser, run by its
// WebKitWebDriver under an Xvfb of its own, spoken to over the W3C WebDriver
// protocol with plain HTTP requests. Every process is started here and
// stopped by its id; the GTK settings and caches live in a temp folder.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');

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
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  let errors = '';
  xvfb.stderr.on('data', (data) => (errors += data));
  const display = new Promise((resolve, reject) => {
    xvfb.stdio[3].once('data', (data) => resolve(':' + String(data).trim()));
    xvfb.once('exit', () => reject(new Error(`Xvfb did not start: ${errors}`)));
  });
  return { process: xvfb, display };
}

// One HTTP request to the driver; the value of its answer, or an error that
// says what the driver said.
async function command(base, method, route, body) {
  const response = await fetch(base + route, {
    method,
    headers: { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await response.json();
  if (!response.ok) {
    const { error, message } = answer.value || {};
    throw new Error(`WebDriver ${method} ${route}: ${error}: ${message}`);
  }
  return answer.value;
}

async function launchWebKit() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-webkit-'));
  fs.mkdirSync(path.join(home, 'config/gtk-3.0'), { recursive: true });
  fs.writeFileSync(path.join(home, 'config/gtk-3.0/gtk.css'), SMALL_TOOLBAR);
  const children = [];
  const stopAll = () => {
    for (const child of children.splice(0).reverse()) {
      if (child.exitCode === null && child.signalCode === null) child.kill();
    }
  };
  process.once('exit', stopAll);
  try {
    const xvfb = startXvfb();
    children.push(xvfb.process);
    const display = await xvfb.display;
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
      stdio: ['ignore', 'ignore', 'inherit'],
      env: {
        ...process.env,
        DISPLAY: display,
        HOME: home,
        XDG_CONFIG_HOME: path.join(home, 'config'),
        XDG_CACHE_HOME: path.join(home, 'cache'),
        XDG_DATA_HOME: path.join(home, 'data'),
        NO_AT_BRIDGE: '1',
      },
    });
    children.push(driver);
    const base = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; tries++) {
      if (driver.exitCode !== null) throw new Error('WebKitWebDriver stopped at start');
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
      async close() {
        try {
          await session('DELETE', '');
        } finally {
          stopAll();
          process.removeListener('exit', stopAll);
          fs.rmSync(home, { recursive: true, force: true });
        }
      },
    };
  } catch (error) {
    stopAll();
    fs.rmSync(home, { recursive: true, force: true });
    throw error;
  }
}

module.exports = { KEYS, launchWebKit, sleep };
