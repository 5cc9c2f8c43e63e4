// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/script_player.h"

#include <iostream>

#include "platform/graphics/graphics.h"
#include "platform/headless/png_file.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace platform {
namespace {

// Feeds a script's commands to the program at its input polls. PlayAtPoll loops over the current
// command: Deliver makes its next step if the poll is for the right device, Complete tests whether
// it is done, and Advance moves on to the next key or command, whose first step may fall in the
// same poll. PlayAtDelay only enforces the time limits. Both work on one ScriptPlayback, whose
// step count and start time are reset for each key or command, and both leave by ScriptEnded once
// no command is left.
int StepCount(CommandKind kind) {
  switch (kind) {
    case CommandKind::kClick: return 2;  // buttons down, then up
    case CommandKind::kWait:
    case CommandKind::kShot: return 0;
    default: return 1;
  }
}

void WriteShot(const ScriptCommand& shot) {
  const auto& page = bgi::graphics.pages[static_cast<std::size_t>(bgi::graphics.visual_page)];
  if (!WriteScreenPng(shot.shot_path, page, bgi::graphics.background))
    std::cerr << "line " << shot.line << ": cannot write " << shot.shot_path << '\n';
}

// Begins the current command; shots are taken and passed over at once.
void Begin(ScriptPlayback& p, std::uint64_t now_ms) {
  p.begun = true;
  for (; p.current < p.commands.size() && p.commands[p.current].kind == CommandKind::kShot;
       ++p.current)
    WriteShot(p.commands[p.current]);
  // Tested after the shots, so that a script ending in a shot still writes it. Past this point
  // current is a valid index, which Deliver, Complete and TimedOut rely on.
  if (p.current == p.commands.size()) throw ScriptEnded{};
  p.begun_ms = now_ms;
  p.keys_done = 0;
  p.steps_done = 0;
  p.keyboard_polled = p.mouse_polled = false;
}

// Goes on to the current command's next key, or else begins the next command.
void Advance(ScriptPlayback& p, std::uint64_t now_ms) {
  const ScriptCommand& c = p.commands[p.current];
  // With two keys, keys_done 0 gives 1 < 2 and goes on to the second; then 2 < 2 fails and the
  // next command begins.
  if (c.kind == CommandKind::kKey && p.keys_done + 1 < c.keys.size()) {
    ++p.keys_done;
    p.begun_ms = now_ms;
    p.steps_done = 0;
    p.keyboard_polled = p.mouse_polled = false;
    return;
  }
  ++p.current;
  Begin(p, now_ms);
}

// Makes the current command's next delivery when this poll is for it.
bool Deliver(ScriptPlayback& p, InputDevice device) {
  const ScriptCommand& c = p.commands[p.current];
  // A wait has no steps, so it leaves here and never counts as a delivery.
  if (p.steps_done == StepCount(c.kind)) return false;
  const InputDevice wanted = c.kind == CommandKind::kKey ? InputDevice::kKeyboard : InputDevice::kMouse;
  if (device != wanted) return false;
  const bool first = p.steps_done == 0;
  switch (c.kind) {
    case CommandKind::kKey: PushKeyPress(c.keys[p.keys_done]); break;
    case CommandKind::kMove: MoveHostPointer(c.x, c.y); break;
    case CommandKind::kUp: SetHostButtons(0); break;
    case CommandKind::kDown:
    case CommandKind::kClick:
      if (first) MoveHostPointer(c.x, c.y);
      SetHostButtons(first ? c.buttons : 0);
      break;
    default: break;
  }
  ++p.steps_done;
  return true;
}

bool Complete(const ScriptPlayback& p, std::uint64_t now_ms) {
  const ScriptCommand& c = p.commands[p.current];
  if (p.steps_done < StepCount(c.kind)) return false;
  if (c.kind == CommandKind::kKey) return KeyboardEmpty();
  if (c.kind == CommandKind::kWait) return now_ms - p.begun_ms >= c.wait_ms;
  return true;
}

bool TimedOut(const ScriptPlayback& p, std::uint64_t now_ms) {
  return now_ms - p.begun_ms >= kCommandLimitMs;
}

// Ends the current command (or key) at its time limit and goes on.
void EndAtLimit(ScriptPlayback& p, std::uint64_t now_ms) {
  // A wait of exactly kCommandLimitMs is complete at its limit, so it gets no note.
  if (!Complete(p, now_ms)) {
    const char* polled = p.keyboard_polled ? (p.mouse_polled ? "both devices" : "only the keyboard")
                                           : (p.mouse_polled ? "only the mouse" : "neither device");
    std::cerr << "line " << p.commands[p.current].line << ": not complete after " << kCommandLimitMs
              << " ms of virtual time, the program polled " << polled << "; going on\n";
  }
  Advance(p, now_ms);
}

}  // namespace

void PlayAtPoll(ScriptPlayback& p, InputDevice device, std::uint64_t now_ms) {
  if (!p.begun) Begin(p, now_ms);
  for (;;) {
    (device == InputDevice::kKeyboard ? p.keyboard_polled : p.mouse_polled) = true;
    if (TimedOut(p, now_ms)) {
      // This restarts the time at now_ms, so the next pass finds no timeout; that pass also sets
      // the polled flag again, which going on has cleared.
      EndAtLimit(p, now_ms);
      continue;
    }
    // A poll that delivers completes nothing: the program reads it first.
    if (Deliver(p, device) || !Complete(p, now_ms)) return;
    Advance(p, now_ms);
  }
}

void PlayAtDelay(ScriptPlayback& p, std::uint64_t now_ms) {
  if (!p.begun) {
    // begun_ms becomes now_ms, so the first command still gets its full limit from here.
    if (now_ms >= kCommandLimitMs) Begin(p, now_ms);
  } else if (TimedOut(p, now_ms)) {
    EndAtLimit(p, now_ms);
  }
}

}  // namespace platform
