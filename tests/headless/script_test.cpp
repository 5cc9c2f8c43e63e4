#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/headless/key_names.h"
#include "platform/headless/script.h"
#include "platform/text/mazovia.h"

namespace {

using platform::CommandKind;
using platform::ScriptCommand;

auto Fields(const ScriptCommand& c) {
  return std::tuple(c.kind, c.key.character, c.key.scan_code, c.x, c.y, c.buttons, c.wait_ms,
                    c.shot_path);
}

ScriptCommand Key(std::string_view name) {
  ScriptCommand c;
  c.kind = CommandKind::kKey;
  c.key = *platform::ParseKeyName(name);
  return c;
}

ScriptCommand At(CommandKind kind, int x, int y, int buttons) {
  ScriptCommand c;
  c.kind = kind;
  c.x = x;
  c.y = y;
  c.buttons = buttons;
  return c;
}

ScriptCommand Of(CommandKind kind, std::uint32_t wait_ms = 0, std::string shot_path = {}) {
  ScriptCommand c;
  c.kind = kind;
  c.wait_ms = wait_ms;
  c.shot_path = std::move(shot_path);
  return c;
}

struct LineCase {
  std::string_view line;
  ScriptCommand command;
};

TEST(Script, ParsesEachCommand) {
  const LineCase cases[] = {
      {"key F1", Key("F1")},
      {"key Ctrl+X", Key("Ctrl+X")},
      {"key #", Key("#")},
      {"key a # a comment", Key("a")},
      {"  \tkey b", Key("b")},
      {"move 10 20", At(CommandKind::kMove, 10, 20, 0)},
      {"move 0 0", At(CommandKind::kMove, 0, 0, 0)},
      {"click 639 479", At(CommandKind::kClick, 639, 479, 1)},
      {"rclick 1 2", At(CommandKind::kClick, 1, 2, 2)},
      {"bclick 3 4 # both", At(CommandKind::kClick, 3, 4, 3)},
      {"down 5 6", At(CommandKind::kDown, 5, 6, 1)},
      {"up", Of(CommandKind::kUp)},
      {"wait 0", Of(CommandKind::kWait, 0)},
      {"wait 60000", Of(CommandKind::kWait, 60000)},
      {"shot a.png", Of(CommandKind::kShot, 0, "a.png")},
      {"shot out/B.PNG", Of(CommandKind::kShot, 0, "out/B.PNG")},
  };
  for (const LineCase& c : cases) {
    const platform::ParsedScript script = platform::ParseScript(c.line);
    ASSERT_FALSE(script.error) << c.line << ": " << script.error->message;
    ASSERT_EQ(script.commands.size(), 1u) << c.line;
    EXPECT_EQ(Fields(script.commands[0]), Fields(c.command)) << c.line;
    EXPECT_EQ(script.commands[0].line, 1) << c.line;
  }
}

TEST(Script, RejectsBadLines) {
  const std::string_view bad_lines[] = {
      "jump 1 2",   "Key a",      "key",         "key a b",    "key Ctrl+Up", "key F11",
      "move 640 0", "move 0 480", "move -1 0",   "move 1",     "move 1 2 3",  "move x 2",
      "click 1",    "down",       "up 1",        "wait",       "wait 60001",  "wait 1.5",
      "wait -1",    "wait 5ms",   "shot",        "shot a.bmp", "shot .png",   "shot a.png b.png",
      "type",       "type ",      "type a€b",    "type a\tb",
  };
  for (std::string_view line : bad_lines) {
    const std::string script = "key a\n# fine so far\n\n" + std::string(line) + "\nkey b\n";
    const platform::ParsedScript parsed = platform::ParseScript(script);
    ASSERT_TRUE(parsed.error) << line;
    EXPECT_EQ(parsed.error->line, 4) << line;
    EXPECT_FALSE(parsed.error->message.empty()) << line;
    EXPECT_TRUE(parsed.commands.empty()) << line;
  }
}

TEST(Script, SkipsBlankAndCommentLinesAndCountsEveryLine) {
  const platform::ParsedScript parsed =
      platform::ParseScript("# start\n\n   \nkey a\r\n\t# indented comment\nkey b");
  ASSERT_FALSE(parsed.error);
  ASSERT_EQ(parsed.commands.size(), 2u);
  EXPECT_EQ(parsed.commands[0].line, 4);
  EXPECT_EQ(parsed.commands[0].key.character, 'a');
  EXPECT_EQ(parsed.commands[1].line, 6);
  EXPECT_EQ(parsed.commands[1].key.character, 'b');
}

TEST(Script, TypeGivesOneKeyCommandACharacterInMazovia) {
  struct TypeCase {
    std::string_view line;
    std::string_view typed;  // Mazovia
  };
  const TypeCase cases[] = {
      {"type Żelazo", "Żelazo"_mz},
      {"type zażółć gęślą jaźń", "zażółć gęślą jaźń"_mz},
      {"type  two  blanks # kept", " two  blanks # kept"},
      {"type #", "#"},
  };
  for (const TypeCase& c : cases) {
    const platform::ParsedScript parsed = platform::ParseScript(c.line);
    ASSERT_FALSE(parsed.error) << c.line;
    std::string typed;
    for (const ScriptCommand& command : parsed.commands) {
      EXPECT_EQ(command.kind, CommandKind::kKey);
      EXPECT_EQ(command.line, 1);
      EXPECT_EQ(command.key.scan_code, 0);
      typed += static_cast<char>(command.key.character);
    }
    EXPECT_EQ(typed, c.typed) << c.line;
  }
}

}  // namespace
