// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our graphics component: the BGI operations the program draws with, over a
// framebuffer of two 640 x 480 pages of 16 colour indices. The hosts only
// show the visual page; all drawing happens here.
//
// Coordinates are relative to the viewport, which clips when its clip flag
// is set. Lines and rectangles include both end points; bars fill from
// corner to corner inclusive; angles are degrees counter-clockwise from the
// positive x axis.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bgi {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kPageCount = 2;
inline constexpr int kDetect = 0;    // initgraph driver code: detect the adapter
inline constexpr int kVgaHigh = 2;   // the one mode: 640 x 480, 16 colours
inline constexpr int kGrOk = 0;
inline constexpr int kGrNotDetected = -2;
inline constexpr int kGrError = -11;
inline constexpr int kGrInvalidFont = -13;

// putimage operations.
enum PutOperation { kCopyPut = 0, kXorPut = 1, kOrPut = 2, kAndPut = 3, kNotPut = 4 };

// setfillstyle patterns, the twelve standard ones. Patterns repeat every
// 8 pixels, aligned to the screen; their clear bits are drawn in colour 0,
// which shows as the background colour.
enum FillPattern {
  kEmptyFill = 0,       // background colour
  kSolidFill = 1,
  kLineFill = 2,        // ---
  kLtSlashFill = 3,     // /// thin
  kSlashFill = 4,       // /// thick
  kBkSlashFill = 5,     // \\\ thick
  kLtBkSlashFill = 6,   // \\\ thin
  kHatchFill = 7,       // +++
  kXHatchFill = 8,      // xxx
  kInterleaveFill = 9,
  kWideDotFill = 10,
  kCloseDotFill = 11,
};

enum TextDirection { kHorizontal = 0, kVertical = 1 };

struct ViewPort {
  int left = 0;
  int top = 0;
  int right = kScreenWidth - 1;
  int bottom = kScreenHeight - 1;
  bool clip = true;
};

struct Page {
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};
};

// One outtextxy, as the headless host logs it.
struct TextDrawn {
  int x, y, font, direction, size, colour;
  std::string_view text;  // Mazovia bytes
};

// A registered stroked font, parsed from its file's bytes.
struct StrokedFont;

// The part of a page that drawing wrote to, corners included; empty when
// x1 > x2.
struct DrawnRect {
  int x1 = kScreenWidth, y1 = kScreenHeight, x2 = -1, y2 = -1;
  bool Empty() const { return x1 > x2; }
  void Add(int left, int top, int right, int bottom) {
    x1 = left < x1 ? left : x1;
    y1 = top < y1 ? top : y1;
    x2 = right > x2 ? right : x2;
    y2 = bottom > y2 ? bottom : y2;
  }
};

// A drawing that wrote into the square of the shown pointer, as the
// headless host's guard reports it: the pointer's saved background is then
// stale, and moving the pointer puts the old picture back.
struct PointerOverdraw {
  std::string_view operation;
  int x, y;          // the operation's first pixel in the square
  DrawnRect square;  // the pointer's square
};

struct GraphicsState {
  bool open = false;
  int result = kGrOk;
  std::array<Page, kPageCount> pages{};
  int active_page = 0;
  int visual_page = 0;
  // Counts the drawing operations that touched the visual page, so that a
  // host shows the screen only when it changed.
  std::uint64_t visual_changes = 0;
  // Where each page was written since its host last took the rectangle.
  std::array<DrawnRect, kPageCount> drawn{};
  int colour = 15;
  // The colour that colour 0 shows as (setbkcolor); pixels keep 0.
  int background = 0;
  int fill_pattern = kSolidFill;
  int fill_colour = 15;
  ViewPort viewport{};
  int current_x = 0;
  int current_y = 0;
  int font = 0;
  int direction = kHorizontal;
  int char_size = 1;
  // Fonts 1 to 10 in the order they were registered; null until then.
  std::array<const StrokedFont*, 11> fonts{};
  // Told of every outtextxy; set by the headless host's log.
  void (*text_observer)(const TextDrawn&) = nullptr;
  // The square of the pointer while it is shown on the visual page, empty
  // otherwise; kept by the mouse.
  DrawnRect pointer_square{};
  // Told, once per drawing operation, of a write into pointer_square; set
  // by the headless host's guard.
  void (*pointer_overdraw_observer)(const PointerOverdraw&) = nullptr;
  // The first such write of the operation in progress; x < 0 when none.
  int overdraw_x = -1;
  int overdraw_y = -1;
};

inline GraphicsState graphics;

// Mode.
void initgraph(int* driver, int* mode, std::string_view driver_path);
int graphresult();  // the last error, then reset to kGrOk
void closegraph();
void cleardevice();
void setbkcolor(int colour);
int getbkcolor();
int getmaxx();
int getmaxy();
int getmaxcolor();
int getgraphmode();
std::string_view getmodename(int mode);
void setactivepage(int page);
void setvisualpage(int page);
// The host's side: where the page was written since the last call, which
// starts a new rectangle.
DrawnRect TakeDrawnRect(int page);

// Viewport.
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(ViewPort* viewport);
void clearviewport();

// Pixels and lines.
void setcolor(int colour);
int getcolor();
void putpixel(int x, int y, int colour);
int getpixel(int x, int y);
void line(int x1, int y1, int x2, int y2);
void moveto(int x, int y);
void lineto(int x, int y);
void rectangle(int left, int top, int right, int bottom);

// Fills.
void setfillstyle(int pattern, int colour);
void bar(int left, int top, int right, int bottom);
void bar3d(int left, int top, int right, int bottom, int depth, int top_flag);

// Arcs. Start and end angles run counter-clockwise from start to end; an
// end below the start wraps past 360, a span of 360 or more is the whole
// curve, equal angles an empty arc. A pie slice is filled in the fill style and outlined, radii
// included, in the current colour.
void circle(int x, int y, int radius);
void ellipse(int x, int y, int start_angle, int end_angle, int x_radius, int y_radius);
void pieslice(int x, int y, int start_angle, int end_angle, int radius);

// Text. Font 0 is the 8 x 8 bitmap font; fonts 1 to 10 are stroked fonts
// registered from their files. Text is Mazovia bytes.
void settextstyle(int font, int direction, int char_size);
void outtextxy(int x, int y, std::string_view text);
// The text's advance and the font's height in pixels, in the current style
// and whatever its direction.
int textwidth(std::string_view text);
int textheight(std::string_view text);
// Parses and checks a font file's bytes and registers the font under the
// next number; the bytes must outlive the run. A corrupt or truncated buffer
// gives kGrInvalidFont.
int registerbgifont(const void* font_bytes, std::size_t size);

// Images: a 4-byte header (width - 1, height - 1 as little-endian 16-bit
// words) followed by the pixels packed two to a byte, the left one in the
// high nibble, rows padded to a whole byte. putimage clips pixel by pixel;
// getimage reads 0 off the screen.
unsigned imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* image);
void putimage(int left, int top, const void* image, int operation);

}  // namespace bgi
