// A static file server for the browser test: serves one folder on 127.0.0.1
// at a port the system picks, prints that port, and runs until killed. With a
// script, each HTML page gets it inline at the start of its head, to run
// before the page's own (for a browser whose driver cannot do that).
//
// Usage: node tests/static_server.js FOLDER [SCRIPT]
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const root = path.resolve(process.argv[2]);
const headScript = process.argv[3];
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
  const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
  if (!file.startsWith(root + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  fs.readFile(file, (error, body) => {
    if (error) {
      response.writeHead(404).end();
      return;
    }
    const type = types[path.extname(file)] || 'application/octet-stream';
    response.writeHead(200, { 'Content-Type': type });
    if (headScript && path.extname(file) === '.html') {
      body = String(body).replace('<head>', `<head><script>${headScript}</script>`);
    }
    response.end(body);
  });
});

server.listen(0, '127.0.0.1', () => console.log(server.address().port));
