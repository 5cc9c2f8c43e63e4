// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing a replay script against the program's input polls. The rules are
// exact, so that a script gives the same run every time:
//
// - The first command begins at the program's first input poll; each later
//   one at the poll where the one before it completes. One poll may so
//   complete several commands and begin the next.
// - A key is delivered at the first keyboard poll (PollInput(kKeyboard))
//   from its beginning: pushed into the keyboard buffer then (a full buffer
//   drops it, as the BIOS does). It completes at the first later poll, of
//   either device, that finds the buffer empty: both bytes of an extended
//   key taken. `type` delivers its characters so, one after another: each
//   at the first keyboard poll from the completion of the one before.
// - A mouse command is delivered at the first mouse poll (PollInput(kMouse))
//   from its beginning: move puts the host's pointer at (X, Y), clamped by
//   the driver to its ranges; down does so and holds the left button; up
//   releases the buttons where the pointer is. A click takes two mouse
//   polls: at the first its buttons go down at (X, Y), at the next they go
//   up. A mouse command completes at the first poll, of either device,
//   after its last step, so that the program sees every step: two clicks
//   give down, up, down, up.
// - A wait completes at the first poll at least wait_ms after it began.
// - A shot writes the visual page as it begins, and completes then.
// - A command not complete kCommandLimitMs after it began completes then,
//   (a character of `type` counts as a command of its own here), with a
//   note on stderr that says which devices the program polled meanwhile
//   ("polled neither" is a program that hung on delays): at a poll, or in
//   Delay, so that neither a key the program never reads nor a program
//   looping on delays alone hangs a run.
//   A program that does not poll within kCommandLimitMs of its start gets
//   the first command begun in Delay the same way.
// - When the last command completes, the run ends: ScriptEnded is thrown out
//   of the poll or Delay.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/headless/script.h"
#include "platform/host.h"

namespace platform {

// Thrown by the host when the script has been played to its end.
struct ScriptEnded {};

struct ScriptPlayback {
  std::vector<ScriptCommand> commands;
  std::size_t current = 0;     // the command being played
  bool begun = false;          // false until the first command began
  std::uint64_t begun_ms = 0;  // virtual time when the current command began
  std::size_t keys_done = 0;   // of the current command's keys, when it has several
  int steps_done = 0;          // of the current command's (or key's) deliveries
  bool keyboard_polled = false;  // since the current command (or key) began
  bool mouse_polled = false;
};

// At an input poll of device, at virtual time now_ms.
void PlayAtPoll(ScriptPlayback& playback, InputDevice device, std::uint64_t now_ms);
// At the end of a Delay, at virtual time now_ms.
void PlayAtDelay(ScriptPlayback& playback, std::uint64_t now_ms);

}  // namespace platform
