// The page's weight: the whole site, each file compressed as a server would
// send it, within 60,000 bytes, what a phone on a slow network loads in a
// few seconds. bench/run gives the figures file by file. The budget was
// 50,000; the explanation's twelve steps, which teach the rule and not only
// the game, added about 4,550 (their words, the code of the number followed,
// the third gather and the arrival chosen, their style), of which the
// WebAssembly written in hexadecimal rather than base64 won back 3,200.
// Then 54,500: a deal that can be replayed from its code (reading and
// checking the code, the link at the end, the host's draws in the
// WebAssembly) and the way in for a number revealed that is not the
// player's (the steps drawn without "votre", every wrong answer named, the
// 27 places in base 3) added about 2,050. Then 55,000: what stopped new
// players added about 550 (keys typed on an on-screen key sent to the line,
// one tap one answer and the questions numbered, the digits out of use
// outside a question, the question in view again when the screen turns, no
// column lit under a pointer that has not moved, the explanation's bar and
// its number's box on a low screen). Then 60,000: « À vous », where the
// learner plays the magician, added about 4,650 (its words, about half, the
// round and its verdict, its view and style).
//
// Run by make test-web: node --test tests/browser/site_size.test.js
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const zlib = require('node:zlib');

const { site } = require('../harness/facts.js');
const BUDGET = 60000;

test('the whole site is within 60,000 bytes gzip -9', () => {
  const sizes = Object.fromEntries(
    fs.readdirSync(site).map((name) => [name, zlib.gzipSync(fs.readFileSync(path.join(site, name)), { level: 9 }).length]),
  );
  const script = Object.keys(sizes).some((name) => /^column-trick\.\w+\.js$/.test(name));
  assert.ok(script && 'index.html' in sizes, `a built site in ${site}`);
  const total = Object.values(sizes).reduce((sum, size) => sum + size, 0);
  assert.ok(total <= BUDGET, `${total} bytes: ${JSON.stringify(sizes)}`);
});
