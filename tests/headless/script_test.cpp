// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/headless/key_names.h"
#include "platform/headless/script.h"
#include "platform/pc_keys.h"
#include "platform/text/mazovia.h"

namespace {

using platform::CommandKind;
using platform::ScriptCommand;

// Key presses as character and scan code pairs, to compare.
std::vector<std::pair<int, int>> Bytes(const std::vector<platform::KeyPress>& keys) {
  std::vector<std::pair<int, int>> bytes;
  for (const platform::KeyPress& key : keys) bytes.emplace_back(key.character, key.scan_code);
  return bytes;
}

// Gathers what a command carries apart from its line number, which the table cases leave unset and
// the tests check separately. The keys go through Bytes, so that they compare by character and
// scan code.
auto Fields(const ScriptCommand& c) {
  return std::tuple(c.kind, Bytes(c.keys), c.x, c.y, c.buttons, c.wait_ms, c.shot_path);
}

// The name must be one that ParseKeyName knows, since its result is dereferenced without a check.
// The expected codes come from that same function, so these cases check which name the script
// passes on, not which codes the name stands for.
ScriptCommand Key(std::string_view name) {
  ScriptCommand c;
  c.kind = CommandKind::kKey;
  c.keys = {*platform::ParseKeyName(name)};
  return c;
}

// The buttons are a bit mask, as the cases below use it: click gives 1, rclick 2 and bclick, which
// presses both, 3.
ScriptCommand At(CommandKind kind, int x, int y, int buttons) {
  ScriptCommand c;
  c.kind = kind;
  c.x = x;
  c.y = y;
  c.buttons = buttons;
  return c;
}

// Fields that the caller does not name keep the defaults of ScriptCommand, so comparing with such
// a command also checks that the parser left them alone: "up" must come back with no keys and no
// time.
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
  // Pairs of edges matter here. A # right after "key " is the key itself, while one after a
  // complete command starts a comment. The corner 639 479 and the wait of 60000 are the last
  // values accepted; RejectsBadLines tries 640, 480 and 60001.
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
    // The message is read from script.error just when the assertion fails, which is when an error
    // is there to read.
    ASSERT_FALSE(script.error) << c.line << ": " << script.error->message;
    ASSERT_EQ(script.commands.size(), 1u) << c.line;
    EXPECT_EQ(Fields(script.commands[0]), Fields(c.command)) << c.line;
    EXPECT_EQ(script.commands[0].line, 1) << c.line;
  }
}

TEST(Script, RejectsBadLines) {
  // Command names are case-sensitive, so "Key a" fails. The euro sign and the tab are valid UTF-8
  // but are still refused in typed text, and so is "type " with nothing after its blank.
  const std::string_view bad_lines[] = {
      "jump 1 2",   "Key a",      "key",         "key a b",    "key Ctrl+Up", "key F11",
      "move 640 0", "move 0 480", "move -1 0",   "move 1",     "move 1 2 3",  "move x 2",
      "click 1",    "down",       "up 1",        "wait",       "wait 60001",  "wait 1.5",
      "wait -1",    "wait 5ms",   "shot",        "shot a.bmp", "shot .png",   "shot a.png b.png",
      "type",       "type ",      "type a€b",    "type a\tb",
  };
  for (std::string_view line : bad_lines) {
    // The bad line is the fourth, after a key, a comment and a blank line, so the expected number
    // 4 shows that skipped lines count too.
    const std::string script = "key a\n# fine so far\n\n" + std::string(line) + "\nkey b\n";
    const platform::ParsedScript parsed = platform::ParseScript(script);
    ASSERT_TRUE(parsed.error) << line;
    EXPECT_EQ(parsed.error->line, 4) << line;
    EXPECT_FALSE(parsed.error->message.empty()) << line;
    // "key a" before the bad line was good, yet it must not come back: one bad line voids the
    // whole script, so no part of it can be played.
    EXPECT_TRUE(parsed.commands.empty()) << line;
  }
}

TEST(Script, SkipsBlankAndCommentLinesAndCountsEveryLine) {
  const platform::ParsedScript parsed =
      platform::ParseScript("# start\n\n   \nkey a\r\n\t# indented comment\nkey b");
  ASSERT_FALSE(parsed.error);
  ASSERT_EQ(parsed.commands.size(), 2u);
  EXPECT_EQ(parsed.commands[0].line, 4);
  EXPECT_EQ(Bytes(parsed.commands[0].keys), (std::vector<std::pair<int, int>>{{'a', 30}}));
  EXPECT_EQ(parsed.commands[1].line, 6);
  EXPECT_EQ(Bytes(parsed.commands[1].keys), (std::vector<std::pair<int, int>>{{'b', 48}}));
}

// One blank separates "type" from its text and the rest is kept as it stands: a second blank is
// typed, and # does not start a comment.
TEST(Script, TypeHoldsItsTextAsOneKeyCommand) {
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
    ASSERT_EQ(parsed.commands.size(), 1u) << c.line;
    const ScriptCommand& command = parsed.commands[0];
    EXPECT_EQ(command.kind, CommandKind::kKey);
    EXPECT_EQ(command.line, 1);
    std::string typed;
    for (const platform::KeyPress& key : command.keys) {
      // The character is one Mazovia byte, so "Żelazo" gives six presses even though its first
      // letter takes two bytes in UTF-8.
      EXPECT_EQ(key.scan_code, platform::ScanCodeOf(static_cast<char>(key.character))) << c.line;
      typed += static_cast<char>(key.character);
    }
    EXPECT_EQ(typed, c.typed) << c.line;
  }
}

TEST(Script, ALongTypeLineIsOneCommandOfItsText) {
  // 1 << 20 is 1,048,576 characters, each of which must become a key press of the one command.
  const std::string text(1 << 20, 'x');
  const platform::ParsedScript parsed = platform::ParseScript("type " + text + "\nkey a\n");
  ASSERT_FALSE(parsed.error);
  ASSERT_EQ(parsed.commands.size(), 2u);
  EXPECT_EQ(parsed.commands[0].keys.size(), text.size());
}

TEST(Script, InvalidUtf8IsABadLine) {
  const std::string_view bad_text[] = {
      "\xC1\xA1",          // an overlong "a"
      "\xC0\x80",          // an overlong NUL
      "\xE0\x80\xA1",      // overlong in three bytes
      "\xF5\x80\x80\x80",  // a lead byte past U+10FFFF
      "\xFF",
      "\xED\xA0\x80",      // a surrogate
      "\xC5",              // cut
      "\xC5 x",            // cut, then more
      "\x80",              // a stray continuation byte
  };
  for (const std::string_view bad : bad_text) {
    // Both commands that read free text are tried. After "key " an unknown key name would be an
    // error as well, so the message must mention UTF-8 to show why the line was refused.
    for (const std::string_view command : {"type a", "key "}) {
      const std::string line = std::string(command) + std::string(bad);
      const platform::ParsedScript parsed = platform::ParseScript("key a\n" + line + "\n");
      ASSERT_TRUE(parsed.error) << line;
      EXPECT_EQ(parsed.error->line, 2) << line;
      EXPECT_NE(parsed.error->message.find("UTF-8"), std::string::npos) << line << ": " << parsed.error->message;
    }
  }
}

}  // namespace
