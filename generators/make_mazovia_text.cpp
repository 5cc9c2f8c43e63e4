// SPDX-License-Identifier: GPL-3.0-or-later
// make_mazovia_text [--join-topics] OUTPUT INPUT...
//
// Writes the lines of the UTF-8 INPUT files, one after another, to OUTPUT in
// the Mazovia code page with CR LF line ends, as DOS text files are: the form
// of the program's data files. A character that the code page lacks, or a
// byte that is not UTF-8, stops it with the file and line named.
//
// With --join-topics the inputs are reference-file topics (a heading, body
// lines, "*END"): a heading met again adds its body to the topic's first
// appearance, after a line holding one space, so that facts and prose kept
// in files of their own make one topic. An empty line is refused there.

#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/mazovia.h"
#include "platform/text/utf8.h"

namespace {

struct SourceLine {
  std::string text;  // Mazovia
  std::string where;  // file:line, for messages
};

std::optional<std::vector<SourceLine>> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot read\n";
    return std::nullopt;
  }
  std::vector<SourceLine> lines;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = path + ':' + std::to_string(number);
    std::string converted;
    std::size_t i = 0;
    while (i < line.size()) {
      const int code = mazovia::FromUnicode(mazovia::DecodeUtf8(line, i));
      if (code < 0) {
        std::cerr << where << ": a character the Mazovia code page lacks\n";
        return std::nullopt;
      }
      converted += static_cast<char>(code);
    }
    lines.push_back({converted, where});
  }
  return lines;
}

struct Topic {
  std::string heading;
  std::vector<std::string> body;
};

// The topics of all lines, joined by heading, in order of first appearance.
std::optional<std::vector<Topic>> JoinTopics(const std::vector<SourceLine>& lines) {
  std::vector<Topic> topics;
  std::map<std::string, std::size_t> by_heading;
  Topic* open = nullptr;
  bool joining = false;
  for (const SourceLine& line : lines) {
    if (line.text.empty()) {
      std::cerr << line.where << ": an empty line hides every later topic\n";
      return std::nullopt;
    }
    if (open == nullptr) {
      const auto [at, added] = by_heading.try_emplace(line.text, topics.size());
      if (added) topics.push_back({line.text, {}});
      open = &topics[at->second];
      joining = !added;
      continue;
    }
    if (std::string_view(line.text).starts_with("*END")) {
      open = nullptr;
      continue;
    }
    if (joining) {
      open->body.push_back(" ");
      joining = false;
    }
    open->body.push_back(line.text);
  }
  if (open != nullptr) {
    std::cerr << lines.back().where << ": the topic \"" << mazovia::ToUtf8(open->heading) << "\" has no *END\n";
    return std::nullopt;
  }
  return topics;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  const bool join = argc > 1 && std::string_view(argv[1]) == "--join-topics";
  if (join) ++first;
  if (argc < first + 2) {
    std::cerr << "usage: make_mazovia_text [--join-topics] OUTPUT INPUT...\n";
    return 2;
  }
  std::vector<SourceLine> lines;
  for (int i = first + 1; i < argc; ++i) {
    auto read = ReadLines(argv[i]);
    if (!read) return 1;
    lines.insert(lines.end(), read->begin(), read->end());
  }
  std::string text;
  if (join) {
    const auto topics = JoinTopics(lines);
    if (!topics) return 1;
    for (const Topic& topic : *topics) {
      text += topic.heading + "\r\n";
      for (const std::string& line : topic.body) text += line + "\r\n";
      text += "*END\r\n";
    }
  } else {
    for (const SourceLine& line : lines) text += line.text + "\r\n";
  }
  std::ofstream out(argv[first], std::ios::binary);
  out << text;
  if (!out) {
    std::cerr << argv[first] << ": cannot write\n";
    return 1;
  }
  return 0;
}
