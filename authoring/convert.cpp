// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/convert.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "authoring/encoding_check.h"
#include "platform/command_line.h"
#include "platform/text/mazovia.h"
#include "platform/text/utf8.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The input as the program reads it: up to a Ctrl-Z, after a byte-order mark.
std::string_view Text(std::string_view bytes) {
  // Without a Ctrl-Z, find gives npos and substr keeps everything. The result is a view into the
  // caller's bytes, which must outlive it.
  bytes = bytes.substr(0, bytes.find('\x1A'));
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

// Passes each line with whether a line end follows it.
template <typename EachLine>
void ForEachTextLine(std::string_view text, EachLine each_line) {
  // Text that finishes with a line end yields no extra empty line, but an empty line in the middle
  // is passed on: "a\r\n\nb" gives "a", "" and "b", the last with false.
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      each_line(text, false);
      return;
    }
    each_line(text.substr(0, end), true);
    // CR LF must be removed as a pair; taking the CR alone would make the LF count as another,
    // empty line and shift all later line numbers.
    text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
  }
}

// The digits are a minimum, padded with zeros: Hex(0x105, 4) gives "0105", and a larger value
// simply takes more.
std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

// Appends the line in `to`, or says why it cannot be.
std::string ConvertLine(std::string_view line, CodePage from, CodePage to, std::string& out) {
  std::size_t i = 0;
  // The column counts characters while i counts bytes, so in UTF-8 they drift apart: after one
  // two-byte letter, i is 2 and the column is 2 for the second character, which starts at the
  // third byte.
  for (int column = 1; i < line.size(); ++column) {
    const std::size_t start = i;
    char32_t c;
    if (from == CodePage::kUtf8) {
      // Decoding moves i past the character, which is what ends the loop and lets the message
      // below quote the bytes from start to i.
      c = mazovia::DecodeUtf8(line, i);
      if (c == mazovia::kMalformedUtf8)
        return "znak " + std::to_string(column) + ": bajty, które nie są poprawnym UTF-8";
    } else {
      const auto byte = static_cast<unsigned char>(line[i++]);
      c = CharacterOf(from, byte);
      // The test for 80 hex is needed because a zero byte is itself character 0, and only from 80
      // up does 0 mean undefined.
      if (byte >= 0x80 && c == 0)
        return "znak " + std::to_string(column) + ": bajt " + Hex(byte, 2) + " nie jest znakiem w kodowaniu " +
               std::string(CodePageName(from));
    }
    if (to == CodePage::kUtf8) {
      out += mazovia::EncodeUtf8(c);
      continue;
    }
    const int code = mazovia::MazoviaCode(c);
    // Characters appended earlier in the line stay in out on failure; ConvertText throws them
    // away.
    if (code < 0)
      return "znak " + std::to_string(column) + " \"" + std::string(line.substr(start, i - start)) + "\" (U+" +
             Hex(static_cast<unsigned>(c), 4) + ") nie ma kodu w Mazovii";
    out += static_cast<char>(code);
  }
  return "";
}

// Binary mode keeps CR LF and Ctrl-Z as they stand, for ConvertText to interpret. An empty file
// gives an empty string, distinct from nullopt for one that cannot be opened.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

constexpr std::string_view kHelp =
    "usage: alembo-convert --to mazovia|utf-8 [--from utf-8|windows-1250|iso-8859-2|mazovia] IN OUT\n"
    "Converts an Alembo data file (KOLBEX.PTC, KX-TEST.PTC) from IN to OUT: to the\n"
    "Mazovia code page the program uses, with CR LF line ends, or to UTF-8. Without\n"
    "--from, IN is read in the encoding the program would read it in. Exit status 0\n"
    "when converted, 1 for a character that cannot be (named with its line), 2 for\n"
    "a wrong command line or file.\n"
    "  --help     show this help\n"
    "  --version  show the version\n";

int Usage(const char* program) {
  std::fprintf(stderr,
               "użycie: %s --to mazovia|utf-8 [--from utf-8|windows-1250|iso-8859-2|mazovia] WEJŚCIE WYJŚCIE\n",
               program);
  return 2;
}

}  // namespace

Conversion ConvertText(std::string_view bytes, CodePage from, CodePage to) {
  Conversion conversion;
  const std::string_view line_end = to == CodePage::kMazovia ? "\r\n" : "\n";
  int number = 0;
  ForEachTextLine(Text(bytes), [&](std::string_view line, bool ended) {
    ++number;
    // The walk cannot be broken off from inside the callback, so later lines are merely skipped;
    // the problem and its line number stay those of the first failure.
    if (!conversion.problem.empty()) return;
    conversion.problem = ConvertLine(line, from, to, conversion.text);
    if (!conversion.problem.empty()) conversion.line = number;
    if (ended) conversion.text += line_end;
  });
  // Clearing the text keeps a half-converted file from reaching a caller.
  if (!conversion.problem.empty()) conversion.text.clear();
  return conversion;
}

