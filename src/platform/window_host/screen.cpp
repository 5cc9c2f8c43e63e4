#include "platform/window_host/screen.h"

#include <array>
#include <string_view>

#include "platform/graphics/graphics.h"
#include "platform/palette.h"

namespace platform {
namespace {

constexpr int kDefaultRefreshHz = 60;

// A texture in the renderer's own 32-bit format spares the software
// renderer a conversion on every present.
Uint32 TextureFormat(SDL_Window* window) {
  const Uint32 format = SDL_GetWindowPixelFormat(window);
  if (SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_INDEXED(format) &&
      !SDL_ISPIXELFORMAT_FOURCC(format))
    return format;
  return SDL_PIXELFORMAT_ARGB8888;
}

void MapPalette(WindowState& state, Uint32 format) {
  SDL_PixelFormat* pixel_format = SDL_AllocFormat(format);
  for (std::size_t i = 0; i < kPalette.size(); ++i)
    state.texture_colours[i] = SDL_MapRGB(pixel_format, kPalette[i].red, kPalette[i].green, kPalette[i].blue);
  SDL_FreeFormat(pixel_format);
}

const bgi::Page& VisualPage() {
  return bgi::graphics.pages[static_cast<std::size_t>(bgi::graphics.visual_page)];
}

void CopyScreenToTexture(const WindowState& state) {
  const auto& pixels = state.shown.pixels;
  // Colour 0 shows as the background colour.
  std::array<std::uint32_t, 16> colours = state.texture_colours;
  colours[0] = state.texture_colours[static_cast<std::size_t>(state.shown_background)];
  void* texels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(state.texture, nullptr, &texels, &pitch) != 0) return;
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    const std::uint8_t* from = pixels.data() + y * bgi::kScreenWidth;
    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(texels) + y * pitch);
    for (int x = 0; x < bgi::kScreenWidth; ++x) to[x] = colours[from[x] & 15];
  }
  SDL_UnlockTexture(state.texture);
}

// Without a display SDL falls back to drivers that draw into memory; unless
// the user asked for one by SDL_VIDEODRIVER, that means there is no display.
bool ShowsWindows() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver != "offscreen" && driver != "dummy") return true;
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return requested != nullptr && *requested != '\0';
}

}  // namespace

bool OpenWindow(WindowState& state) {
  // The software renderer starts faster and idles in one thread and a tenth
  // of the memory of OpenGL (under Xvfb, llvmpipe starts 32 threads), and
  // the screen is small. Default priority: SDL_RENDER_DRIVER still wins.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  // Otherwise SDL backs the software renderer's window surface with OpenGL.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  if (!ShowsWindows()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }

  SDL_Rect desktop{0, 0, 2 * bgi::kScreenWidth, 2 * bgi::kScreenHeight};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int scale = InitialScale(desktop.w, desktop.h);
  state.window = SDL_CreateWindow("Alembo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  bgi::kScreenWidth * scale, bgi::kScreenHeight * scale,
                                  SDL_WINDOW_RESIZABLE);
  if (state.window != nullptr) state.renderer = SDL_CreateRenderer(state.window, -1, 0);
  if (state.renderer != nullptr) {
    const Uint32 format = TextureFormat(state.window);
    state.texture = SDL_CreateTexture(state.renderer, format, SDL_TEXTUREACCESS_STREAMING,
                                      bgi::kScreenWidth, bgi::kScreenHeight);
    MapPalette(state, format);
  }
  if (state.texture == nullptr) {
    CloseWindow(state);
    return false;
  }
  SDL_SetTextureBlendMode(state.texture, SDL_BLENDMODE_NONE);
  // The program draws its own pointer.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  MeasureFrame(state);
  return true;
}

void CloseWindow(WindowState& state) {
  if (state.texture != nullptr) SDL_DestroyTexture(state.texture);
  if (state.renderer != nullptr) SDL_DestroyRenderer(state.renderer);
  if (state.window != nullptr) SDL_DestroyWindow(state.window);
  state.texture = nullptr;
  state.renderer = nullptr;
  state.window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool ScreenChanged(WindowState& state) {
  const std::uint64_t changes = bgi::graphics.visual_changes;
  if (state.window_needs_screen || bgi::graphics.background != state.shown_background) return true;
  if (changes == state.shown_changes) return false;
  if (changes == state.differs_at_changes) return true;
  if (VisualPage().pixels != state.shown.pixels) {
    state.differs_at_changes = changes;
    return true;
  }
  state.shown_changes = changes;
  return false;
}

void Present(WindowState& state, std::uint64_t now_us) {
  state.shown = VisualPage();
  state.shown_background = bgi::graphics.background;
  CopyScreenToTexture(state);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(state.renderer, &width, &height);
  const PixelRect screen = FitScreen(width, height);
  const SDL_Rect target{screen.x, screen.y, screen.width, screen.height};
  // Only a letterboxed screen leaves borders to clear.
  if (screen.width != width || screen.height != height) {
    SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
    SDL_RenderClear(state.renderer);
  }
  SDL_RenderCopy(state.renderer, state.texture, nullptr, &target);
  SDL_RenderPresent(state.renderer);
  state.shown_changes = bgi::graphics.visual_changes;
  state.window_needs_screen = false;
  state.last_present_us = now_us;
  ++state.frames_presented;
}

PixelRect ScreenInWindow(const WindowState& state) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(state.window, &width, &height);
  return FitScreen(width, height);
}

void ToggleFullScreen(WindowState& state) {
  const bool full = (SDL_GetWindowFlags(state.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(state.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  state.window_needs_screen = true;
}

void MeasureFrame(WindowState& state) {
  SDL_DisplayMode mode{};
  int rate_hz = kDefaultRefreshHz;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state.window), &mode) == 0 && mode.refresh_rate > 0)
    rate_hz = mode.refresh_rate;
  // Rounded up, so that two presents never fall in one refresh.
  state.frame_us = (1'000'000u + static_cast<unsigned>(rate_hz) - 1) / static_cast<unsigned>(rate_hz);
}

}  // namespace platform
