// A static file server for the browser test: serves one folder on 127.0.0.1
// at a port the system picks, prints that port, and runs until killed. With a
// script, each HTML page gets it inline at the start of its head, to run
// before the page's own (for a browser whose driver cannot do that).
//
// --hosted answers as a common static host does: each file may be kept by the
// browser's HTTP cache for 10 minutes (Cache-Control: max-age=600) and bears
// its date (Last-Modified). --slow answers as a slow mobile network would:
// 400 ms before each answer, then 50 kB a second.
//
// Usage: node tests/harness/static_server.js [--hosted] [--slow] FOLDER [SCRIPT]
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const args = process.argv.slice(2);
const flag = (name) => (args[0] === name ? Boolean(args.shift()) : false);
const hosted = flag('--hosted');
const slow = flag('--slow');
const root = path.resolve(args[0]);
const headScript = args[1];
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};
const LATENCY_MS = 400;
const CHUNK = 5000;
const CHUNK_MS = 100;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function answer(response, status, headers = {}, body = Buffer.alloc(0)) {
  if (slow) await sleep(LATENCY_MS);
  if (response.destroyed) return;
  response.writeHead(status, { ...headers, 'Content-Length': body.length });
  while (slow && body.length > CHUNK) {
    response.write(body.subarray(0, CHUNK));
    body = body.subarray(CHUNK);
    await sleep(CHUNK_MS);
    if (response.destroyed) return;
  }
  response.end(body);
}

// The file's bytes and date, read from one opening of it: the folder served
// may be swapped for another meanwhile.
async function read(file) {
  const handle = await fs.promises.open(file);
  try {
    return { body: await handle.readFile(), date: (await handle.stat()).mtime };
  } finally {
    await handle.close();
  }
}

const server = http.createServer(async (request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
  const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
  if (!file.startsWith(root + path.sep)) return answer(response, 403);
  let body, date;
  try {
    ({ body, date } = await read(file));
  } catch {
    return answer(response, 404);
  }
  const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' };
  if (hosted) {
    headers['Cache-Control'] = 'max-age=600';
    headers['Last-Modified'] = date.toUTCString();
  }
  if (headScript && path.extname(file) === '.html') {
    body = Buffer.from(String(body).replace('<head>', `<head><script>${headScript}</script>`));
  }
  return answer(response, 200, headers, body);
});

server.listen(0, '127.0.0.1', () => console.log(server.address().port));
