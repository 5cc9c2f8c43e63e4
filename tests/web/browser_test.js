// SPDX-License-Identifier: GPL-3.0-or-later
// node browser_test.js SITE REPLAY RUN_DIR WORK PNG_COMPARE
//
// Plays replay scripts through alembo-replay and, the same input, through
// the web build in headless Chromium, and compares every shot of the one
// with the canvas of the other at the same point, pixel for pixel but for
// the pointer's square. The site is served from 127.0.0.1 (serve_site.js).
// Before browser_flow.txt, played with the mouse and keys, the page's
// layout at a few window sizes and device-pixel ratios, and the manifest.
// Then, with the network cut, the page loaded again from its service
// worker's cache, which holds the site's files: the flow's first click as a
// pointer the browser does not hold, keys pressed after the program's end,
// and Enter that starts it again. Then touch_flow.txt played with a finger
// and the on-screen keyboard, and a teacher's own files (own_files.js).
// Exit status 0 when all match and the program ended in the page too.
'use strict';

const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { sleep, replayShots, press, sameShot, playScript, workerControlError } = require('./play.js');
const { serveSite } = require('./serve_site.js');
const { ownFilesChecks } = require('./own_files.js');

const [site, replay, runDir, work, pngCompare] = process.argv.slice(2).map((p) => path.resolve(p));
// The program's end as the page shows it: the message with the exit status
// 0, the tab's title the program's name alone, and "Uruchom ponownie"
// focused for the keyboard.
async function showsTheEnd(page) {
  try {
    await page.waitForFunction(() => document.getElementById('ended').style.display === 'block', { timeout: 10000 });
  } catch (error) {
    console.log('the page did not show the program\'s end');
    return false;
  }
  const end = await page.evaluate(() => ({ title: document.title, code: document.getElementById('ended').dataset.code,
    focused: document.activeElement.id }));
  if (end.title === 'Alembo' && end.code === '0' && end.focused === 'again') return true;
  console.log(`the program's end: title "${end.title}", exit status ${end.code}, focus on "${end.focused}"`);
  return false;
}

// The layout at a window size and device-pixel ratio: the canvas whole in
// the window and no button over it, and where WHOLE (room for one device
// pixel to a screen pixel) the canvas a whole multiple of 640 x 480 device
// pixels, every screen pixel a square of them.
async function laidOut(page, width, height, deviceScaleFactor, whole) {
  await page.setViewport({ width, height, deviceScaleFactor });
  const found = await page.evaluate(async () => {
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const canvas = document.getElementById('screen');
    const rect = (r) => ({ left: r.left, top: r.top, right: r.right, bottom: r.bottom });
    return { width: innerWidth, height: innerHeight, ratio: devicePixelRatio, canvas: rect(canvas.getBoundingClientRect()),
      buttons: [...document.querySelectorAll('button')].filter((b) => b.getClientRects().length > 0)
        .map((b) => ({ text: b.textContent, ...rect(b.getBoundingClientRect()) })) };
  });
  const at = `${width} x ${height} at ${deviceScaleFactor}`;
  const c = found.canvas;
  const slack = 0.02;
  let right = true;
  if (c.left < -slack || c.top < -slack || c.right > found.width + slack || c.bottom > found.height + slack) {
    console.log(`${at}: the canvas (${c.left}, ${c.top}, ${c.right}, ${c.bottom}) is not whole in the window`);
    right = false;
  }
  for (const b of found.buttons) {
    if (b.right > c.left + slack && b.left < c.right - slack && b.bottom > c.top + slack && b.top < c.bottom - slack) {
      console.log(`${at}: "${b.text}" covers the canvas`);
      right = false;
    }
  }
  // In device pixels: the canvas's size and its corner.
  const [x, y, w, h] = [c.left, c.top, c.right - c.left, c.bottom - c.top].map((v) => v * found.ratio);
  const k = Math.round(w / 640);
  const near = (v, to) => Math.abs(v - to) < 0.1;
  if (whole && !(k >= 1 && near(w, 640 * k) && near(h, 480 * k) && near(x, Math.round(x)) && near(y, Math.round(y)))) {
    console.log(`${at}: the canvas is ${w} x ${h} device pixels at (${x}, ${y}), not a whole multiple of 640 x 480`);
    right = false;
  }
  if (!whole && Math.abs(w * 3 - h * 4) > 4) {
    console.log(`${at}: the canvas is ${w} x ${h} device pixels, not the screen's shape`);
    right = false;
  }
  if (right) console.log(`${at}: laid out`);
  return right;
}

