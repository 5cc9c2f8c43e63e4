// SPDX-License-Identifier: GPL-3.0-or-later
// node bench/web/idle_cpu.js SITE [SECONDS]
//
// The web build's cost at rest: loads the site in headless Chromium, leaves
// the program on its main screen for 5 s, then measures for SECONDS
// (default 20) the CPU of all of Chromium's processes (utime + stime from
// /proc), as a percent of one core, with the same for a blank page for
// comparison. Needs puppeteer-core on NODE_PATH (see scripts/test-web.sh).
'use strict';

const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serveSite } = require('../../tests/web/serve_site.js');

const site = path.resolve(process.argv[2]);
const seconds = Number(process.argv[3] || 20);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const kTicks = 100;  // clock ticks a second (getconf CLK_TCK)

// The CPU ticks of a process and of all its descendants.
function treeTicks(root) {
  const parents = new Map();
  for (const pid of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(pid), { ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch (error) { /* gone meanwhile */ }
  }
  let total = 0;
  const visit = (pid) => {
    total += parents.get(pid)?.ticks || 0;
    for (const [child, info] of parents) if (info.ppid === pid) visit(child);
  };
  visit(root);
  return total;
}

async function measure(url) {
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: 'new', args: ['--no-sandbox'] });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 600 });
    await page.goto(url);
    await sleep(5000);
    const pid = browser.process().pid;
    const before = treeTicks(pid);
    await sleep(seconds * 1000);
    return ((treeTicks(pid) - before) / kTicks / seconds) * 100;
  } finally {
    await browser.close();
  }
}

async function main() {
  const server = await serveSite(site);
  const base = `http://127.0.0.1:${server.address().port}`;
  const blank = await measure('about:blank');
  const program = await measure(`${base}/index.html`);
  console.log(`the program on its main screen: ${program.toFixed(2)} % of one core over ${seconds} s`);
  console.log(`a blank page, for comparison:   ${blank.toFixed(2)} %`);
  server.close();
}

main().catch((error) => { console.log(error.stack); process.exit(1); });
