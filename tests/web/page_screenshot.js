// SPDX-License-Identifier: GPL-3.0-or-later
// node tests/web/page_screenshot.js SITE OUT.png
//
// The README's picture of the browser edition (docs/web-browser.png): the
// page in headless Chromium at 1300 x 1010, where the screen is shown at
// twice its size above the bar, with iron's text open. Needs puppeteer-core
// on NODE_PATH (see scripts/test-web.sh).
'use strict';

const path = require('path');
const puppeteer = require('puppeteer-core');
const { sleep } = require('./play.js');
const { serveSite } = require('./serve_site.js');

async function main() {
  const [site, out] = process.argv.slice(2).map((p) => path.resolve(p));
  const server = await serveSite(site);
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: 'new', args: ['--no-sandbox'] });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1300, height: 1010 });
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
    await sleep(2000);
    const box = await (await page.$('#screen')).boundingBox();
    await page.mouse.click(box.x + 272 * 2 + 1, box.y + 205 * 2 + 1, { delay: 50 });
    await sleep(1000);
    await page.screenshot({ path: out });
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => { console.log(error.stack); process.exit(1); });
