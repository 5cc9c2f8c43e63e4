// make_mazovia_text OUTPUT INPUT...
//
// Writes the lines of the UTF-8 INPUT files, one after another, to OUTPUT in
// the Mazovia code page with CR LF line ends, as DOS text files are: the form
// of the program's data files. A character that the code page lacks, or a
// byte that is not UTF-8, stops it with the file and line named.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/text/mazovia.h"

namespace {

bool Convert(const std::string& path, std::ostream& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot read\n";
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string converted;
    std::size_t i = 0;
    while (i < line.size()) {
      const int code = mazovia::FromUnicode(mazovia::DecodeUtf8(line, i));
      if (code < 0) {
        std::cerr << path << ':' << number << ": a character the Mazovia code page lacks\n";
        return false;
      }
      converted += static_cast<char>(code);
    }
    out << converted << "\r\n";
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_mazovia_text OUTPUT INPUT...\n";
    return 2;
  }
  std::ostringstream text;
  for (int i = 2; i < argc; ++i)
    if (!Convert(argv[i], text)) return 1;
  std::ofstream out(argv[1], std::ios::binary);
  out << text.str();
  if (!out) {
    std::cerr << argv[1] << ": cannot write\n";
    return 1;
  }
  return 0;
}
