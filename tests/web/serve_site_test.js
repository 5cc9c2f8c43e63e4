// SPDX-License-Identifier: GPL-3.0-or-later
// node --test tests/web/serve_site_test.js
//
// The site's server answers a request it cannot read with 400 and goes on
// serving: one stray request must not end the browser test or the benchmark.
// A file unchanged since the copy a client holds is answered 304.
'use strict';

const assert = require('assert');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const test = require('node:test');
const { serveSite } = require('./serve_site.js');

// The status of the answer to a request; a request left unanswered for 5 s
// fails, so that a server that has died does not hang the test.
function status(server, url, headers = {}) {
  return new Promise((resolve, reject) => {
    const request = http.get({ host: '127.0.0.1', port: server.address().port, path: url, headers, timeout: 5000 },
      (response) => {
        response.resume();
        resolve(response.statusCode);
      });
    request.on('timeout', () => request.destroy(new Error('no answer to ' + url)));
    request.on('error', reject);
  });
}

test('requests of every kind, then the page again', async () => {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'alembo-site-'));
  fs.writeFileSync(path.join(site, 'index.html'), '<!DOCTYPE html>');
  const server = await serveSite(site);
  try {
    const cases = [
      ['/index.html', 200],
      ['/%E0%A4%A', 400],
      ['/%', 400],
      ['/missing.js', 404],
      ['/../../etc/passwd', 404],
      ['/index.html', 200],
      // A copy that the browser holds: still current, older, or of no date.
      ['/index.html', 304, { 'If-Modified-Since': new Date(Date.now() + 60000).toUTCString() }],
      ['/index.html', 200, { 'If-Modified-Since': new Date(0).toUTCString() }],
      ['/index.html', 200, { 'If-Modified-Since': 'yesterday' }],
    ];
    for (const [url, expected, headers] of cases) {
      assert.strictEqual(await status(server, url, headers), expected, `${url} ${JSON.stringify(headers ?? {})}`);
    }
  } finally {
    server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
});
