// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the web host: the canvas scaled by whole factors, the
// keyboard and the mouse as a queue of events that the program takes when
// it polls, and a wait that the next event ends early.
'use strict';

const canvas = document.getElementById('screen');
const context = canvas.getContext('2d');
const queue = [];
let wake = null;
// Once the program has ended nothing takes the queue: events are dropped.
let ended = false;

function push(event) {
  if (ended) return;
  queue.push(event);
  if (wake) wake();
}

// The largest whole scale that fits the window, at least 1.
function fit() {
  const scale = Math.max(1, Math.floor(Math.min(window.innerWidth / 640, window.innerHeight / 480)));
  canvas.style.width = 640 * scale + 'px';
  canvas.style.height = 480 * scale + 'px';
}
window.addEventListener('resize', fit);
fit();

// In full screen the page asks for every key (the Keyboard Lock API, where
// the browser has it), so that Ctrl+T, Ctrl+W and the like reach the program.
function toggleFullScreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen();
    return;
  }
  document.documentElement.requestFullscreen().then(() => navigator.keyboard?.lock?.()).catch(() => {});
}
document.getElementById('full').addEventListener('click', () => { toggleFullScreen(); canvas.focus(); });

window.addEventListener('keydown', (e) => {
  if (e.code === 'F11' || e.key === 'F11') toggleFullScreen();
  else {
    const mods = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
                 (e.getModifierState('AltGraph') ? 8 : 0);
    push({ kind: 1, mods, code: e.code, key: e.key });
  }
  e.preventDefault();
});

// The pointer in screen pixels, as the program's own pointer shows it.
function mouse(e) {
  const box = canvas.getBoundingClientRect();
  const x = Math.floor((e.clientX - box.left) * 640 / box.width);
  const y = Math.floor((e.clientY - box.top) * 480 / box.height);
  push({ kind: 2, x: Math.min(639, Math.max(0, x)), y: Math.min(479, Math.max(0, y)), buttons: e.buttons & 3 });
}
canvas.addEventListener('pointermove', mouse);
// A pointer the browser no longer holds (a pen gone, a touch cancelled)
// cannot be captured; its press goes to the program all the same.
canvas.addEventListener('pointerdown', (e) => {
  try {
    canvas.setPointerCapture(e.pointerId);
  } catch (error) { /* NotFoundError: no active pointer of that id */ }
  canvas.focus();
  mouse(e);
});
canvas.addEventListener('pointerup', mouse);
canvas.addEventListener('contextmenu', (e) => e.preventDefault());
document.addEventListener('visibilitychange', () => push({ kind: 3 }));

var Module = {
  canvas,
  alembo: {
    open() { canvas.focus(); },
    put(bytes, x, y, w, h) { context.putImageData(new ImageData(new Uint8ClampedArray(bytes), w, h), x, y); },
    next() { return queue.shift(); },
    // Resolves at the next event, or after timeout ms (never when negative).
    wait(timeout) {
      if (queue.length > 0) return Promise.resolve();
      return new Promise((resolve) => {
        let timer = null;
        wake = () => { wake = null; if (timer !== null) clearTimeout(timer); resolve(); };
        if (timeout >= 0) timer = setTimeout(wake, timeout);
      });
    },
    ended(code) {
      ended = true;
      queue.length = 0;
      canvas.style.display = 'none';
      document.getElementById('ended').style.display = 'block';
      document.title = 'Alembo (' + code + ')';
    },
  },
};
document.getElementById('again').addEventListener('click', () => location.reload());
