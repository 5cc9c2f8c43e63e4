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

// The canvas in the room above the bar: the largest whole multiple of
// 640 x 480 device pixels that fits, so that every screen pixel is a square
// of equal device pixels whatever the device-pixel ratio, at a corner on a
// whole device pixel; where not even one fits, the whole screen scaled down
// smoothly.
const bar = document.getElementById('bar');
function fit() {
  document.getElementById('keys').hidden = !(navigator.maxTouchPoints > 0);
  const ratio = window.devicePixelRatio || 1;
  const width = window.innerWidth;
  const height = Math.max(0, window.innerHeight - bar.getBoundingClientRect().height);
  const scale = Math.floor(Math.min(width * ratio / 640, height * ratio / 480) + 1e-9);
  let w, h;
  if (scale >= 1) {
    w = 640 * scale / ratio;
    h = 480 * scale / ratio;
  } else {
    const shrink = Math.min(width / 640, height / 480);
    w = 640 * shrink;
    h = 480 * shrink;
  }
  canvas.classList.toggle('smooth', scale < 1);
  canvas.style.width = w + 'px';
  canvas.style.height = h + 'px';
  canvas.style.left = Math.max(0, Math.floor((width - w) / 2 * ratio)) / ratio + 'px';
  canvas.style.top = Math.max(0, Math.floor((height - h) / 2 * ratio)) / ratio + 'px';
}
window.addEventListener('resize', fit);
// A new device-pixel ratio (the page zoomed, the window on another screen)
// need not resize the window.
function watchRatio() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
    .addEventListener('change', () => { fit(); watchRatio(); }, { once: true });
}
watchRatio();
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
  // Once the program has ended the keys are the page's own: Tab and Enter
  // reach "Uruchom ponownie".
  if (ended) return;
  // An on-screen keyboard's keys that name no key: what they type comes
  // as a change of the input they type into.
  if (e.key === 'Unidentified' || e.key === 'Process') return;
  if (e.code === 'F11' || e.key === 'F11') toggleFullScreen();
  else {
    const mods = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
                 (e.getModifierState('AltGraph') ? 8 : 0);
    push({ kind: 1, mods, code: e.code, key: e.key });
  }
  e.preventDefault();
});

// The pointer in screen pixels, as the program's own pointer shows it.
function pushPointer(clientX, clientY, buttons) {
  const box = canvas.getBoundingClientRect();
  const x = Math.floor((clientX - box.left) * 640 / box.width);
  const y = Math.floor((clientY - box.top) * 480 / box.height);
  push({ kind: 2, x: Math.min(639, Math.max(0, x)), y: Math.min(479, Math.max(0, y)), buttons });
}
function pushKey(key) { push({ kind: 1, mods: 0, code: key === 'Backspace' ? key : '', key }); }
const typing = document.getElementById('typing');
followTyping(typing, pushKey);

// A mouse or a pen as it is; fingers make gestures (alembo-touch.js).
canvas.addEventListener('pointermove', (e) => {
  if (e.pointerType === 'touch') touchMove(e, pushPointer);
  else pushPointer(e.clientX, e.clientY, e.buttons & 3);
});
// A pointer the browser no longer holds (a pen gone, a touch cancelled)
// cannot be captured; its press goes to the program all the same.
canvas.addEventListener('pointerdown', (e) => {
  if (e.pointerType === 'touch') {
    touchDown(e, pushPointer);
    return;
  }
  try {
    canvas.setPointerCapture(e.pointerId);
  } catch (error) { /* NotFoundError: no active pointer of that id */ }
  canvas.focus();
  pushPointer(e.clientX, e.clientY, e.buttons & 3);
});
for (const type of ['pointerup', 'pointercancel']) {
  canvas.addEventListener(type, (e) => {
    if (e.pointerType === 'touch') touchUp(e, pushPointer);
    else pushPointer(e.clientX, e.clientY, e.buttons & 3);
  });
}
// A finger on the canvas neither scrolls, zooms nor selects (touch-action
// in the page's style), nor takes the focus from the on-screen keyboard.
canvas.addEventListener('touchstart', (e) => e.preventDefault(), { passive: false });
document.getElementById('keys').addEventListener('click', () => typing.focus());
canvas.addEventListener('contextmenu', (e) => e.preventDefault());
document.addEventListener('visibilitychange', () => push({ kind: 3 }));

