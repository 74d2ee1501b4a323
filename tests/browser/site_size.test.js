// The page's weight, each file compressed as a server would send it
// (bench/run gives the figures file by file).
//
// What the game's first prompt costs: index.html, with its style sheet
// written in, and its script, within 44,500 bytes. With the explanation
// and « À vous » in them they weighed 57,100; both now come after that
// prompt (or when « À vous » is taken), in a script and a style sheet of
// their own, and the budget
// leaves the game a little room to grow, too little for their words to
// come back.
//
// The whole site within 68,000 bytes, what a phone on a slow network loads
// in a few seconds. The budget was 50,000; the explanation's twelve steps,
// which teach the rule and not only the game, added about 4,550 (their
// words, the code of the number followed, the third gather and the arrival
// chosen, their style), of which the WebAssembly written in hexadecimal
// rather than base64 won back 3,200: 52,500. A deal that can be replayed
// from its code (reading and checking the code, the link at the end, the
// host's draws in the WebAssembly) and the way in for a number revealed
// that is not the player's (the steps drawn without "votre", every wrong
// answer named, the 27 places in base 3) added about 2,050: 54,500. What
// stopped new players added about 550 (keys typed on an on-screen key sent
// to the line, one tap one answer and the questions numbered, the digits
// out of use outside a question, the question in view again when the
// screen turns, no column lit under a pointer that has not moved, the
// explanation's bar and its number's box on a low screen): 55,000.
// « À vous », where the learner plays the magician, added about 4,650 (its
// words, about half, the round and its verdict, its view and style):
// 60,000. Then the recipe for real cards, a page of its own (its 27
// places, its style, its button: 3,300), and the explanation and « À vous »
// in a script of their own, loaded after the first prompt, which carries
// again what it shares with the first (the program's texts, the reading of
// a game, the page's ground: about 4,100, the price of a first prompt that
// pays nothing for them): 67,500. « À vous » keeping the focus and the
// round in view after each deal, and its hint for a third gather, added
// about 300: 68,000.
//
// Run by make test-web: node --test tests/browser/site_size.test.js
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const zlib = require('node:zlib');

const { site } = require('../harness/facts.js');
const BUDGET = 68000;
const FIRST_PROMPT_BUDGET = 44500;

const sizes = () =>
  Object.fromEntries(
    fs.readdirSync(site).map((name) => [name, zlib.gzipSync(fs.readFileSync(path.join(site, name)), { level: 9 }).length]),
  );
const sum = (values) => values.reduce((total, size) => total + size, 0);

test('the whole site is within 68,000 bytes gzip -9', () => {
  const all = sizes();
  const script = Object.keys(all).some((name) => /^column-trick\.\w+\.js$/.test(name));
  assert.ok(script && 'index.html' in all, `a built site in ${site}`);
  const total = sum(Object.values(all));
  assert.ok(total <= BUDGET, `${total} bytes: ${JSON.stringify(all)}`);
});

// The page, and the files that it asks for as it loads: those its markup
// names, but not those that its start script is handed to load later.
test('what the first prompt loads is within 44,500 bytes gzip -9, the explanation left for later', () => {
  const all = sizes();
  const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  const later = /learn:\{[^}]*\}/.exec(page);
  assert.ok(later, 'index.html hands its start the files to load later');
  const named = (text) => Object.keys(all).filter((name) => /\.[0-9a-f]{8}\.(js|css)$/.test(name) && text.includes(`"${name}"`));
  const first = named(page.replace(later[0], ''));
  assert.deepEqual(first.map((name) => name.split('.').pop()), ['js'], `the first script alone: ${first}`);
  assert.equal(named(later[0]).length, 2, `the explanation's script and style sheet: ${named(later[0])}`);
  const total = sum(['index.html', ...first].map((name) => all[name]));
  assert.ok(total <= FIRST_PROMPT_BUDGET, `${total} bytes: ${JSON.stringify(first)}`);
});
