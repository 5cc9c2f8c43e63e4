// SPDX-License-Identifier: GPL-3.0-or-later
// A static server of the site on 127.0.0.1, on a free port, for the browser
// test and the web benchmark. Resolves to the listening server.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json' };

function serveSite(site) {
  const root = path.resolve(site);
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
    response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = { serveSite };
