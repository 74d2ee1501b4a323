// What every browser test of the page starts from: Debian's Chromium started
// headless with a profile folder of its own, the static server on 127.0.0.1,
// and a puppeteer page watched for errors and for requests outside its
// folder.
'use strict';

const { spawn } = require('node:child_process');
const path = require('node:path');
const { createRequire } = require('node:module');
const { CHROMIUM } = require('./facts.js');
const { endProcess } = require('./processes.js');

const puppeteer = createRequire(path.join(__dirname, '..', '..', 'web', 'package.json'))('puppeteer-core');

// The flags keep Chromium off the network it cannot reach here (updates,
// sync, QUIC probes), so that the only requests are the page's.
function launchChromium(userDataDir) {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-quic',
    ],
  });
}

// Serves folder on 127.0.0.1 at a port the system picks, until stop(), which
// may be called more than once. A headScript, if given, runs first in each
// page served; hosted and slow answer as a common static host and as a slow
// network would (tests/harness/static_server.js).
async function startStaticServer(folder, headScript = null, { hosted = false, slow = false } = {}) {
  const flags = [...(hosted ? ['--hosted'] : []), ...(slow ? ['--slow'] : [])];
  const served = [...flags, folder, ...(headScript ? [headScript] : [])];
  const server = spawn(process.execPath, [path.join(__dirname, 'static_server.js'), ...served], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const exited = new Promise((resolve) => server.once('exit', resolve));
  const port = await new Promise((resolve, reject) => {
    server.stdout.once('data', (data) => resolve(String(data).trim()));
    exited.then(() => reject(new Error('the static server did not start')));
  });
  const stop = () => endProcess(server, 'the static server');
  return { base: `http://127.0.0.1:${port}/`, stop };
}

// The problems a puppeteer page shows from now on: console errors and
// warnings, page errors, failed requests, and requests outside folder.
function recordProblems(page, folder) {
  const problems = [];
  page.on('console', (message) => {
    if (['error', 'warn', 'assert'].includes(message.type())) {
      problems.push(`console: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`failed: ${request.url()}`));
  page.on('request', (request) => {
    const asked = request.url();
    if (!asked.startsWith(folder) && !asked.startsWith('data:')) problems.push(`request: ${asked}`);
  });
  return problems;
}

module.exports = { launchChromium, recordProblems, startStaticServer };
