// SPDX-License-Identifier: GPL-3.0-or-later
// node browser_test.js SITE REPLAY RUN_DIR SCRIPT WORK PNG_COMPARE
//
// Plays a replay script through alembo-replay and, the same input, through
// the web build in headless Chromium, and compares every shot of the one
// with the canvas of the other at the same point, pixel for pixel but for
// the pointer's square. The site is served from 127.0.0.1 (serve_site.js).
// Then, in the page loaded again, the script's first click as a pointer the
// browser does not hold, and keys pressed after the program's end.
// Exit status 0 when all match and the program ended in the page too.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serveSite } = require('./serve_site.js');

const [site, replay, runDir, scriptPath, work, pngCompare] = process.argv.slice(2).map((p) => path.resolve(p));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A script's key name as the keydown a browser gives for it: its key
// value, its code (the key's position) and the modifiers held.
function keydown(name) {
  const parts = name.split('+');
  const last = parts.pop();
  const named = { Esc: 'Escape', PgUp: 'PageUp', PgDn: 'PageDown', Ins: 'Insert', Del: 'Delete', Up: 'ArrowUp',
    Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight' };
  const held = (m) => parts.includes(m);
  if (last === 'Space') return { key: ' ', code: 'Space', ctrlKey: held('Ctrl'), altKey: held('Alt'), shiftKey: held('Shift') };
  if (last.length === 1) {
    const lower = last.toLowerCase();
    const code = /[a-z]/.test(lower) ? 'Key' + lower.toUpperCase() : /[0-9]/.test(lower) ? 'Digit' + lower : '';
    const key = held('Shift') || last !== lower ? last.toUpperCase() : lower;
    return { key, code, ctrlKey: held('Ctrl'), altKey: held('Alt'), shiftKey: held('Shift') || last !== lower };
  }
  const key = named[last] || last;
  return { key, code: key, ctrlKey: held('Ctrl'), altKey: held('Alt'), shiftKey: held('Shift') };
}

// Keys go to the page as DOM events: the browser keeps some combinations
// for itself (Ctrl+T opens a tab) when they come through its own input.
async function press(page, name) {
  await page.evaluate((init) => window.dispatchEvent(new KeyboardEvent('keydown', init)), keydown(name));
}

// The canvas once it has stayed the same for 300 ms (at most 10 s): the
// browser runs in real time, and a busy machine may be slow to draw.
async function settledCanvas(page) {
  const canvasPng = () => page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
  let last = await canvasPng();
  for (let waited = 0, still = 0; still < 300 && waited < 10000; waited += 100) {
    await sleep(100);
    const now = await canvasPng();
    still = now === last ? still + 100 : 0;
    last = now;
  }
  return last;
}

// A pointer event of a pointer id that no pointer of the browser has.
async function dispatchPointer(page, type, clientX, clientY, buttons) {
  await page.evaluate((type, init) => document.getElementById('screen').dispatchEvent(new PointerEvent(type, init)),
    type, { pointerId: 4242, clientX, clientY, buttons, bubbles: true });
}

// Whether the settled canvas is alembo-replay's shot NAME, but for the
// pointer's square; the canvas is kept in WORK as browser-NAME.
async function sameShot(page, name, pointer) {
  const shot = path.join(work, 'browser-' + name);
  const data = await settledCanvas(page);
  fs.writeFileSync(shot, Buffer.from(data.split(',')[1], 'base64'));
  const compare = childProcess.spawnSync(pngCompare,
    ['--except', String(pointer.x), String(pointer.y), '16', '16', shot, path.join(work, 'replay', name)]);
  if (compare.status !== 0) {
    console.log(`${name}: the canvas differs from alembo-replay's shot: ${compare.stderr}`);
    return false;
  }
  console.log(`${name}: the same`);
  return true;
}

async function showsTheEnd(page) {
  const title = await page.title();
  if (title === 'Alembo (0)') return true;
  console.log(`the page did not show the program's end: its title is "${title}"`);
  return false;
}

async function main() {
  // The shots as the headless host makes them.
  const replayDir = path.join(work, 'replay');
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(replayDir, { recursive: true });
  fs.cpSync(path.join(runDir, 'DATA'), path.join(replayDir, 'DATA'), { recursive: true });
  for (const file of ['KOLBEX.PTC', 'KX-TEST.PTC']) fs.copyFileSync(path.join(runDir, file), path.join(replayDir, file));
  childProcess.execFileSync(replay, ['--strict-pointer', path.resolve(scriptPath)], { cwd: replayDir, stdio: 'inherit' });

  const server = await serveSite(site);
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: 'new',
    args: ['--no-sandbox', '--window-size=800,600'] });
  let failures = 0;
  try {
    const page = await browser.newPage();
    page.on('pageerror', (error) => { console.log('page error: ' + error.message); failures++; });
    await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
    const url = `http://127.0.0.1:${server.address().port}/index.html`;
    await page.goto(url);
    const box = await (await page.$('#screen')).boundingBox();
    let pointer = { x: 320, y: 240 };
    for (const line of fs.readFileSync(scriptPath, 'utf8').split('\n')) {
      const words = line.trim().split(/\s+/);
      const [command, a, b] = words;
      if (!command || command.startsWith('#')) continue;
      if (command === 'key') await press(page, a);
      else if (command === 'type') for (const c of line.trim().slice(5)) await press(page, c);
      else if (command === 'click') {
        pointer = { x: Number(a), y: Number(b) };
        // Held as a hand holds it, so that the program sees the press.
        await page.mouse.click(box.x + pointer.x + 0.5, box.y + pointer.y + 0.5, { delay: 50 });
      } else if (command === 'wait') await sleep(Number(a));
      else if (command === 'shot') {
        if (!await sameShot(page, a, pointer)) failures++;
      } else throw new Error('the browser test does not play: ' + line);
    }
    if (!await showsTheEnd(page)) failures++;

    // A press of a pointer that the browser does not hold (a pen that has
    // left, a touch it has cancelled) cannot be captured, and still reaches
    // the program: the flow's first click, so played, opens iron's text.
    await page.goto(url);
    await sleep(1500);
    const iron = { x: 272, y: 205 };
    await dispatchPointer(page, 'pointerdown', box.x + iron.x + 0.5, box.y + iron.y + 0.5, 1);
    await sleep(50);
    await dispatchPointer(page, 'pointerup', box.x + iron.x + 0.5, box.y + iron.y + 0.5, 0);
    await sleep(500);
    if (!await sameShot(page, 'iron.png', iron)) failures++;

    // Keys pressed after the end are not kept for a program that is gone.
    await press(page, 'Ctrl+X');
    await page.waitForFunction(() => document.title !== 'Alembo', { timeout: 10000 });
    if (!await showsTheEnd(page)) failures++;
    for (let i = 0; i < 200; i++) await press(page, 'A');
    if (await page.evaluate(() => Module.alembo.next() !== undefined)) {
      console.log('keys pressed after the end were queued');
      failures++;
    }
  } finally {
    await browser.close();
    server.close();
  }
  process.exit(failures === 0 ? 0 : 1);
}

main().catch((error) => { console.log(error.stack); process.exit(1); });
