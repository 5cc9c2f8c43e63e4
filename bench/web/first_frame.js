// SPDX-License-Identifier: GPL-3.0-or-later
// node bench/web/first_frame.js SITE [RUNS]
//
// The web build's start: the time from navigation to the first frame of
// the opening screen (the first picture put on the canvas that is not all
// black), and the bytes the server sent (gzip, as a server set up for the
// site sends them), on 127.0.0.1, for a first visit (a new browser profile)
// and a repeat visit (the same profile, once the service worker keeps the
// site). Each figure the median of RUNS runs (default 5), with the least
// and the most. Also the site's size, gzipped. Needs puppeteer-core on
// NODE_PATH (see scripts/test-web.sh).
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');
const { serveSite } = require('../../tests/web/serve_site.js');
const { workerControlError } = require('../../tests/web/play.js');

const site = path.resolve(process.argv[2]);
const runs = Number(process.argv[3] || 5);

// Notes, in the page, the time of the first canvas picture with a pixel
// that is not black (performance.now() counts from the navigation).
function watchFirstFrame() {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
    put.call(this, image, ...rest);
    if (window.firstFrameMs !== undefined) return;
    const pixels = new Uint32Array(image.data.buffer);
    if (pixels.some((p) => (p & 0xffffff) !== 0)) window.firstFrameMs = performance.now();
  };
}

async function visit(page, url, server) {
  const before = server.sentBytes;
  await page.goto(url);
  await page.waitForFunction(() => window.firstFrameMs !== undefined, { timeout: 30000 });
  const ms = await page.evaluate(() => window.firstFrameMs);
  // What the page still asks for after its first frame counts too.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  return { ms, bytes: server.sentBytes - before };
}

async function oneRun(url, server) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'alembo-bench-'));
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: 'new', args: ['--no-sandbox'], userDataDir: profile });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 600 });
    await page.evaluateOnNewDocument(watchFirstFrame);
    const first = await visit(page, url, server);
    const error = await workerControlError(page);
    if (error) throw new Error(error);
    const repeat = await visit(page, url, server);
    return { first, repeat };
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

function summary(values, unit) {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  return `${median.toFixed(0)} ${unit} (${sorted[0].toFixed(0)} to ${sorted[sorted.length - 1].toFixed(0)})`;
}

async function main() {
  const server = await serveSite(site, { gzip: true });
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const results = [];
  for (let i = 0; i < runs; i++) results.push(await oneRun(url, server));
  server.close();
  for (const kind of ['first', 'repeat']) {
    console.log(`${kind} visit: first frame after ${summary(results.map((r) => r[kind].ms), 'ms')}, ` +
      `${summary(results.map((r) => r[kind].bytes), 'bytes')} sent`);
  }
  const gzipped = fs.readdirSync(site).reduce((sum, file) =>
    sum + zlib.gzipSync(fs.readFileSync(path.join(site, file)), { level: 9 }).length, 0);
  console.log(`the site: ${fs.readdirSync(site).length} files, ${(gzipped / 1000).toFixed(0)} kB gzipped`);
}

main().catch((error) => { console.log(error.stack); process.exit(1); });
