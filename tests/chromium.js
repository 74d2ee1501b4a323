// Debian's Chromium started headless for the page's tests, with its own
// profile folder. The flags keep it off the network it cannot reach here
// (updates, sync, QUIC probes), so that the only requests are the page's.
'use strict';

const path = require('node:path');
const { createRequire } = require('node:module');

const puppeteer = createRequire(path.join(__dirname, '..', 'web', 'package.json'))('puppeteer-core');

function launchChromium(userDataDir) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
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

module.exports = { launchChromium };
