// SPDX-License-Identifier: GPL-3.0-or-later
// Touch screens. A tap is a left click where the finger touched: the
// pointer goes there, then the press and the release, which the program
// sees one poll after another. A long press (500 ms) or a tap of two
// fingers is the right button, which opens the main menu. A finger that
// moves drags, the left button held. The on-screen keyboard types into an
// input outside the canvas; what it types reaches the program as keys.
'use strict';

const kLongPressMs = 500;
const kTapSlack = 10;  // CSS pixels a finger may move and still tap

// The gesture under way: its first finger's start, the fingers down, and
// what it has become ('pending' until it is a 'drag', a 'two'-finger tap,
// or 'done' by a long press).
let gesture = null;

function touchDown(e, pushPointer) {
  if (gesture) {
    gesture.fingers.add(e.pointerId);
    if (gesture.state === 'pending') {
      clearTimeout(gesture.timer);
      gesture.state = 'two';
    }
    return;
  }
  gesture = { id: e.pointerId, x: e.clientX, y: e.clientY, fingers: new Set([e.pointerId]), state: 'pending' };
  gesture.timer = setTimeout(() => {
    gesture.state = 'done';
    pushPointer(gesture.x, gesture.y, 2);
    pushPointer(gesture.x, gesture.y, 0);
  }, kLongPressMs);
  pushPointer(e.clientX, e.clientY, 0);
}

function touchMove(e, pushPointer) {
  if (!gesture || gesture.id !== e.pointerId) return;
  if (gesture.state === 'pending' && Math.hypot(e.clientX - gesture.x, e.clientY - gesture.y) > kTapSlack) {
    clearTimeout(gesture.timer);
    gesture.state = 'drag';
    pushPointer(gesture.x, gesture.y, 1);
  }
  if (gesture.state === 'drag') pushPointer(e.clientX, e.clientY, 1);
}

// A finger lifted, or taken by the browser (cancelled): when it was the
// last, the gesture ends.
function touchUp(e, pushPointer) {
  if (!gesture || !gesture.fingers.delete(e.pointerId) || gesture.fingers.size > 0) return;
  clearTimeout(gesture.timer);
  const { x, y, state } = gesture;
  gesture = null;
  if (state === 'pending' && e.type === 'pointerup') {
    pushPointer(x, y, 1);
    pushPointer(x, y, 0);
  } else if (state === 'two') {
    pushPointer(x, y, 2);
    pushPointer(x, y, 0);
  } else if (state === 'drag') {
    pushPointer(e.clientX, e.clientY, 0);
  }
}

// The on-screen keyboard's input. It holds a blank the program does not
// see, so that Backspace always has something to delete; every change of
// what it holds becomes the keys that make the same change: Backspace for
// each character taken away, then each character added. A keyboard that
// composes words (suggestions) changes it several times a word, and is
// followed so.
const kBlank = ' ';
function followTyping(typing, pushKey) {
  let held = [];
  const empty = () => {
    typing.value = kBlank;
    held = Array.from(kBlank);
  };
  empty();
  typing.addEventListener('input', (e) => {
    const now = Array.from(typing.value);
    let same = 0;
    while (same < held.length && same < now.length && held[same] === now[same]) same++;
    for (let i = held.length; i > same; i--) pushKey('Backspace');
    for (const c of now.slice(same)) pushKey(c);
    held = now;
    if (!e.isComposing) empty();
  });
  typing.addEventListener('compositionend', empty);
}
