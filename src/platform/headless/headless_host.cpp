#include "platform/headless/headless_host.h"

#include "platform/mouse_driver.h"

namespace platform {

namespace {
constexpr std::uint64_t kDayMs = 24ull * 3600 * 1000;
}

HeadlessHost::HeadlessHost(HeadlessOptions options) : options_(options) {
  mouse_driver = MouseDriver{};
  mouse_driver.installed = options_.mouse_present;
}

bool HeadlessHost::OpenScreen() { return true; }

void HeadlessHost::CloseScreen() {}

void HeadlessHost::PollInput(InputDevice) { ++elapsed_ms_; }

void HeadlessHost::Delay(std::uint32_t delay_ms) { elapsed_ms_ += delay_ms; }

std::uint32_t HeadlessHost::TimeOfDayMs() {
  return static_cast<std::uint32_t>((options_.start_time_of_day_ms + elapsed_ms_) % kDayMs);
}

}  // namespace platform
