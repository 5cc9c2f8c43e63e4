// SPDX-License-Identifier: GPL-3.0-or-later
// The converter: every Polish letter from each code page and back, line
// ends, and the characters it cannot convert.
#include "authoring/convert.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text/utf8.h"
#include "tests/support/scratch_folder.h"

namespace {

// The 18 letters ąćęłńóśźżĄĆĘŁŃÓŚŹŻ in each page, written out byte by byte.
struct PolishLetters {
  CodePage page;
  std::string bytes;
};

const std::string kMazovia = "\x86\x8D\x91\x92\xA4\xA2\x9E\xA6\xA7\x8F\x95\x90\x9C\xA5\xA3\x98\xA0\xA1";
const std::string kUtf8 = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";

const PolishLetters kLetters[] = {
    {CodePage::kMazovia, kMazovia},
    {CodePage::kUtf8, kUtf8},
    {CodePage::kWindows1250, "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"},
    {CodePage::kIso8859_2, "\xB1\xE6\xEA\xB3\xF1\xF3\xB6\xBC\xBF\xA1\xC6\xCA\xA3\xD1\xD3\xA6\xAC\xAF"},
};

// The line end shows the rule of each target: Mazovia text gets CR LF and UTF-8 text LF, so the
// way back from UTF-8 has to restore the CR. The closing x has no line end, and none may be added.
TEST(Convert, EveryPolishLetterOfEachPageReachesMazoviaAndUtf8AndBack) {
  for (const PolishLetters& from : kLetters) {
    SCOPED_TRACE(std::string(CodePageName(from.page)));
    const Conversion mazovia = ConvertText("Ala " + from.bytes + "\r\nx", from.page, CodePage::kMazovia);
    EXPECT_EQ(mazovia.problem, "");
    EXPECT_EQ(mazovia.text, "Ala " + kMazovia + "\r\nx");
    const Conversion utf8 = ConvertText(mazovia.text, CodePage::kMazovia, CodePage::kUtf8);
    EXPECT_EQ(utf8.text, "Ala " + kUtf8 + "\nx");
    EXPECT_EQ(ConvertText(utf8.text, CodePage::kUtf8, CodePage::kMazovia).text, mazovia.text);
    // A Polish letter takes two bytes in UTF-8, so there is no single byte to ask about.
    if (from.page != CodePage::kUtf8) {
      for (std::size_t i = 0; i < from.bytes.size(); ++i) EXPECT_TRUE(IsPolishLetter(from.page, from.bytes[i])) << i;
    }
  }
}

TEST(Convert, EveryMazoviaCodeRoundTripsThroughUtf8) {
  std::string all;
  // CR and LF would come back as line ends rather than as the same bytes, and code 26 would end
  // the input, so they stay out. The 252 codes left must all survive the way back, which also
  // shows that no two of them turn into the same character.
  for (int code = 1; code < 256; ++code)
    if (code != '\r' && code != '\n' && code != 26) all += static_cast<char>(code);
  const Conversion utf8 = ConvertText(all, CodePage::kMazovia, CodePage::kUtf8);
  ASSERT_EQ(utf8.problem, "");
  EXPECT_TRUE(mazovia::IsValidUtf8(utf8.text));
  EXPECT_EQ(ConvertText(utf8.text, CodePage::kUtf8, CodePage::kMazovia).text, all);
}

struct LineCase {
  const char* what;
  std::string bytes;
  CodePage from;
  CodePage to;
  std::string text;     // converted, when it converts
  int line;             // of the problem; 0 for none
  std::string problem;  // part of its message
};

const LineCase kLineCases[] = {
    {"line ends of every kind", "a\r\nb\nc\rd\n", CodePage::kMazovia, CodePage::kMazovia, "a\r\nb\r\nc\r\nd\r\n", 0, ""},
    {"a byte-order mark dropped", "\xEF\xBB\xBFó\n", CodePage::kUtf8, CodePage::kMazovia, "\xA2\r\n", 0, ""},
    {"a Ctrl-Z ends the input", "a\n\x1A„", CodePage::kUtf8, CodePage::kMazovia, "a\r\n", 0, ""},
    {"quotes Mazovia lacks", "tak\nto „cytat”\n", CodePage::kUtf8, CodePage::kMazovia, "", 2, "(U+201E)"},
    {"a dash of Windows-1250", "a\x96" "b", CodePage::kWindows1250, CodePage::kMazovia, "", 1, "(U+2013)"},
    {"a byte Windows-1250 leaves out", "\x81", CodePage::kWindows1250, CodePage::kUtf8, "", 1, "bajt 81"},
    {"bytes that are not UTF-8", "ok\n\xA2", CodePage::kUtf8, CodePage::kMazovia, "", 2, "UTF-8"},
};

TEST(Convert, LinesConvertOrStopAtTheFirstCharacterThatCannot) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.what);
    const Conversion conversion = ConvertText(c.bytes, c.from, c.to);
    EXPECT_EQ(conversion.text, c.text);
    EXPECT_EQ(conversion.line, c.line);
    // An empty part is found in any message, so it is the next check that ties having a message to
    // having a line number.
    EXPECT_NE(conversion.problem.find(c.problem), std::string::npos) << conversion.problem;
    EXPECT_EQ(conversion.problem.empty(), c.line == 0);
  }
}

