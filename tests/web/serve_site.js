// SPDX-License-Identifier: GPL-3.0-or-later
// A static server of the site on 127.0.0.1, on a free port, for the browser
// test and the web benchmark. Resolves to the listening server. Each file
// goes with its Last-Modified date, as static servers give it, and one the
// client has, unchanged since, is answered 304 (Not Modified); with gzip,
// compressed for a client that accepts it, once a file, as a server
// configured for a site would, and server.sentBytes counts the bytes of the answers' bodies.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json' };

function serveSite(site, { gzip = false } = {}) {
  const root = path.resolve(site);
  const compressed = new Map();
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(request.url.split('?')[0]);
    } catch (error) {
      // A malformed escape (URIError): a bad request, not the server's end.
      response.writeHead(400);
      response.end();
      return;
    }
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    const modified = fs.statSync(file).mtime;
    // Unchanged since the copy the browser has (HTTP dates count seconds).
    const since = Date.parse(request.headers['if-modified-since'] ?? '');
    if (Math.floor(modified.getTime() / 1000) <= since / 1000) {
      response.writeHead(304);
      response.end();
      return;
    }
    const headers = { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
      'Last-Modified': modified.toUTCString() };
    let body = fs.readFileSync(file);
    if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
      const key = `${file} ${modified.getTime()}`;
      if (!compressed.has(key)) compressed.set(key, zlib.gzipSync(body, { level: 9 }));
      body = compressed.get(key);
      headers['Content-Encoding'] = 'gzip';
    }
    server.sentBytes += body.length;
    response.writeHead(200, headers);
    response.end(body);
  });
  server.sentBytes = 0;
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = { serveSite };
