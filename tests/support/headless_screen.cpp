// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/headless_screen.h"

#include <utility>

#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/headless/script.h"
#include "platform/headless/script_player.h"

namespace test_support {

::testing::AssertionResult OpenHeadlessScreen(platform::Host& host) {
  // Only the pointer is kept, so the host must live until CloseHeadlessScreen.
  platform::host = &host;
  // Fonts and observers set earlier are lost here, so tests set theirs after this call.
  bgi::graphics = bgi::GraphicsState{};
  int driver = bgi::kDetect, mode = 0;
  bgi::initgraph(&driver, &mode, "DATA");
  // Kept in a variable because BGI's graphresult clears the error as it is read.
  const int result = bgi::graphresult();
  if (result != bgi::kGrOk) return ::testing::AssertionFailure() << "initgraph: " << result;
  return ::testing::AssertionSuccess();
}

void CloseHeadlessScreen() {
  // Graphics mode ends while the host pointer is still set.
  bgi::closegraph();
  platform::host = nullptr;
}

void StartMouse() {
  mouse = MouseState{};
  InitMouse();
}

bool Returns(const std::function<void()>& window) {
  try {
    window();
    return true;
  } catch (const platform::ScriptEnded&) {
    // Other exceptions pass through and fail the test.
    return false;
  }
}

::testing::AssertionResult PlayScript(platform::HeadlessHost& host, const std::string& script) {
  platform::ParsedScript parsed = platform::ParseScript(script);
  // On a parse error the host is handed nothing.
  if (parsed.error) return ::testing::AssertionFailure() << parsed.error->message << " in " << script;
  host.Play(std::move(parsed.commands));
  return ::testing::AssertionSuccess();
}

}  // namespace test_support
