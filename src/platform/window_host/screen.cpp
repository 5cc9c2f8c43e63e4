// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_host/screen.h"

#include <SDL_syswm.h>
#ifdef ALEMBO_HAVE_XLIB
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure_report.h"
#include "platform/graphics/graphics.h"
#include "platform/palette.h"
#include "platform/window_host/window_icon.h"

namespace platform {
namespace {

constexpr int kDefaultRefreshHz = 60;
constexpr int kWidth = bgi::kScreenWidth;
constexpr int kHeight = bgi::kScreenHeight;

void MapPalette(WindowState& state) {
  const std::array<Rgb, 16> palette = ShownPalette(bgi::graphics.background);
  for (std::size_t i = 0; i < palette.size(); ++i)
    state.surface_colours[i] = SDL_MapRGB(state.surface->format, palette[i].red, palette[i].green, palette[i].blue);
}

// Writes the screen rectangle into the surface, scaled into the screen's
// place there; each surface pixel takes the screen pixel under it, as the
// pointer's mapping does. Returns the surface rectangle written.
SDL_Rect DrawRect(WindowState& state, const PixelRect& fit, const ScreenRect& r) {
  SDL_Surface* surface = state.surface;
  const SDL_Rect out{fit.x + r.x1 * fit.width / kWidth, fit.y + r.y1 * fit.height / kHeight,
                     (r.x2 + 1) * fit.width / kWidth - r.x1 * fit.width / kWidth,
                     (r.y2 + 1) * fit.height / kHeight - r.y1 * fit.height / kHeight};
  if (out.w <= 0 || out.h <= 0) return out;
  const int bytes = surface->format->BytesPerPixel;
  std::vector<int> source_x(static_cast<std::size_t>(out.w));
  for (int i = 0; i < out.w; ++i) source_x[static_cast<std::size_t>(i)] = (out.x + i - fit.x) * kWidth / fit.width;
  const auto& pixels = state.shown.page.pixels;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  for (int row = 0; row < out.h; ++row) {
    const int source_y = (out.y + row - fit.y) * kHeight / fit.height;
    const std::uint8_t* from = pixels.data() + source_y * kWidth;
    auto* to = static_cast<std::uint8_t*>(surface->pixels) + (out.y + row) * surface->pitch + out.x * bytes;
    if (bytes == 4) {
      auto* to32 = reinterpret_cast<std::uint32_t*>(to);
      for (int i = 0; i < out.w; ++i) to32[i] = state.surface_colours[from[source_x[static_cast<std::size_t>(i)]] & 15];
    } else {
      for (int i = 0; i < out.w; ++i)
        std::memcpy(to + i * bytes, &state.surface_colours[from[source_x[static_cast<std::size_t>(i)]] & 15],
                    static_cast<std::size_t>(bytes));
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return out;
}

// The desktop entry's StartupWMClass, so that docks group the window with
// the entry. SDL 2.26 reads the class from its environment when it makes
// the window; a class the user set is kept.
void NameWindowClass() {
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", ALEMBO_ID, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", ALEMBO_ID, 0);
}

void SetIcon(SDL_Window* window) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(kWindowIconRgba.data()),
                                                         kWindowIconSide, kWindowIconSide, 32, kWindowIconSide * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// Without a display SDL falls back to drivers that draw into memory; unless
// the user asked for one by SDL_VIDEODRIVER, that means there is no display.
bool ShowsWindows() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver != "offscreen" && driver != "dummy") return true;
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return requested != nullptr && *requested != '\0';
}

// Without WAYLAND_DISPLAY no Wayland compositor is running for us, and
// libwayland's search for one only prints its own complaint about
// XDG_RUNTIME_DIR: unless the user chose the drivers, SDL tries the others.
void SkipWaylandWithoutCompositor() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((wayland != nullptr && *wayland != '\0') || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view driver = SDL_GetVideoDriver(i);
    if (driver == "wayland" || driver == "offscreen" || driver == "dummy") continue;
    if (!drivers.empty()) drivers += ',';
    drivers += driver;
  }
  if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// The one line that says why there is no window.
void ReportNoWindow(const std::string& reason) {
#ifdef _WIN32
  constexpr std::string_view kHint = "";
#else
  constexpr std::string_view kHint = "; is DISPLAY or WAYLAND_DISPLAY set?";
#endif
  ReportFailure("alembo: cannot open a window: " + (reason.empty() ? std::string("no display found") : reason) +
                std::string(kHint));
}

}  // namespace