// The manifest of an installable program: the name, standalone, and icons
// that are in the site, PNG pictures of the sizes it says, 192 and 512.
async function manifestRight(page) {
  const found = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    if (!link) return { error: 'the page names no manifest' };
    let manifest;
    try {
      manifest = JSON.parse(await (await fetch(link.href)).text());
    } catch (error) {
      return { error: 'the manifest does not parse: ' + error.message };
    }
    const icons = await Promise.all((manifest.icons ?? []).map(async (icon) => {
      const response = await fetch(new URL(icon.src, link.href));
      let size = '';
      if (response.ok) {
        const bitmap = await createImageBitmap(await response.blob()).catch(() => null);
        if (bitmap) size = `${bitmap.width}x${bitmap.height}`;
      }
      return { src: icon.src, sizes: icon.sizes, type: response.headers.get('Content-Type'), size };
    }));
    return { name: manifest.name, display: manifest.display, icons };
  });
  if (found.error) {
    console.log(found.error);
    return false;
  }
  let right = found.name === 'Alembo' && found.display === 'standalone';
  if (!right) console.log(`the manifest: name "${found.name}", display "${found.display}"`);
  for (const icon of found.icons) {
    if (icon.type !== 'image/png' || icon.size !== icon.sizes) {
      console.log(`the manifest's icon ${icon.src} (${icon.sizes}): ${icon.type}, a picture of ${icon.size || 'none'}`);
      right = false;
    }
  }
  const sizes = found.icons.map((icon) => icon.sizes);
  if (!sizes.includes('192x192') || !sizes.includes('512x512')) {
    console.log(`the manifest's icons are ${sizes.join(', ') || 'none'}, not 192 and 512 pixels`);
    right = false;
  }
  if (right) console.log('the manifest: right');
  return right;
}

// Once the service worker controls the page: its cache, the only one,
// holds the site's files (all of SITE but the worker's own script).
async function cachedSite(page) {
  const error = await workerControlError(page);
  const found = error ? { error } : await page.evaluate(async () => {
    const names = await caches.keys();
    const cached = names.length === 1 ? (await (await caches.open(names[0])).keys()).map((r) => r.url) : [];
    return { worker: navigator.serviceWorker.controller.scriptURL, names, cached, base: location.href };
  });
  if (found.error) {
    console.log('the site is not kept for use with no network: ' + found.error);
    return false;
  }
  if (found.names.length !== 1) {
    console.log(`the caches: ${found.names.join(', ') || 'none'}, not one`);
    return false;
  }
  const relative = (url) => path.posix.relative(new URL('.', found.base).pathname, new URL(url).pathname);
  const worker = relative(found.worker);
  const want = fs.readdirSync(site).filter((file) => file !== worker).sort().join(' ');
  const cached = found.cached.map(relative).sort().join(' ');
  if (cached !== want) {
    console.log(`the service worker's cache holds ${cached}; the site is ${want}`);
    return false;
  }
  console.log(`the service worker (${worker}) caches the site`);
  return true;
}

// A pointer event of a pointer id that no pointer of the browser has.
async function dispatchPointer(page, type, clientX, clientY, buttons) {
  await page.evaluate((type, init) => document.getElementById('screen').dispatchEvent(new PointerEvent(type, init)),
    type, { pointerId: 4242, clientX, clientY, buttons, bubbles: true });
}

// The page in a window of the script's size, on a touch screen or not,
// with its errors counted as failures.
async function openPage(browser, url, touch, failed) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => { console.log('page error: ' + error.message); failed(); });
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1, hasTouch: touch });
  await page.goto(url);
  return page;
}

// By touch: "Klawiatura" shown, and the flow played with a finger.
async function touchChecks(browser, url, dir, pngCompare, failed) {
  const page = await openPage(browser, url, true, failed);
  if (!await page.evaluate(() => !document.getElementById('keys').hidden)) {
    console.log('on a touch screen the page shows no "Klawiatura"');
    failed();
  }
  const failures = await playScript(page, path.join(__dirname, 'touch_flow.txt'), dir, pngCompare, { touch: true });
  for (let i = 0; i < failures; i++) failed();
  await page.close();
}

