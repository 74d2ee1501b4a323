// The build's last step on a small site of its own, under node: scripts and
// style sheets named after their content and asked for by those names, a
// stamped file that this build no longer has removed, and the page's policy
// holding the hashes of its inline script and styles. node --test web/
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const sha256 = (text, encoding) => crypto.createHash('sha256').update(text).digest(encoding);

const SCRIPT = 'start("learn.js", "learn.css")';
const STYLE = 'main{margin:0}';
const PAGE = `<!doctype html><html><head><style>${STYLE}</style></head><body>
<script src="app.js"></script><script>${SCRIPT}</script></body></html>`;

function stampedSite(t) {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'column-trick-stamp-'));
  t.after(() => fs.rmSync(site, { recursive: true, force: true }));
  const write = (name, text) => fs.writeFileSync(path.join(site, name), text);
  write('index.html', PAGE);
  write('app.js', 'app()');
  write('learn.js', 'learn()');
  write('learn.css', 'p{}');
  // Left by an earlier build: its page's style sheet, since written in.
  write('style.0123abcd.css', 'body{}');
  write('worker.js', "const files = '@SITE_FILES@', cache = '@CONTENT_HASH@';");
  const template = path.join(site, 'worker.js');
  const files = ['index.html', 'app.js', 'learn.js', 'learn.css'];
  execFileSync(process.execPath, [path.join(here, 'stamp_site.js'), site, template, ...files]);
  fs.rmSync(template);
  return site;
}

test('scripts and style sheets are named after their content, asked for by those names, and nothing older stays', (t) => {
  const site = stampedSite(t);
  const named = (name, content) => name.replace(/\.(js|css)$/, `.${sha256(content, 'hex').slice(0, 8)}.$1`);
  const [app, learn, learnStyle] = [named('app.js', 'app()'), named('learn.js', 'learn()'), named('learn.css', 'p{}')];
  assert.deepEqual(fs.readdirSync(site).sort(), [app, 'index.html', learn, learnStyle, 'service-worker.js'].sort());
  const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  assert.ok(page.includes(`src="${app}"`) && page.includes(`start("${learn}", "${learnStyle}")`), page);
  const worker = fs.readFileSync(path.join(site, 'service-worker.js'), 'utf8');
  assert.ok(worker.includes(`${app} sha256-${sha256('app()', 'base64')}`), worker);
});

test('the page allows its own inline script and style by their hashes, and nothing else inline', (t) => {
  const page = fs.readFileSync(path.join(stampedSite(t), 'index.html'), 'utf8');
  const policy = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(page)[1];
  const directive = (name) => policy.split('; ').find((one) => one.startsWith(`${name} `));
  const script = page.match(/<script>([^]*?)<\/script>/)[1];
  assert.equal(directive('script-src'), `script-src 'self' 'sha256-${sha256(script, 'base64')}' 'wasm-unsafe-eval'`);
  assert.equal(directive('style-src'), `style-src 'self' 'sha256-${sha256(STYLE, 'base64')}'`);
});