// The bar's status line: Emscripten's word on the loading while it lasts,
// then the page's last notice.
const status = document.getElementById('status');
let notice = '';
function say(text) {
  notice = text;
  status.textContent = text;
}
function setStatus(text) {
  const part = /\((\d+)\/(\d+)\)/.exec(text);
  if (part && Number(part[2]) > 0) status.textContent = `Wczytywanie… ${Math.floor(100 * part[1] / part[2])}%`;
  else status.textContent = text ? 'Wczytywanie…' : notice;
}

// The teacher's own files (alembo-files.js), looked for while the program
// loads; the program starts once they are known.
const ownFiles = findOwnFiles(say);
ownFiles.then((found) => {
  document.getElementById('files').textContent = describeOwnFiles(found);
  document.getElementById('builtin').hidden = !Object.values(found).some((file) => file.chosen);
});
function restart(text) {
  say(text);
  setTimeout(() => location.reload(), 500);
}
async function useChosenFiles(list) {
  const kept = await keepChosenFiles(list);
  if (kept === true) restart('Wybrane pliki zapamiętane: program uruchamia się ponownie.');
  else say(`${kept} Program używa dalej dotychczasowych plików.`);
}
const chooser = document.getElementById('chooser');
document.getElementById('choose').addEventListener('click', () => chooser.click());
chooser.addEventListener('change', () => useChosenFiles(chooser.files));
document.addEventListener('dragover', (e) => e.preventDefault());
document.addEventListener('drop', (e) => {
  e.preventDefault();
  useChosenFiles(e.dataTransfer.files);
});
document.getElementById('builtin').addEventListener('click', () => forgetChosenFiles()
  .then(() => restart('Pliki wbudowane: program uruchamia się ponownie.')));

// Whether the program has started: by then it holds all its files.
let opened = false;

var Module = {
  canvas,
  setStatus,
  preRun: [() => {
    Module.addRunDependency('own files');
    ownFiles.then((found) => {
      Module.alembo.ownFiles = found;
      Module.removeRunDependency('own files');
    });
  }],
  // In place of the shipped files, packed in alembo.data.
  onRuntimeInitialized() {
    for (const [name, file] of Object.entries(Module.alembo.ownFiles)) {
      Module.FS_unlink('/' + name);
      Module.FS_createDataFile('/', name, file.bytes, true, true, true);
    }
  },
  // A browser that reads no files beside a page opened as a file (Chromium
  // without --allow-file-access-from-files) stops the loading.
  onAbort() {
    status.textContent = location.protocol === 'file:'
      ? 'Ta przeglądarka nie wczytuje programu z pliku: otwórz stronę przez serwer WWW.'
      : 'Nie udało się wczytać programu.';
  },
  alembo: {
    open() { opened = true; canvas.focus(); },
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
      status.textContent = '';
      const shown = document.getElementById('ended');
      shown.dataset.code = code;
      shown.style.display = 'block';
      document.title = 'Alembo';
      document.getElementById('again').focus();
    },
  },
};
document.getElementById('again').addEventListener('click', () => location.reload());

// The service worker keeps the site for use with no network. It cannot
// register where the page is a file (file://), and the page works without
// it. A new build's worker takes over an open page: one that has not
// started the program yet loads itself again, from the new build alone.
if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
  const before = navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (before && !opened) location.reload();
  });
  navigator.serviceWorker.register('alembo-worker.js').catch((error) => console.log('service worker: ' + error.message));
}
