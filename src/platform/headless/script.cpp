// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/script.h"

#include <array>
#include <charconv>
#include <limits>

#include "platform/graphics/graphics.h"
#include "platform/headless/key_names.h"
#include "platform/pc_keys.h"
#include "platform/text/mazovia.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

// Turns the text of a replay script into a list of commands, or into the first error with its line
// number. ParseScript cuts the text into lines; ParseLine takes the command word off each and
// hands the rest uncut to ParseType, or split into words to ParseArguments. The parsers report
// trouble by returning a message, where nullopt means success, and only a command parsed without
// one joins the list. TakeWord moves its caller's view forward, so words must be taken in order.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimFront(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

// Splits off the first word of text; text keeps the rest after it.
std::string_view TakeWord(std::string_view& text) {
  text = TrimFront(text);
  std::size_t end = 0;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  const std::string_view word = text.substr(0, end);
  text.remove_prefix(end);
  return word;
}

// The words of a command's arguments, up to a comment. The first may start
// with "#" when literal_first (the name of `key`).
std::vector<std::string_view> Arguments(std::string_view text, bool literal_first) {
  std::vector<std::string_view> words;
  for (std::string_view word = TakeWord(text); !word.empty(); word = TakeWord(text)) {
    // With literal_first, "# # note" gives the one word "#": at the second "#" words is no longer
    // empty, so the line ends there.
    if (word.front() == '#' && !(literal_first && words.empty())) break;
    words.push_back(word);
  }
  return words;
}

// A decimal number from 0 to max.
std::optional<int> Number(std::string_view word, int max) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end check refuses trailing characters such as "12a", and the error covers an empty word or
  // one too large for an int. A minus sign is parsed, so the range test is what refuses "-5".
  if (error != std::errc{} || end != word.data() + word.size() || value < 0 || value > max)
    return std::nullopt;
  return value;
}

bool EndsWithPng(std::string_view path) {
  // A bare ".png" has no name before the extension and is refused; "A.PNG" passes, since capitals
  // are lowered for the comparison.
  if (path.size() <= 4) return false;
  std::string extension(path.substr(path.size() - 4));
  for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return extension == ".png";
}

// The key presses of `type TEXT`, one a character, into command.
std::optional<std::string> ParseType(std::string_view rest, ScriptCommand& command) {
  command.kind = CommandKind::kKey;
  // rest still starts with the blank that ended the command word, so a size of one or none means
  // there is no text. After two blanks, the second one is typed.
  if (rest.size() <= 1) return "usage: type TEXT";
  const std::string_view text = rest.substr(1);  // after the one blank
  command.keys.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    // DecodeUtf8 moves i past the character it reads, so start to i spans the whole character for
    // the message, even one of several bytes.
    const auto key = TypedKeyPress(mazovia::DecodeUtf8(text, i));
    if (!key) return "cannot type '" + std::string(text.substr(start, i - start)) + "'";
    command.keys.push_back(*key);
  }
  return std::nullopt;
}

struct PositionCommand {
  std::string_view word;
  CommandKind kind;
  int buttons;
};

constexpr std::array<PositionCommand, 5> kPositionCommands{{
    {"move", CommandKind::kMove, 0},
    {"click", CommandKind::kClick, 1},
    {"rclick", CommandKind::kClick, 2},
    {"bclick", CommandKind::kClick, 3},
    {"down", CommandKind::kDown, 1},
}};

// Fills in command from the words after its command word; a message when
// they are bad.
std::optional<std::string> ParseArguments(std::string_view word,
                                          const std::vector<std::string_view>& args,
                                          ScriptCommand& command) {
  for (const PositionCommand& p : kPositionCommands) {
    if (word != p.word) continue;
    command.kind = p.kind;
    command.buttons = p.buttons;
    // A wrong number of words leaves both empty, so one test covers it along with bad numbers:
    // "move 639 479" passes, "move 640 0" does not.
    const auto x = args.size() == 2 ? Number(args[0], bgi::kScreenWidth - 1) : std::nullopt;
    const auto y = args.size() == 2 ? Number(args[1], bgi::kScreenHeight - 1) : std::nullopt;
    if (!x || !y) return "usage: " + std::string(word) + " X Y, X 0-639, Y 0-479";
    command.x = *x;
    command.y = *y;
    return std::nullopt;
  }
  if (word == "key") {
    command.kind = CommandKind::kKey;
    if (args.size() != 1) return "usage: key NAME";
    const auto key = ParseKeyName(args[0]);
    if (!key) return "unknown key '" + std::string(args[0]) + "'";
    command.keys = {*key};
  } else if (word == "up") {
    command.kind = CommandKind::kUp;
    if (!args.empty()) return "usage: up";
  } else if (word == "wait") {
    command.kind = CommandKind::kWait;
    constexpr int kMaxMs = static_cast<int>(kCommandLimitMs);
    const auto ms = args.size() == 1 ? Number(args[0], kMaxMs) : std::nullopt;
    if (!ms) return "usage: wait MS, MS 0-" + std::to_string(kMaxMs);
    command.wait_ms = static_cast<std::uint32_t>(*ms);
  } else if (word == "shot") {
    command.kind = CommandKind::kShot;
    if (args.size() != 1 || !EndsWithPng(args[0])) return "usage: shot FILE.png";
    command.shot_path = args[0];
  } else {
    return "unknown command '" + std::string(word) + "'";
  }
  return std::nullopt;
}

// Parses one line into out; a message when the line is bad.
std::optional<std::string> ParseLine(std::string_view line, int number,
                                     std::vector<ScriptCommand>& out) {
  std::string_view rest = line;
  const std::string_view word = TakeWord(rest);
  if (word.empty() || word.front() == '#') return std::nullopt;
  // Key names and typed text are read as UTF-8.
  if ((word == "key" || word == "type") && !mazovia::IsValidUtf8(rest)) return "invalid UTF-8";
  ScriptCommand command;
  command.line = number;
  // type needs the uncut rest, since splitting it would lose runs of blanks and stop at a "#".
  auto message = word == "type" ? ParseType(rest, command)
                                 : ParseArguments(word, Arguments(rest, word == "key"), command);
  if (!message) out.push_back(std::move(command));
  return message;
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  static_assert(kMostScriptBytes < std::numeric_limits<int>::max(), "a line number is an int");
  ParsedScript parsed;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline gives npos: substr took everything left, and removing the
    // whole text ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Counted before parsing, so blank and comment lines count too and the first line is 1.
    ++number;
    if (auto message = ParseLine(line, number, parsed.commands)) {
      parsed.commands.clear();
      parsed.error = ScriptError{number, std::move(*message)};
      break;
    }
  }
  return parsed;
}

}  // namespace platform