async function main() {
  fs.rmSync(work, { recursive: true, force: true });
  // The shots as the headless host makes them.
  const flows = { mouse: path.join(work, 'mouse'), touch: path.join(work, 'touch') };
  replayShots(replay, runDir, path.join(__dirname, 'browser_flow.txt'), flows.mouse);
  replayShots(replay, runDir, path.join(__dirname, 'touch_flow.txt'), flows.touch);

  const server = await serveSite(site);
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: 'new',
    args: ['--no-sandbox', '--window-size=800,600'] });
  let failures = 0;
  const failed = () => { failures++; };
  try {
    const url = `http://127.0.0.1:${server.address().port}/index.html`;
    const page = await openPage(browser, url, false, failed);
    if (!await page.evaluate(() => document.getElementById('keys').hidden)) {
      console.log('with no touch screen the page shows "Klawiatura"');
      failures++;
    }
    // The tab's icon, the program's own, is in the site.
    const icon = await page.evaluate(() => fetch(document.querySelector('link[rel=icon]')?.href ?? 'no-icon')
      .then((r) => (r.ok ? r.headers.get('Content-Type') : String(r.status))));
    if (icon !== 'image/png') {
      console.log(`the page's icon: ${icon}`);
      failures++;
    }
    if (!await manifestRight(page)) failures++;
    // The last, the window the script plays in, laid out before the canvas's
    // place is taken. Each a new size: an emulated device-pixel ratio alone
    // tells the page nothing (neither resize nor a media query's change).
    for (const [width, height, ratio, whole] of [[600, 400, 1, false], [1290, 970, 1, true], [1000, 700, 1.5, true],
      [800, 600, 1, true]]) {
      if (!await laidOut(page, width, height, ratio, whole)) failures++;
    }
    failures += await playScript(page, path.join(__dirname, 'browser_flow.txt'), flows.mouse, pngCompare);
    if (!await showsTheEnd(page)) failures++;

    // With the network cut, the page loaded again comes from the service
    // worker's cache: the program starts and shows its main screen, where
    // the click below opens iron's text.
    if (!await cachedSite(page)) failures++;
    await page.setOfflineMode(true);
    try {
      await page.goto(url);
    } catch (error) {
      console.log('with no network the page does not load: ' + error.message);
      failures++;
    }
    // A press of a pointer that the browser does not hold (a pen that has
    // left, a touch it has cancelled) cannot be captured, and still reaches
    // the program: the flow's first click, so played, opens iron's text.
    await sleep(1500);
    const box = await (await page.$('#screen')).boundingBox();
    const iron = { x: 272, y: 205 };
    await dispatchPointer(page, 'pointerdown', box.x + iron.x + 0.5, box.y + iron.y + 0.5, 1);
    await sleep(50);
    await dispatchPointer(page, 'pointerup', box.x + iron.x + 0.5, box.y + iron.y + 0.5, 0);
    await sleep(500);
    if (!await sameShot(page, flows.mouse, 'iron.png', iron, pngCompare)) failures++;

    // Keys pressed after the end are not kept for a program that is gone.
    await press(page, 'Ctrl+X');
    if (!await showsTheEnd(page)) failures++;
    for (let i = 0; i < 200; i++) await press(page, 'A');
    if (await page.evaluate(() => Module.alembo.next() !== undefined)) {
      console.log('keys pressed after the end were queued');
      failures++;
    }

    // Enter on the focused "Uruchom ponownie" starts the program again.
    try {
      await Promise.all([page.waitForNavigation({ timeout: 10000 }), page.keyboard.press('Enter')]);
      console.log('Enter after the end: started again');
    } catch (error) {
      console.log('Enter after the end did not start the program again');
      failures++;
    }
    await page.close();

    await touchChecks(browser, url, flows.touch, pngCompare, failed);
    await ownFilesChecks(browser, { site, replay, runDir, work, pngCompare, url, builtin: flows.mouse, openPage, failed });
  } finally {
    await browser.close();
    server.close();
  }
  process.exit(failures === 0 ? 0 : 1);
}

main().catch((error) => { console.log(error.stack); process.exit(1); });