bool OpenWindow(WindowState& state) {
  // The window surface in memory, shown by the system without OpenGL: it
  // starts faster, idles in one thread and a tenth of the memory (under
  // Xvfb, llvmpipe starts 32 threads), and a present hands the display only
  // the rectangles that changed.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  NameWindowClass();
  SkipWaylandWithoutCompositor();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    ReportNoWindow(SDL_GetError());
    return false;
  }
  if (!ShowsWindows()) {
    ReportNoWindow("SDL fell back to its " + std::string(SDL_GetCurrentVideoDriver()) +
                   " video driver, which shows nothing");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }

  SDL_Rect desktop{0, 0, 2 * kWidth, 2 * kHeight};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int scale = InitialScale(desktop.w, desktop.h);
  state.window = SDL_CreateWindow("Alembo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * scale,
                                  kHeight * scale, SDL_WINDOW_RESIZABLE);
  if (state.window == nullptr || SDL_GetWindowSurface(state.window) == nullptr) {
    ReportNoWindow(SDL_GetError());
    CloseWindow(state);
    return false;
  }
  // A smaller window would show the screen below its own size, unreadable.
  SDL_SetWindowMinimumSize(state.window, kWidth, kHeight);
  SetIcon(state.window);
  state.surface = nullptr;
  MeasureWindow(state);
  // The program draws its own pointer.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  MeasureFrame(state);
  return true;
}

void CloseWindow(WindowState& state) {
  if (state.window != nullptr) SDL_DestroyWindow(state.window);
  state.window = nullptr;
  state.surface = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Present(WindowState& state, std::uint64_t now_us) {
  SDL_Surface* surface = SDL_GetWindowSurface(state.window);
  if (surface == nullptr) return;
  const bool whole = surface != state.surface || NeedsWholeScreen(state.shown);
  const std::optional<ScreenRect> changed = TakeScreenToShow(state.shown, whole);
  state.surface = surface;
  // The surface can be larger than the window when SDL has the window's
  // size wrong; only the window's part of it is seen.
  const PixelRect fit = FitScreen(std::min(surface->w, state.window_width), std::min(surface->h, state.window_height));
  if (whole) {
    MapPalette(state);
    // The letterbox's borders, if any, are black.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    DrawRect(state, fit, *changed);
    SDL_UpdateWindowSurface(state.window);
  } else if (changed) {
    const SDL_Rect out = DrawRect(state, fit, *changed);
    SDL_UpdateWindowSurfaceRects(state.window, &out, 1);
  }
  state.pacing.last_present_us = now_us;
  ++state.frames_presented;
}

void MeasureWindow(WindowState& state) {
  SDL_GetWindowSizeInPixels(state.window, &state.window_width, &state.window_height);
#if defined(ALEMBO_HAVE_XLIB) && defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(state.window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
    state.window_width = attributes.width;
    state.window_height = attributes.height;
  }
#endif
}

PixelRect ScreenInWindow(const WindowState& state) { return FitScreen(state.window_width, state.window_height); }

void ToggleFullScreen(WindowState& state) {
  const bool full = (SDL_GetWindowFlags(state.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(state.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  MeasureWindow(state);
  state.shown.needs_whole = true;
}

void MeasureFrame(WindowState& state) {
  SDL_DisplayMode mode{};
  int rate_hz = kDefaultRefreshHz;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state.window), &mode) == 0 && mode.refresh_rate > 0)
    rate_hz = mode.refresh_rate;
  // Rounded up, so that two presents never fall in one refresh.
  state.pacing.frame_us = (1'000'000u + static_cast<unsigned>(rate_hz) - 1) / static_cast<unsigned>(rate_hz);
}

}  // namespace platform
