// SPDX-License-Identifier: GPL-3.0-or-later
// The replay script's parser over arbitrary bytes: a script is either
// refused at a line of its own or parsed into commands within the screen
// and the runner's limits.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const platform::ParsedScript script = platform::ParseScript(text);
  const auto line_count = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  if (script.error) {
    if (!script.commands.empty() || script.error->line < 1 || script.error->line > line_count ||
        script.error->message.empty())
      __builtin_trap();
    return 0;
  }
  for (const platform::ScriptCommand& command : script.commands) {
    if (command.line < 1 || command.line > line_count) __builtin_trap();
    if (command.x < 0 || command.x > 639 || command.y < 0 || command.y > 479) __builtin_trap();
    if (command.wait_ms > platform::kCommandLimitMs) __builtin_trap();
    if (command.kind == platform::CommandKind::kKey && command.keys.empty()) __builtin_trap();
  }
  return 0;
}