CodePage ProgramsCodePage(std::string_view bytes) {
  // The mark is looked for in the raw bytes, because Text would already have removed it. It
  // decides for UTF-8 even when the rest is ASCII or malformed.
  if (bytes.starts_with(kByteOrderMark)) return CodePage::kUtf8;
  const std::string_view text = Text(bytes);
  const bool beyond_ascii = std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
  // Pure ASCII is valid UTF-8 too, but is reported as Mazovia; the bytes mean the same in both.
  // One malformed sequence is enough to make the whole text Mazovia.
  return beyond_ascii && mazovia::IsValidUtf8(text) ? CodePage::kUtf8 : CodePage::kMazovia;
}

int RunConvertCommand(int argc, char** argv) {
  std::optional<CodePage> from;
  std::optional<CodePage> to;
  std::vector<std::string> files;
  for (int a = 1; a < argc; ++a) {
    const std::string_view arg = argv[a];
    // These two are kept from AnswerOption because they belong to this command and are handled
    // just below.
    if (arg != "--to" && arg != "--from")
      if (const auto status = platform::AnswerOption("alembo-convert", arg, kHelp)) return *status;
    if ((arg == "--to" || arg == "--from") && a + 1 < argc) {
      // The increment consumes the value, so it is not taken for a file name. When an option is
      // repeated, the last one counts.
      const std::optional<CodePage> page = CodePageNamed(argv[++a]);
      if (!page) {
        std::fprintf(stderr, "%s: nie znam kodowania \"%s\"\n", argv[0], argv[a]);
        return 2;
      }
      (arg == "--to" ? to : from) = page;
    } else {
      files.emplace_back(arg);
    }
  }
  // CodePageNamed also accepts Windows-1250 and ISO 8859-2, but those are allowed only as the
  // source.
  if (!to || files.size() != 2 || (*to != CodePage::kMazovia && *to != CodePage::kUtf8)) return Usage(argv[0]);
  const std::string& in_path = files[0];
  const std::string& out_path = files[1];
  std::error_code error;
  // This compares the files themselves, so two spellings of one path are caught as well. When OUT
  // does not exist yet, the call reports through error instead of throwing, gives false, and the
  // conversion goes on.
  if (std::filesystem::equivalent(in_path, out_path, error)) {
    std::fprintf(stderr, "%s: %s to plik wejściowy; podaj inny plik wyjściowy\n", argv[0], out_path.c_str());
    return 2;
  }
  const std::optional<std::string> bytes = ReadFile(in_path);
  if (!bytes) {
    std::fprintf(stderr, "%s: nie mogę przeczytać pliku %s\n", argv[0], in_path.c_str());
    return 2;
  }
  // The survey runs only when the page was guessed. Naming it, even as --from mazovia, skips the
  // refusal below, which is why the message offers that choice.
  if (!from) {
    from = ProgramsCodePage(*bytes);
    // A file the program would read as Mazovia may have been written in another page.
    EncodingSurvey survey;
    int index = 0;
    if (*from == CodePage::kMazovia)
      ForEachTextLine(Text(*bytes), [&](std::string_view line, bool) { NoteForeignLetters(survey, index++, line); });
    if (survey.first_foreign >= 0) {
      // A tie goes to Windows-1250, as in AddEncodingFindings, so the checkers and this command
      // suggest the same page for the same counts.
      const bool iso = survey.iso_letters > survey.windows_letters;
      std::fprintf(stderr,
                   "%s:%d: polskie litery stoją tam, gdzie ma je kodowanie %s, nie Mazovia; "
                   "podaj --from %s albo --from mazovia\n",
                   in_path.c_str(), survey.first_foreign + 1, iso ? "ISO 8859-2" : "Windows-1250",
                   iso ? "iso-8859-2" : "windows-1250");
      return 1;
    }
  }
  const Conversion conversion = ConvertText(*bytes, *from, *to);
  if (!conversion.problem.empty()) {
    std::fprintf(stderr, "%s:%d: %s; plik %s nie został zapisany\n", in_path.c_str(), conversion.line,
                 conversion.problem.c_str(), out_path.c_str());
    return 1;
  }
  // The output is opened, and so emptied, only once the whole text has converted; a failed
  // conversion leaves an existing file untouched.
  std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
  out << conversion.text;
  // Closing before the test matters: the last buffered bytes are written here, and a full disk may
  // show only now.
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: nie mogę zapisać pliku %s\n", argv[0], out_path.c_str());
    return 2;
  }
  std::printf("%s (%s) -> %s (%s)\n", in_path.c_str(), std::string(CodePageName(*from)).c_str(), out_path.c_str(),
              std::string(CodePageName(*to)).c_str());
  return 0;
}
