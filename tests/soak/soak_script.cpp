// SPDX-License-Identifier: GPL-3.0-or-later
// alembo-soak-script SEED EVENTS [--exits]
//
// Writes a random replay script of EVENTS input events to standard output,
// the same for the same seed: keys of every kind alone and with Shift, Ctrl
// or Alt, typed Polish text, moves, clicks of either or both buttons
// anywhere, drags with the button held, and waits. The keys that end the
// program at once only come with --exits, so that a run plays more of its
// script; the exit question and the menu's exit item still end some runs.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

#include "platform/headless/key_names.h"

namespace {

constexpr std::array<std::string_view, 25> kControlKeys = {
    "Esc", "Enter", "Space", "Tab",  "Backspace", "F1",   "F2",  "F3",   "F4",   "F5",  "F6",  "F7", "F8",
    "F9",  "F10",   "Up",    "Down", "Left",      "Right", "Home", "End", "PgUp", "PgDn", "Ins", "Del"};
constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789`-=[]\\;',./";
constexpr std::array<std::string_view, 18> kPolishLetters = {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż",
                                                             "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"};
constexpr std::array<std::string_view, 4> kModifiers = {"", "Shift+", "Ctrl+", "Alt+"};
// What a pupil would type into a search: Polish words, digits, blanks.
constexpr std::array<std::string_view, 12> kTypedWords = {"żelazo", "tlen", "wodór", "Fe", "sód", "chlor",
                                                          "węgiel", "źdźbło", "12", " ", "Łódź", "kwas"};

// Ctrl+X and Ctrl+Q, and the extended keys whose scan codes are theirs
// (Alt+O and Alt+W), which the program reads as the same codes.
bool EndsTheProgram(const platform::KeyPress& press) {
  const std::uint8_t code = press.character != 0 ? press.character : press.scan_code;
  return code == 24 || code == 17;
}

class Generator {
 public:
  Generator(std::uint64_t seed, bool exits) : random_(seed), exits_(exits) {}

  void Event() {
    const int kind = Below(100);
    if (held_) {  // a drag: moves with the button down, then its release
      if (kind < 70) return Line("move " + Place());
      held_ = false;
      return Line("up");
    }
    if (kind < 35) return Key();
    if (kind < 43) return Type();
    if (kind < 60) return Line("move " + Place());
    if (kind < 78) return Line("click " + Place());
    if (kind < 84) return Line("rclick " + Place());
    if (kind < 86) return Line("bclick " + Place());
    if (kind < 90) {
      held_ = true;
      return Line("down " + Place());
    }
    Wait();
  }

 private:
  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
  static void Line(const std::string& line) { std::cout << line << '\n'; }
  std::string Place() { return std::to_string(Below(640)) + " " + std::to_string(Below(480)); }

  void Key() {
    for (;;) {
      const int modifier = Below(100);
      const std::string_view prefix = kModifiers[modifier < 55 ? 0 : static_cast<std::size_t>(1 + modifier % 3)];
      const int pick = Below(100);
      std::string name(prefix);
      if (pick < 40)
        name += kControlKeys[static_cast<std::size_t>(Below(static_cast<int>(kControlKeys.size())))];
      else if (pick < 90)
        name += kCharacters[static_cast<std::size_t>(Below(static_cast<int>(kCharacters.size())))];
      else
        name += kPolishLetters[static_cast<std::size_t>(Below(static_cast<int>(kPolishLetters.size())))];
      const auto press = platform::ParseKeyName(name);
      if (!press) continue;  // a combination the keyboard gives no code for
      if (!exits_ && EndsTheProgram(*press)) continue;
      return Line("key " + name);
    }
  }

  void Type() {
    std::string text;
    for (int words = 1 + Below(3); words > 0; --words)
      text += kTypedWords[static_cast<std::size_t>(Below(static_cast<int>(kTypedWords.size())))];
    Line("type " + text);
  }

  void Wait() {
    const int kind = Below(10);
    Line("wait " + std::to_string(kind < 5 ? 1 + Below(50) : kind < 9 ? 50 + Below(450) : 500 + Below(2500)));
  }

  std::mt19937_64 random_;
  bool exits_;
  bool held_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4 || (argc == 4 && std::string_view(argv[3]) != "--exits")) {
    std::cerr << "usage: alembo-soak-script SEED EVENTS [--exits]\n";
    return 2;
  }
  const std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  const long events = std::strtol(argv[2], nullptr, 10);
  Generator generator(seed, argc == 4);
  std::cout << "# soak seed " << seed << ", " << events << " events\n";
  for (long i = 0; i < events; ++i) generator.Event();
  // Buttons held at the end are let go, so that the next run starts clean.
  std::cout << "up\n";
  return 0;
}