TEST(Convert, TheProgramsCodePageIsUtf8OnlyForUtf8BeyondAscii) {
  EXPECT_EQ(ProgramsCodePage("Tlen"), CodePage::kMazovia);
  EXPECT_EQ(ProgramsCodePage(kMazovia), CodePage::kMazovia);
  EXPECT_EQ(ProgramsCodePage(kUtf8), CodePage::kUtf8);
  EXPECT_EQ(ProgramsCodePage("\xEF\xBB\xBF" "Tlen"), CodePage::kUtf8);
  // After the complete UTF-8 letters, the first Mazovia byte, 86, is a continuation byte with
  // nothing to continue, so the whole text is no longer valid UTF-8. Behind a Ctrl-Z, as in the
  // next check, the same bytes do not count.
  EXPECT_EQ(ProgramsCodePage(kUtf8 + kMazovia), CodePage::kMazovia);
  EXPECT_EQ(ProgramsCodePage(kUtf8 + "\x1A" + kMazovia), CodePage::kUtf8);
}

int RunConvert(std::vector<std::string> args) {
  // The program name goes in before the pointers are taken below, since an insertion moves the
  // strings. They live in this function's own copy, which lasts until the command returns.
  args.insert(args.begin(), "alembo-convert");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return RunConvertCommand(static_cast<int>(argv.size()), argv.data());
}

std::string Read(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The expected status is 0 when the output is written, 1 when the text cannot be converted and 2
// when the arguments are refused.
TEST(Convert, TheCommandWritesTheFileOrLeavesItUnwritten) {
  test_support::ScratchFolder folder;
  std::ofstream("in.txt", std::ios::binary) << "Żółw\n";
  std::ofstream("bad.txt", std::ios::binary) << "ok\n€\n";
  EXPECT_EQ(RunConvert({"--to", "mazovia", "in.txt", "KOLBEX.PTC"}), 0);
  EXPECT_EQ(Read("KOLBEX.PTC"), "\xA1\xA2\x92w\r\n");
  EXPECT_EQ(RunConvert({"--from", "mazovia", "--to", "utf-8", "KOLBEX.PTC", "out.txt"}), 0);
  EXPECT_EQ(Read("out.txt"), "Żółw\n");
  // The same file under another spelling must be refused, or the output would replace the input.
  EXPECT_EQ(RunConvert({"--to", "mazovia", "in.txt", "./in.txt"}), 2);
  EXPECT_EQ(Read("in.txt"), "Żółw\n");
  // The first line converts and the € on the second does not, so output written line by line would
  // leave a partial file behind.
  EXPECT_EQ(RunConvert({"--to", "mazovia", "bad.txt", "bad.ptc"}), 1);
  EXPECT_FALSE(std::filesystem::exists("bad.ptc"));
  std::ofstream("w.txt", std::ios::binary) << "\xAF\xF3\xB3w\n";
  // Without --from these Windows-1250 bytes must fail; once the page is named, the same file
  // converts.
  EXPECT_EQ(RunConvert({"--to", "mazovia", "w.txt", "w.ptc"}), 1);
  EXPECT_EQ(RunConvert({"--from", "windows-1250", "--to", "mazovia", "w.txt", "w.ptc"}), 0);
  EXPECT_EQ(Read("w.ptc"), "\xA1\xA2\x92w\r\n");
  EXPECT_EQ(RunConvert({"--to", "windows-1250", "in.txt", "x.txt"}), 2);
  EXPECT_EQ(RunConvert({"--to", "mazovia", "in.txt"}), 2);
}

}  // namespace
