// What the page's suites (browser, reader, parity, bench) take as given, in
// one place: where the built site and the programs with the deal fixed are,
// the browsers' executables, the engines a run picks, and the screens the
// tests look at the page on. Each path can be moved by its variable:
//   COLUMN_TRICK_SITE     the built site (build-web/site)
//   COLUMN_TRICK_NATIVE   the console program with the deal fixed
//   COLUMN_TRICK_WASM     its WebAssembly build, for node
//   CHROMIUM, FIREFOX, MINIBROWSER   the browsers
//   COLUMN_TRICK_ENGINES  some engines, as chromium,firefox
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const root = path.join(__dirname, '..', '..');
const site = process.env.COLUMN_TRICK_SITE || path.join(root, 'build-web/site');
const nativeProgram = process.env.COLUMN_TRICK_NATIVE || path.join(root, 'build-test/tests/zero-deal/column-trick');
const wasmProgram = process.env.COLUMN_TRICK_WASM || path.join(root, 'build-web/zero-deal/column-trick.js');
// The native program's stored games with the deal fixed.
const transcriptPath = (name) => path.join(root, 'tests/native/data', name);

// --- The browsers, Debian's ---------------------------------------------------

const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const FIREFOX = process.env.FIREFOX || '/usr/bin/firefox-esr';

// MiniBrowser, in libwebkit2gtk-4.1-0, under the multiarch folder of the
// machine; looked for when a WebKit test starts, not before.
function miniBrowser() {
  if (process.env.MINIBROWSER) return process.env.MINIBROWSER;
  for (const folder of fs.readdirSync('/usr/lib')) {
    const binary = path.join('/usr/lib', folder, 'webkit2gtk-4.1/MiniBrowser');
    if (fs.existsSync(binary)) return binary;
  }
  throw new Error('no MiniBrowser under /usr/lib/*/webkit2gtk-4.1 (Debian: libwebkit2gtk-4.1-0)');
}

// --- The engines a run picks ---------------------------------------------------

const ENGINE_NAMES = ['chromium', 'firefox', 'webkit'];

// Of a suite's engines (names, in its order), those that given picks, all
// of them when it picks none. A name that is no engine's is refused, in
// every suite alike, rather than leaving a run that checks less than asked.
function pickEngines(names, given = process.env.COLUMN_TRICK_ENGINES) {
  const picked = (given || '').split(',').map((name) => name.trim()).filter(Boolean);
  for (const name of picked) {
    if (!ENGINE_NAMES.includes(name)) {
      throw new Error(`COLUMN_TRICK_ENGINES=${given}: no engine named ${name} (the engines: ${ENGINE_NAMES.join(', ')})`);
    }
  }
  return picked.length ? names.filter((name) => picked.includes(name)) : [...names];
}

// --- Screens, in CSS pixels; phone means a touch screen where the engine has one

const DESKTOP = { width: 1000, height: 900 };
const LAPTOP = { width: 1280, height: 800 };
const PROJECTOR = { width: 960, height: 540 };
const PHONE = { width: 360, height: 740, phone: true };
const SIDEWAYS = { width: 740, height: 360, phone: true };
// A laptop's 1280 x 800 at 200 % zoom: fewer CSS pixels, more device pixels.
const ZOOMED = { width: 640, height: 400, deviceScaleFactor: 2 };
// The narrowest phone the page is made for.
const SMALL_PHONE = { width: 320, height: 640, phone: true };

module.exports = {
  CHROMIUM,
  DESKTOP,
  ENGINE_NAMES,
  FIREFOX,
  LAPTOP,
  PHONE,
  PROJECTOR,
  SIDEWAYS,
  SMALL_PHONE,
  ZOOMED,
  miniBrowser,
  nativeProgram,
  pickEngines,
  root,
  site,
  transcriptPath,
  wasmProgram,
};
