// The words that index.html writes itself, before any script runs (the
// page's title, the console's labels, the keys, Rejouer, the notice when the
// trick cannot start, the noscript text, "Comment ça marche"), read from the
// built page, so that the tests hold what a person meets to the page's own
// words rather than to a copy of them.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { site } = require('./facts.js');

const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');

// Text as read: tags dropped, every run of blanks one space.
const plain = (markup) => markup.replace(/<[^>]*>/g, '').replace(/\s+/g, ' ').trim();

function found(pattern, what) {
  const match = pattern.exec(html);
  assert.ok(match, `index.html has ${what}`);
  return match[1];
}
// The text of the element whose start tag holds marker (an id="…", say).
const textOf = (marker, tag) =>
  plain(found(new RegExp(`<${tag}\\b[^>]*${marker}[^>]*>([\\s\\S]*?)</${tag}>`), marker));
// The value of the attribute name of the element with id.
const attributeOf = (id, name) => found(new RegExp(`<[^>]*\\bid="${id}"[^>]*\\b${name}="([^"]*)"`), `#${id}[${name}]`);

const keys = found(/<div id="keys"[^>]*>([\s\S]*?)<\/div>/, 'its keys');

module.exports = {
  TITLE: textOf('', 'title'),
  CONSOLE_LABEL: attributeOf('output', 'aria-label'),
  TYPED_LABEL: attributeOf('typed', 'aria-label'),
  REPEAT_KEY: textOf('id="repeat-key"', 'span'),
  KEYS_LABEL: attributeOf('keys', 'aria-label'),
  KEY_LABELS: [...keys.matchAll(/<button[^>]*>([^<]*)<\/button>/g)].map(([, label]) => plain(label)),
  REPLAY: textOf('id="replay"', 'button'),
  CANNOT_START: plain(found(/<div id="cannot-start"[^>]*>\s*<p>([^<]+)<\/p>/, 'its notice')),
  RELOAD: plain(found(/<div id="cannot-start"[^>]*>[\s\S]*?<button[^>]*>([^<]+)<\/button>/, 'its notice’s button')),
  NO_SCRIPT: plain(found(/<noscript>\s*<p[^>]*>([\s\S]*?)<\/p>/, 'its noscript text')),
  HOW_IT_WORKS: textOf('', 'summary'),
};
