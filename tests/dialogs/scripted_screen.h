#pragma once
// The dialog tests' screen: the headless host with its virtual clock, the
// graphics mode, the mouse driver and the drawn pointer, and a log of the
// texts drawn. A test plays a script and calls one dialog; when the script
// runs out inside the dialog, ScriptEnded leaves the screen as it was then.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"
#include "platform/host.h"

namespace dialog_test {

struct TextDrawn {
  int x, y, colour;
  std::string text;
};

inline std::vector<TextDrawn>* texts_drawn = nullptr;

inline void RecordText(const bgi::TextDrawn& drawn) {
  if (texts_drawn) texts_drawn->push_back({drawn.x, drawn.y, drawn.colour, std::string(drawn.text)});
}

// Cyan, which the dialogs never draw in: what they leave alone shows it.
inline constexpr int kPaper = 3;

inline constexpr std::uint32_t kNineOClockMs = 9u * 3600u * 1000u;

class ScriptedScreen : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void TearDown() override {
    texts_drawn = nullptr;
    platform::host = nullptr;
  }

  // A fresh host, keyboard, mouse and screen. The clock starts at
  // 09:00:00.10, from where a short script ends before the caret's first
  // blink at .40 (at .04 the clock text's tenth character is "4" too).
  void Restart(platform::HeadlessOptions options = {true, kNineOClockMs + 100}) {
    host_ = std::make_unique<platform::HeadlessHost>(options);
    platform::host = host_.get();
    bgi::graphics = bgi::GraphicsState{};
    mouse = MouseState{};
    int driver = bgi::kDetect, mode = 0;
    bgi::initgraph(&driver, &mode, "DATA");
    bgi::graphics.text_observer = RecordText;
    InitMouse();
    Paint(kPaper);
    texts_.clear();
    texts_drawn = &texts_;
  }

  void Play(const std::string& script) {
    const platform::ParsedScript parsed = platform::ParseScript(script);
    ASSERT_FALSE(parsed.error.has_value()) << parsed.error->message << " in " << script;
    host_->Play(parsed.commands);
  }

  static void Paint(int colour) {
    bgi::setfillstyle(bgi::kSolidFill, colour);
    bgi::bar(0, 0, bgi::getmaxx(), bgi::getmaxy());
  }
  static int At(int x, int y) { return bgi::getpixel(x, y); }

  // The columns from x1 to x2 whose pixels in rows y and y + 1 both have
  // the colour: where a caret stands, in the rows above the text.
  static std::set<int> ColumnsIn(int colour, int x1, int x2, int y) {
    std::set<int> columns;
    for (int x = x1; x <= x2; ++x)
      if (At(x, y) == colour && At(x, y + 1) == colour) columns.insert(x);
    return columns;
  }

  // The last text drawn at (x, y), or "(none)".
  std::string LastTextAt(int x, int y) const {
    for (auto it = texts_.rbegin(); it != texts_.rend(); ++it)
      if (it->x == x && it->y == y) return it->text;
    return "(none)";
  }

  // How many times the text was drawn at (x, y).
  int CountTextAt(int x, int y, std::string_view text) const {
    int count = 0;
    for (const TextDrawn& t : texts_) count += t.x == x && t.y == y && t.text == text;
    return count;
  }

  std::unique_ptr<platform::HeadlessHost> host_;
  std::vector<TextDrawn> texts_;
};

}  // namespace dialog_test
