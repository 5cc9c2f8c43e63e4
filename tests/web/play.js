// SPDX-License-Identifier: GPL-3.0-or-later
// The browser test's hands and eyes: a replay script played in the page,
// with the mouse and keys or with a finger and the on-screen keyboard, and
// each of its shots compared with alembo-replay's.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Plays SCRIPT through alembo-replay in DIR, which gets the run folder's
// files, and OWN ones in their place (by DOS name); the shots land in DIR.
function replayShots(replay, runDir, script, dir, own = {}) {
  fs.mkdirSync(dir, { recursive: true });
  fs.cpSync(path.join(runDir, 'DATA'), path.join(dir, 'DATA'), { recursive: true });
  for (const file of ['KOLBEX.PTC', 'KX-TEST.PTC']) fs.copyFileSync(own[file] ?? path.join(runDir, file), path.join(dir, file));
  childProcess.execFileSync(replay, ['--strict-pointer', path.resolve(script)], { cwd: dir, stdio: 'inherit' });
}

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

// Whether the settled canvas is alembo-replay's shot DIR/NAME, but for the
// pointer's square; the canvas is kept in DIR as browser-NAME.
async function sameShot(page, dir, name, pointer, pngCompare) {
  const shot = path.join(dir, 'browser-' + name);
  const data = await settledCanvas(page);
  fs.writeFileSync(shot, Buffer.from(data.split(',')[1], 'base64'));
  const compare = childProcess.spawnSync(pngCompare,
    ['--except', String(pointer.x), String(pointer.y), '16', '16', shot, path.join(dir, name)]);
  const flow = path.basename(dir);
  if (compare.status !== 0) {
    console.log(`${flow} ${name}: the canvas differs from alembo-replay's shot: ${compare.stderr}`);
    return false;
  }
  console.log(`${flow} ${name}: the same`);
  return true;
}

// A finger's gestures for the script's mouse commands, at the screen
// pixel's corner (the browser gives a touch whole CSS pixels), the
// on-screen keyboard's input for its typing. A keyboard that names no key takes
// back a character by deleting it from the input.
const kByTouch = {
  async click(page, at) { await page.touchscreen.tap(at.x, at.y); },
  async rclick(page, at) {
    await page.touchscreen.touchStart(at.x, at.y);
    await sleep(700);
    await page.touchscreen.touchEnd();
  },
  async down(page, at) { await page.touchscreen.touchStart(at.x, at.y); },
  async move(page, at) { await page.touchscreen.touchMove(at.x, at.y); },
  async up(page) { await page.touchscreen.touchEnd(); },
  async type(page, text) {
    if (!await page.evaluate(() => document.activeElement.id === 'typing')) await page.tap('#keys');
    for (const c of text) await page.keyboard.sendCharacter(c);
  },
  async key(page, name) {
    if (name !== 'Backspace') return press(page, name);
    await page.evaluate(() => {
      const typing = document.getElementById('typing');
      typing.value = typing.value.slice(0, -1);
      typing.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward' }));
    });
  },
};

// The mouse at the screen pixel's middle.
const centre = (at) => [at.x + 0.5, at.y + 0.5];
const kByMouse = {
  // Held as a hand holds it, so that the program sees the press.
  async click(page, at) { await page.mouse.click(...centre(at), { delay: 50 }); },
  async rclick(page, at) { await page.mouse.click(...centre(at), { delay: 50, button: 'right' }); },
  async down(page, at) {
    await page.mouse.move(...centre(at));
    await page.mouse.down();
  },
  async move(page, at) { await page.mouse.move(...centre(at)); },
  async up(page) { await page.mouse.up(); },
  async type(page, text) { for (const c of text) await press(page, c); },
  key: press,
};

// Plays SCRIPT in the page, by mouse or by touch, comparing each shot with
// the one alembo-replay made in DIR; the number of shots that differ.
async function playScript(page, script, dir, pngCompare, { touch = false } = {}) {
  const hands = touch ? kByTouch : kByMouse;
  const box = await (await page.$('#screen')).boundingBox();
  let pointer = { x: 320, y: 240 };
  let failures = 0;
  for (const line of fs.readFileSync(script, 'utf8').split('\n')) {
    const [command, a, b] = line.trim().split(/\s+/);
    if (!command || command.startsWith('#')) continue;
    if (['click', 'rclick', 'down', 'move'].includes(command)) {
      pointer = { x: Number(a), y: Number(b) };
      await hands[command](page, { x: box.x + pointer.x, y: box.y + pointer.y });
    } else if (command === 'up') await hands.up(page);
    else if (command === 'key') await hands.key(page, a);
    else if (command === 'type') await hands.type(page, line.trim().slice(5));
    else if (command === 'wait') await sleep(Number(a));
    else if (command === 'shot') {
      if (!await sameShot(page, dir, a, pointer, pngCompare)) failures++;
    } else throw new Error('the browser test does not play: ' + line);
  }
  return failures;
}

// Why no service worker controls the page within 10 s, or null once one does.
function workerControlError(page) {
  return page.evaluate(async () => {
    if (!('serviceWorker' in navigator)) return 'no service worker';
    const ready = await Promise.race([navigator.serviceWorker.ready, new Promise((r) => setTimeout(r, 10000))]);
    if (!ready) return 'no service worker took the page in 10 s';
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => {
        navigator.serviceWorker.addEventListener('controllerchange', r, { once: true });
        setTimeout(r, 10000);
      });
    }
    return navigator.serviceWorker.controller ? null : 'the service worker does not control the page';
  });
}

module.exports = { sleep, replayShots, press, sameShot, playScript, workerControlError };
