// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replay scripts: the input of a scripted run, one command a line.
//
//   key NAME          one key press (see key_names.h)
//   type TEXT         each character of TEXT (UTF-8) as a key press of its own,
//                     one after another, Polish letters as their Mazovia codes
//   move X Y          the mouse moves to (X, Y)
//   click X Y         moves to (X, Y) with the left button down, then releases
//   rclick X Y        the same with the right button
//   bclick X Y        the same with both buttons
//   down X Y          moves to (X, Y) and holds the left button down
//   up                releases the buttons
//   wait MS           lets the program run for MS ms of virtual time
//   shot FILE.png     writes the screen as it is now
//
// Blank lines and lines whose first non-blank character is "#" are ignored;
// a word starting with "#" ends a line as a comment, except for the name of
// `key` (so `key #` presses "#") and inside the text of `type`, which runs
// verbatim to the end of the line after one blank. Positions lie on the
// 640 x 480 screen; a wait is at most kCommandLimitMs. The name of `key` and
// the text of `type` must be valid UTF-8.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace platform {

enum class CommandKind { kKey, kMove, kClick, kDown, kUp, kWait, kShot };

struct ScriptCommand {
  CommandKind kind = CommandKind::kWait;
  int line = 0;  // in the script, for messages
  std::vector<KeyPress> keys;  // of key (one) and type (one a character)
  int x = 0;
  int y = 0;
  int buttons = 0;  // held by click and down: 1 left, 2 right, 3 both
  std::uint32_t wait_ms = 0;
  std::string shot_path;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::optional<ScriptError> error;  // the first bad line; then no commands
};

// The virtual time any one command is given to complete (script_player.h).
inline constexpr std::uint64_t kCommandLimitMs = 60'000;

// The largest script the runner reads: 16 MiB, some 1.5 million commands of
// a random soak, so that even a script of the shortest commands parses in
// well under 1 GB, and few enough lines that an int numbers them.
inline constexpr std::size_t kMostScriptBytes = std::size_t{16} << 20;

// A text of at most kMostScriptBytes.
ParsedScript ParseScript(std::string_view text);

}  // namespace platform
