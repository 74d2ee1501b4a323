// The build's last step. The site's scripts and style sheets get names drawn
// from their content, and its pages (index.html, cartes.html) ask for them by
// those names, so that a page only ever asks for the files of its own build,
// however late it asks and whoever answers. Then the service worker is
// written from its template: the site's files, each with its hash, which the
// worker checks as it keeps them, and a cache name drawn from them all. Each
// page gets its Content-Security-Policy last, once its inline script holds
// its final names: the hashes of its inline script and style, byte for byte.
//
//   node stamp_site.js SITE TEMPLATE FILE...
//
// FILEs are the site's files in SITE, the worker aside. A script or a style
// sheet is given by its plain name (column-trick.js) or by a name stamped
// before (a build copied and changed, as the tests make them); each is asked
// for by one page at least.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [site, template, ...files] = process.argv.slice(2);
const digest = (bytes, encoding) => crypto.createHash('sha256').update(bytes).digest(encoding);
const inSite = (name) => path.join(site, name);
// A name stamped has 8 hexadecimal digits before its extension.
const STAMP = '(?:\\.[0-9a-f]{8})?';

const pages = new Map(
  files.filter((name) => name.endsWith('.html')).map((name) => [name, fs.readFileSync(inSite(name), 'utf8')]),
);
const stamped = files.map((name) => {
  const [, stem, extension] = /^(.*?)(?:\.[0-9a-f]{8})?\.(js|css)$/.exec(name) || [];
  if (!stem) return name;
  const named = `${stem}.${digest(fs.readFileSync(inSite(name)), 'hex').slice(0, 8)}.${extension}`;
  // A copy from an earlier build goes.
  const earlier = new RegExp(`^${stem}${STAMP}\\.${extension}$`);
  for (const other of fs.readdirSync(site)) {
    if (earlier.test(other) && other !== name && other !== named) fs.rmSync(inSite(other));
  }
  fs.renameSync(inSite(name), inSite(named));
  const asked = new RegExp(`(?<=["'])${stem}${STAMP}\\.${extension}(?=["'])`, 'g');
  let askedFor = false;
  for (const [page, text] of pages) {
    askedFor ||= asked.test(text);
    pages.set(page, text.replace(asked, named));
  }
  if (!askedFor) throw new Error(`no page asks for ${stem}.${extension}`);
  return named;
});
for (const [page, text] of pages) fs.writeFileSync(inSite(page), withPolicy(text));
// And a stamped file of an earlier build that this one no longer has.
for (const other of fs.readdirSync(site)) {
  if (/\.[0-9a-f]{8}\.(js|css)$/.test(other) && !stamped.includes(other)) fs.rmSync(inSite(other));
}

const entries = stamped.map((name) => `${name} sha256-${digest(fs.readFileSync(inSite(name)), 'base64')}`);
const worker = fs.readFileSync(template, 'utf8');
const content = digest(worker + entries.join(','), 'hex').slice(0, 16);
fs.writeFileSync(
  inSite('service-worker.js'),
  worker.replace('@SITE_FILES@', entries.join(',')).replace('@CONTENT_HASH@', content),
);

// A page's policy, first in its head so that it holds for all that follows
// (a policy from a server would not reach the players whom the service
// worker answers from its cache): the site's own files, the page's inline
// scripts and styles (index.html's start script, its style sheet written in
// and the style in its <noscript>) by their hashes, and nothing else.
// doc/navigateur.md says why each directive is there.
function withPolicy(html) {
  const hashes = (tag) =>
    [...html.matchAll(new RegExp(`<${tag}>([^]*?)</${tag}>`, 'g'))].map(
      ([, body]) => `'sha256-${digest(body, 'base64')}'`,
    );
  const policy = [
    "default-src 'none'",
    ["script-src 'self'", ...hashes('script'), "'wasm-unsafe-eval'"].join(' '),
    ["style-src 'self'", ...hashes('style')].join(' '),
    "img-src 'self'",
    "manifest-src 'self'",
    "worker-src 'self'",
    "base-uri 'none'",
    "form-action 'none'",
  ].join('; ');
  const meta = `<meta http-equiv="Content-Security-Policy" content="${policy}">`;
  const unset = html.replace(/\n?\s*<meta http-equiv="Content-Security-Policy"[^>]*>/, '');
  return unset.replace(/<head>/, `<head>\n  ${meta}`);
}
