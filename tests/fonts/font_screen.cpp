#include "tests/fonts/font_screen.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/graphics/graphics.h"

namespace font_test {

const std::vector<std::uint8_t>& FontFile(const std::string& name) {
  static std::map<std::string, std::vector<std::uint8_t>> files;
  auto [at, added] = files.try_emplace(name);
  if (added) {
    std::ifstream in(std::string(ALEMBO_DATA_DIR) + "/" + name + ".CHR", std::ios::binary);
    at->second.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return at->second;
}

Box BoxOf(const Ink& ink) {
  Box box;
  for (const auto& [x, y] : ink) {
    box.left = std::min(box.left, x);
    box.right = std::max(box.right, x);
    box.top = std::min(box.top, y);
    box.bottom = std::max(box.bottom, y);
  }
  return box;
}

bool Within(const Box& box, int left, int top, int right, int bottom) {
  return !box.Empty() && box.left >= left && box.top >= top && box.right <= right && box.bottom <= bottom;
}

Ink Minus(const Ink& a, const Ink& b) {
  Ink rest;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(rest, rest.end()));
  return rest;
}

int SharedColumns(const Box& a, const Box& b) {
  return std::max(0, std::min(a.right, b.right) - std::max(a.left, b.left) + 1);
}

Ink TextInk(int font, int direction, int size, int x, int y, std::string_view text) {
  bgi::setbkcolor(0);
  bgi::cleardevice();
  bgi::settextstyle(font, direction, size);
  bgi::setcolor(15);
  bgi::outtextxy(x, y, text);
  return ScreenInk();
}

Ink ScreenInk() {
  Ink ink;
  const auto& pixels = bgi::graphics.pages[static_cast<std::size_t>(bgi::graphics.active_page)].pixels;
  for (std::size_t i = 0; i < pixels.size(); ++i)
    if (pixels[i] != 0)
      ink.insert({static_cast<int>(i % bgi::kScreenWidth), static_cast<int>(i / bgi::kScreenWidth)});
  return ink;
}

Ink LetterInk(int font, int size, int x, int y, std::string_view text, std::size_t i) {
  return Minus(TextInk(font, bgi::kHorizontal, size, x, y, text.substr(0, i + 1)),
               TextInk(font, bgi::kHorizontal, size, x, y, text.substr(0, i)));
}

void FontScreen::SetUp() {
  platform::host = &host_;
  bgi::graphics = bgi::GraphicsState{};
  int driver = bgi::kDetect, mode = 0;
  bgi::initgraph(&driver, &mode, "DATA");
  for (const char* name : kFontNames) {
    const std::vector<std::uint8_t>& bytes = FontFile(name);
    ASSERT_GT(bgi::registerbgifont(bytes.data(), bytes.size()), 0) << name;
  }
}

}  // namespace font_test
