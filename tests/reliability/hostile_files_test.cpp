// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile data files and what the whole program does with each. Every case
// writes its files into a fresh folder with a copy of DATA, runs
// alembo-replay there as a child process with a short script, and checks
// the last line of stdout, the whole of stderr and the texts drawn (the
// --log text log). A bad file may give "no text for this topic", a quiz that
// does not start, or a run-time error report with its exit code; never a
// crash, a hang, stray text on the screen or a read outside a buffer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/file_exists.h"
#include "app/shell_state.h"
#include "platform/program_exit.h"
#include "platform/text/mazovia.h"
#include "platform/text/text_page.h"
#include "platform/text/utf8.h"
#include "quiz/quiz_file.h"
#include "reference/reference_file.h"
#include "tests/reliability/replay_child.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using replay_child::Contents;
using replay_child::CopyFonts;
using replay_child::ReplayRun;
using replay_child::RunReplay;
using replay_child::WriteBytes;
using Lines = std::vector<std::string>;

std::string Joined(const Lines& lines, std::string_view end) {
  std::string text;
  for (const std::string& line : lines) text += line + std::string(end);
  return text;
}

// Whether the log shows the Mazovia text drawn whole by one outtextxy.
bool Drawn(const ReplayRun& run, std::string_view text) {
  return run.log.find('"' + mazovia::ToUtf8(text) + "\"\n") != std::string::npos;
}

// Whether any text drawn holds the Mazovia text.
bool DrawnInPart(const ReplayRun& run, std::string_view text) {
  return run.log.find(mazovia::ToUtf8(text)) != std::string::npos;
}

// The reference file every case starts from: three topics, the legend's
// "Gazy" among them.
const Lines kPlainReference = {
    "Test", "Tekst tematu Test.", "*END",
    "Gazy", "Gazy to pierwiastki gazowe.", "Druga linia tekstu.", "*END",
    "Metale", std::string("Metale przewodzą prąd."_mz), "*END",
};

void WriteReference(const Lines& lines, std::string_view end = "\r\n") {
  WriteBytes("KOLBEX.PTC", Joined(lines, end));
}

Lines Plus(Lines lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

Lines QuizRecords(int count, std::string_view formula) {
  Lines lines;
  for (int i = 0; i < count; ++i) lines.insert(lines.end(), {std::to_string(i), "Woda " + std::to_string(i),
                                                              std::string(formula), "tlenek"});
  return lines;
}

void WriteQuiz(const Lines& lines) { WriteBytes("KX-TEST.PTC", Joined(lines, "\r\n")); }

// Rewrites one byte of a font file's header (the point count at 12, the
// glyph count at 6) to add to its value.
void AddToFontByte(const std::string& name, std::size_t at, int added) {
  std::string bytes = Contents(name);
  bytes[at] = static_cast<char>(static_cast<unsigned char>(bytes[at]) + added);
  WriteBytes(name, bytes);
}

void CutFile(const std::string& name, std::size_t size) { fs::resize_file(name, size); }

// Puts a FIFO with no writer, or a link to the endless /dev/zero, in the
// place of a file.
void MakeFifo(const std::string& name) {
  fs::remove(name);
  ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0) << name;
}
void LinkToDevZero(const std::string& name) {
  fs::remove(name);
  fs::create_symlink("/dev/zero", name);
}

// Keeps a font valid but moves every point of its strokes to the farthest
// corners a point can name, at the largest scale the format allows.
void StretchFontStrokes(const std::string& name) {
  std::string bytes = Contents(name);
  const std::size_t glyphs = static_cast<unsigned char>(bytes[6]);
  bytes[9] = 4;  // scale 4 / 1
  bytes[10] = 1;
  for (std::size_t at = 14 + glyphs * 4, i = 0; at + 3 <= bytes.size(); at += 3, ++i) {
    bytes[at + 1] = static_cast<char>(i % 2 == 0 ? 127 : -128);
    bytes[at + 2] = static_cast<char>(i % 3 == 0 ? -128 : 127);
  }
  WriteBytes(name, bytes);
}

// Scripts. The legend's "Gazy" row is at x 159-357, y 110-124.
constexpr std::string_view kClickGazy = "click 200 117\nwait 300\nshot shot.png\n";
constexpr std::string_view kSearchTest = "key t\ntype test\nkey Enter\nwait 300\nshot shot.png\n";
constexpr std::string_view kCompoundQuiz = "key Ctrl+G\nwait 300\nkey z\nwait 300\n";
constexpr std::string_view kStartOnly = "wait 300\n";

const std::string kLegendTitle = "Alembo: Informacja";
const std::string kSearchTitle = "Alembo: Szybka informacja";
const std::string kNoText("Brak tekstu dla tego hasła."_mz);
const std::string kQuizCaption("Test: Związki"_mz);

std::string Repeat(std::string_view script, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += script;
  return text;
}

// Lines of filler, each ended by end, so that the last of them ends where
// the reader's buffer does: the first byte of its end is the buffer's last.
std::string FillerToBufferEnd(std::string_view end) {
  constexpr std::size_t kBuffer = 256 * 1024;
  const std::size_t line = 100 + end.size();
  const std::size_t lines = (kBuffer - 2) / line;
  std::string text;
  for (std::size_t i = 0; i < lines; ++i) text += std::string(100, 'f') + std::string(end);
  text += std::string(kBuffer - 1 - text.size(), 'f') + std::string(end);
  return text;
}

std::string Numbered(std::string_view prefix, int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += std::string(prefix) + std::to_string(i) + "\r\n";
  return text;
}

struct HostileCase {
  std::string_view name;
  std::function<void()> make;  // writes the case's files (DATA is there already)
  std::string script;
  std::string_view last_line;    // of stdout: "running" or "exit N"
  std::string_view report = {};  // stderr's one line begins so ($PWD: the case's folder); empty: stderr stays empty
  Lines drawn = {};              // texts drawn whole
  Lines not_drawn = {};          // no text drawn holds any of these
  std::string_view out_line = {};     // a further line stdout must hold
  bool same_screen_as_plain = false;  // shot.png as over kPlainReference with CR LF
  long most_memory_kb = 0;            // the run's peak memory stays under this; 0: any
};

std::vector<HostileCase> HostileCases() {
  const std::string long_heading(255, 'H');
  const std::string huge_heading(300'000, 'H');
  const std::string long_body(255, 'b');
  const std::string huge_body(300'000, 'b');
  const std::string controls("a\0b\x01\x07\x08\x09\x0b\x0c\x1b\x7f\xff z", 14);
  const Lines gazy_body = {"Gazy to pierwiastki gazowe.", "Druga linia tekstu."};
  const Lines wrong = {"Wrong body."};
  return {
      // The reference file, over the legend's "Gazy" or the typed search.
      {"plain reference file", [] { WriteReference(kPlainReference); }, std::string(kClickGazy), "running", {},
       Plus({kLegendTitle, "Gazy"}, gazy_body), {kNoText}},
      {"CR only", [] { WriteReference(kPlainReference, "\r"); }, std::string(kClickGazy), "running", {}, gazy_body,
       {kNoText}, {}, true},
      {"LF only", [] { WriteReference(kPlainReference, "\n"); }, std::string(kClickGazy), "running", {}, gazy_body,
       {kNoText}, {}, true},
      {"CR only, typed search", [] { WriteReference(kPlainReference, "\r"); }, std::string(kSearchTest), "running",
       {}, {kSearchTitle, "Tekst tematu Test."}, {kNoText}, {}, true},
      {"LF only, typed search", [] { WriteReference(kPlainReference, "\n"); }, std::string(kSearchTest), "running",
       {}, {kSearchTitle, "Tekst tematu Test."}, {kNoText}, {}, true},
      {"CR LF, LF and CR mixed",
       [] { WriteBytes("KOLBEX.PTC", "Gazy\nGazy to pierwiastki gazowe.\rDruga linia tekstu.\r\n*END\r"); },
       std::string(kClickGazy), "running", {}, gazy_body, {kNoText}, {}, true},
      // A line end split over two reads of the file is still one.
      {"CR LF split over two reads", [] { WriteBytes("KOLBEX.PTC", FillerToBufferEnd("\r\n") +
                                                                   Joined(kPlainReference, "\r\n")); },
       std::string(kClickGazy), "running", {}, gazy_body, {kNoText}},
      {"CR only, a CR ending the first read", [] { WriteBytes("KOLBEX.PTC", FillerToBufferEnd("\r") +
                                                                            Joined(kPlainReference, "\r")); },
       std::string(kClickGazy), "running", {}, gazy_body, {kNoText}},
      {"CR LF, Ctrl-Z after the last CR", [] { WriteBytes("KOLBEX.PTC", "Gazy\r\nLast line.\r\x1a\n*END\r\n"); },
       std::string(kClickGazy), "running", {}, {"Last line."}, {"*END", kNoText}},
      // The rest of a line cut at 255 bytes is skipped, not read as a line.
      {"heading over 255 bytes", [=] { WriteReference(Plus({long_heading + "Gazy", "Wrong body.", "*END"},
                                                           kPlainReference)); },
       std::string(kClickGazy), "running", {}, gazy_body, wrong},
      {"heading longer than the read buffer",
       [=] { WriteReference(Plus({huge_heading + "Gazy", "Wrong body.", "*END"}, kPlainReference)); },
       std::string(kClickGazy), "running", {}, gazy_body, wrong},
      {"body line over 255 bytes",
       [=] { WriteReference({"Gazy", long_body + "*END", "After the long line.", "*END"}); },
       std::string(kClickGazy), "running", {}, {std::string(53, 'b'), "After the long line."}, {kNoText}},
      {"body line longer than the read buffer",
       [=] { WriteReference({"Gazy", huge_body + "*END", "After the long line.", "*END"}); },
       std::string(kClickGazy), "running", {}, {std::string(53, 'b'), "After the long line."}, {kNoText}},
      // One line and the end of the file: the heading alone is found, with
      // an empty body that has no terminator; a longer line is no heading.
      {"no line ends, the heading alone", [] { WriteBytes("KOLBEX.PTC", "Gazy"); }, std::string(kClickGazy),
       "running", {}, {kLegendTitle, "Gazy"}, {kNoText}},
      {"no line ends, 1 MB", [] { WriteBytes("KOLBEX.PTC", "Gazy" + std::string(1 << 20, 'x')); },
       std::string(kClickGazy), "running", {}, {kLegendTitle, kNoText}, {"xxxx"}},
      {"empty file", [] { WriteBytes("KOLBEX.PTC", ""); }, std::string(kClickGazy), "running", {},
       {kLegendTitle, kNoText}},
      // Ctrl-Z ends the file.
      {"Ctrl-Z between topics",
       [] { WriteBytes("KOLBEX.PTC", "Test\r\nTekst.\r\n*END\r\n\x1aGazy\r\nGazy to pierwiastki.\r\n*END\r\n"); },
       std::string(kClickGazy), "running", {}, {kNoText}, {"pierwiastki"}},
      {"Ctrl-Z inside a body line",
       [] { WriteBytes("KOLBEX.PTC", "Gazy\r\nBefore\x1a" "After\r\nDruga linia tekstu.\r\n*END\r\n"); },
       std::string(kClickGazy), "running", {}, {"Before"}, {"After", "Druga", kNoText}},
      // NUL and other control bytes are bytes like any other: a heading
      // holding one is not the key, a line of them is not empty, and a body
      // shows them as their glyphs.
      {"NUL inside a heading",
       [] { WriteReference(Plus({std::string("Gazy\0wrong", 10), "Wrong body.", "*END"}, kPlainReference)); },
       std::string(kClickGazy), "running", {}, gazy_body, wrong},
      {"lines of NUL bytes are not empty",
       [] { WriteReference(Plus({std::string(1, '\0'), std::string(3, '\0')}, kPlainReference)); },
       std::string(kClickGazy), "running", {}, gazy_body, {kNoText}},
      {"control bytes in headings",
       [] {
         WriteReference({"Ga\x07zy", "Wrong body.", "*END", "\x01Gazy", "Wrong body.", "*END", "Gazy\x1b",
                         "Wrong body.", "*END", "Gazy\x7f", "Wrong body.", "*END"});
       },
       std::string(kClickGazy), "running", {}, {kNoText}, wrong},
      {"control bytes in the text", [=] { WriteReference({"Gazy", controls, "*END"}); }, std::string(kClickGazy),
       "running", {}, {controls}, {kNoText}},
      // A topic without its terminator runs on to the end of the file, or
      // through the next topic, and never past 110 lines.
      {"no terminator at the end of the file",
       [] { WriteReference({"Test", "Tekst.", "*END", "Gazy", "Line a.", "Line b."}); }, std::string(kClickGazy),
       "running", {}, {"Line a.", "Line b."}, {kNoText}},
      {"no terminator, another topic follows",
       [] { WriteReference({"Gazy", "Gazy body.", "Metale", "Metale body.", "*END"}); }, std::string(kClickGazy),
       "running", {}, {"Gazy body.", "Metale", "Metale body."}, {kNoText}},
      {"no terminator, 150 lines scrolled to their end",
       [] { WriteBytes("KOLBEX.PTC", "Gazy\r\n" + Numbered("Line ", 1, 150)); },
       std::string(kClickGazy) + Repeat("key Down\n", 120) + "wait 300\n", "running", {}, {"Line 1", "Line 110"},
       {"Line 111", kNoText}},
      // A directory in place of the file: it exists, and reading it is the
      // run time's I/O error 5.
      {"directory KOLBEX.PTC, legend", [] { fs::create_directory("KOLBEX.PTC"); }, std::string(kClickGazy), "exit 5",
       "Runtime error 5: File access denied, KOLBEX.PTC ($PWD/KOLBEX.PTC: Is a directory)"},
      {"directory KOLBEX.PTC, typed search", [] { fs::create_directory("KOLBEX.PTC"); }, std::string(kSearchTest),
       "exit 5", "Runtime error 5: File access denied, KOLBEX.PTC ($PWD/KOLBEX.PTC: Is a directory)"},
      // A FIFO or a device in place of the file exists, as a device does
      // for DOS, and is refused once opened, without waiting for a writer
      // and before a byte is read.
      {"FIFO KOLBEX.PTC, legend", [] { MakeFifo("KOLBEX.PTC"); }, std::string(kClickGazy), "exit 5",
       "Runtime error 5: File access denied, KOLBEX.PTC ($PWD/KOLBEX.PTC: Not a regular file)"},
      {"KOLBEX.PTC a link to /dev/zero, typed search", [] { LinkToDevZero("KOLBEX.PTC"); },
       std::string(kSearchTest), "exit 5",
       "Runtime error 5: File access denied, KOLBEX.PTC ($PWD/KOLBEX.PTC: Not a regular file)"},

      // The quiz file, over the compound quiz of the test menu.
      {"quiz Pyt:0", [] { WriteQuiz(Plus({"Pyt:0", "Odp:03"}, QuizRecords(4, "H2O"))); },
       std::string(kCompoundQuiz), "running", {}, {"Testy"}, {kQuizCaption}},
      {"quiz Odp:xx", [] { WriteQuiz(Plus({"Pyt:03", "Odp:xx"}, QuizRecords(4, "H2O"))); },
       std::string(kCompoundQuiz), "running", {}, {"Testy"}, {kQuizCaption}},
      {"quiz headers missing", [] { WriteQuiz(QuizRecords(4, "H2O")); }, std::string(kCompoundQuiz), "running", {},
       {"Testy"}, {kQuizCaption}},
      {"quiz file empty", [] { WriteQuiz({}); }, std::string(kCompoundQuiz), "running", {}, {"Testy"}, {kQuizCaption}},
      {"quiz headers on one line without line ends", [] { WriteBytes("KX-TEST.PTC", "Pyt:03Odp:03"); },
       std::string(kCompoundQuiz), "running", {}, {"Testy"}, {kQuizCaption}},
      // 99 questions with records for 0 to 3 only: the numbers past them
      // ask the last record again.
      {"quiz Odp:99", [] { WriteQuiz(Plus({"Pyt:03", "Odp:99"}, QuizRecords(4, "H2O"))); },
       std::string(kCompoundQuiz) + Repeat("type H2O\nkey Enter\n", 6) + "wait 3000\n", "running", {},
       {kQuizCaption, "Pyt.: 99/0", "Pyt.: 99/6", "Odp.: 6"}},
      {"quiz later records missing", [] { WriteQuiz(Plus({"Pyt:01", "Odp:03"}, QuizRecords(1, "H2O"))); },
       std::string(kCompoundQuiz) + Repeat("type H2O\nkey Enter\n", 3) + "wait 3000\n", "running", {},
       {"Woda 0", "Pyt.: 03/3", "Bardzo dobry (5)!!!!!"}, {"Brak pytania"}},
      {"quiz records missing", [] { WriteQuiz({"Pyt:01", "Odp:03"}); },
       std::string(kCompoundQuiz) + "key Enter\nwait 300\n", "running", {},
       {kQuizCaption, "Brak pytania nr 0 w pliku KX-TEST.PTC"}, {"Finisz"}},
      {"quiz records after a Ctrl-Z",
       [] { WriteBytes("KX-TEST.PTC", "Pyt:01\r\nOdp:01\r\n\x1a" "0\r\nWoda\r\nH2O\r\ntlenek\r\n"); },
       std::string(kCompoundQuiz) + "key Enter\nwait 300\n", "running", {},
       {kQuizCaption, "Brak pytania nr 0 w pliku KX-TEST.PTC"}, {"Woda"}},
      {"quiz name line longer than the read buffer",
       [] { WriteQuiz({"Pyt:01", "Odp:01", "0", std::string(300'000, 'N'), "H2O", "tlenek"}); },
       std::string(kCompoundQuiz) + "type H2O\nkey Enter\nwait 3000\n", "running", {},
       {std::string(44, 'N'), "Bardzo dobry (5)!!!!!"}, {std::string(45, 'N')}},
      {"directory KX-TEST.PTC", [] { fs::create_directory("KX-TEST.PTC"); }, std::string(kCompoundQuiz), "exit 5",
       "Runtime error 5: File access denied, KX-TEST.PTC ($PWD/KX-TEST.PTC: Is a directory)"},
      {"FIFO KX-TEST.PTC", [] { MakeFifo("KX-TEST.PTC"); }, std::string(kCompoundQuiz), "exit 5",
       "Runtime error 5: File access denied, KX-TEST.PTC ($PWD/KX-TEST.PTC: Not a regular file)"},

      // Font files: one that is not a whole, consistent font is refused
      // before the graphics mode opens; one that cannot be read is an I/O
      // error.
      {"font truncated", [] { CutFile("DATA/TRIP.CHR", fs::file_size("DATA/TRIP.CHR") / 2); },
       std::string(kStartOnly), "exit 1",
       "** ERROR **: DATA\\TRIP.CHR ($PWD/DATA/TRIP.CHR) is not a font", {}, {"Alembo"}},
      {"last font truncated by one byte", [] { CutFile("DATA/BOLD.CHR", fs::file_size("DATA/BOLD.CHR") - 1); },
       std::string(kStartOnly), "exit 1",
       "** ERROR **: DATA\\BOLD.CHR ($PWD/DATA/BOLD.CHR) is not a font", {}, {"Alembo"}},
      {"font cut inside its header", [] { CutFile("DATA/TRIP.CHR", 10); }, std::string(kStartOnly), "exit 1",
       "** ERROR **: DATA\\TRIP.CHR ($PWD/DATA/TRIP.CHR) is not a font", {}, {"Alembo"}},
      {"font empty", [] { CutFile("DATA/TRIP.CHR", 0); }, std::string(kStartOnly), "exit 1",
       "** ERROR **: DATA\\TRIP.CHR ($PWD/DATA/TRIP.CHR) is not a font"},
      {"font followed by junk",
       [] { std::ofstream("DATA/SANS.CHR", std::ios::binary | std::ios::app) << std::string(4096, '\xee'); },
       std::string(kStartOnly), "exit 1",
       "** ERROR **: DATA\\SANS.CHR ($PWD/DATA/SANS.CHR) is not a font", {}, {"Alembo"}},
      {"font header claims more points", [] { AddToFontByte("DATA/TRIP.CHR", 12, 100); }, std::string(kStartOnly),
       "exit 1",
       "** ERROR **: DATA\\TRIP.CHR ($PWD/DATA/TRIP.CHR) is not a font", {}, {"Alembo"}},
      {"font header claims more glyphs", [] { AddToFontByte("DATA/LITT.CHR", 6, 1); }, std::string(kStartOnly),
       "exit 1",
       "** ERROR **: DATA\\LITT.CHR ($PWD/DATA/LITT.CHR) is not a font", {}, {"Alembo"}},
      {"font with its strokes at the farthest points",
       [] {
         WriteReference(kPlainReference);
         StretchFontStrokes("DATA/TRIP.CHR");
       },
       std::string(kSearchTest), "running", {}, {"Alembo", "Prosze", "czekac...", "Tekst tematu Test."}, {}},
      {"font missing", [] { fs::remove("DATA/TRIP.CHR"); }, std::string(kStartOnly), "exit 2",
       "Runtime error 2: File not found, DATA\\TRIP.CHR ($PWD/DATA/TRIP.CHR: No such file or directory)"},
      {"font a directory",
       [] {
         fs::remove("DATA/GOTH.CHR");
         fs::create_directory("DATA/GOTH.CHR");
       },
       std::string(kStartOnly), "exit 5",
       "Runtime error 5: File access denied, DATA\\GOTH.CHR ($PWD/DATA/GOTH.CHR: Is a directory)"},
      {"font a FIFO", [] { MakeFifo("DATA/SIMP.CHR"); }, std::string(kStartOnly), "exit 5",
       "Runtime error 5: File access denied, DATA\\SIMP.CHR ($PWD/DATA/SIMP.CHR: Not a regular file)"},
      {"font a link to /dev/zero", [] { LinkToDevZero("DATA/TRIP.CHR"); }, std::string(kStartOnly), "exit 5",
       "Runtime error 5: File access denied, DATA\\TRIP.CHR ($PWD/DATA/TRIP.CHR: Not a regular file)"},
      // The format bounds a font's size: a larger file is refused unread.
      {"font of 1 GB", [] { CutFile("DATA/TRIP.CHR", std::size_t{1} << 30); }, std::string(kStartOnly), "exit 1",
       "** ERROR **: DATA\\TRIP.CHR ($PWD/DATA/TRIP.CHR) is not a font", {}, {"Alembo"}, {}, false, 256 * 1024},
  };
}

// A report as the case expects it, "$PWD" standing for the case's folder.
std::string InFolder(std::string_view report) {
  std::string text(report);
  if (const std::size_t at = text.find("$PWD"); at != std::string::npos)
    text.replace(at, 4, fs::current_path().string());
  return text;
}

// Each stdout line, for finding one whole.
bool HasLine(const std::string& out, std::string_view line) {
  std::istringstream lines(out);
  for (std::string l; std::getline(lines, l);)
    if (l == line) return true;
  return false;
}

TEST(HostileFiles, EachCaseEndsAsItMust) {
  // Each case takes a small part of a second: a run still going after this
  // long is stuck, and is ended so that the next case runs.
  constexpr unsigned kCaseSeconds = 10;
  std::string plain_shots[2];  // kClickGazy's, kSearchTest's, over the plain file
  for (const bool search : {false, true}) {
    test_support::ScratchFolder folder;
    CopyFonts();
    WriteReference(kPlainReference);
    const ReplayRun run = RunReplay(search ? kSearchTest : kClickGazy);
    ASSERT_EQ(run.LastLine(), "running") << run.out << run.err;
    plain_shots[search] = Contents("shot.png");
    ASSERT_FALSE(plain_shots[search].empty());
  }

  for (const HostileCase& c : HostileCases()) {
    SCOPED_TRACE(std::string(c.name));
    test_support::ScratchFolder folder;
    CopyFonts();
    c.make();
    const ReplayRun run = RunReplay(c.script, true, kCaseSeconds);
    if (run.signal != 0) {
      ADD_FAILURE() << "killed by signal " << run.signal << "; stderr: " << run.err;
      continue;
    }
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.LastLine(), c.last_line) << run.out;
    if (c.report.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_TRUE(run.err.starts_with(InFolder(c.report))) << run.err;
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
    if (!c.out_line.empty()) {
      EXPECT_TRUE(HasLine(run.out, c.out_line)) << run.out;
    }
    for (const std::string& text : c.drawn) EXPECT_TRUE(Drawn(run, text)) << "not drawn: " << mazovia::ToUtf8(text);
    for (const std::string& text : c.not_drawn)
      EXPECT_FALSE(DrawnInPart(run, text)) << "drawn: " << mazovia::ToUtf8(text);
    if (c.same_screen_as_plain) {
      EXPECT_TRUE(Contents("shot.png") == plain_shots[c.script == kSearchTest]) << "the screen differs";
    }
    if (c.most_memory_kb != 0) {
      EXPECT_LT(run.max_rss_kb, c.most_memory_kb);
    }
  }
}

// A file that vanishes, or turns into something unreadable, after the
// caller found it with FileExists and before the reader opens it: the
// reader's open is the run time's I/O error, its report on stderr.
struct VanishCase {
  std::string_view name;
  std::function<void(const std::string&)> spoil;
  int code;
  std::string_view reason;  // the DOS error's text in the report
  bool needs_permissions = false;  // mode 000 keeps nobody out but root
};

struct Reader {
  std::string_view name;
  std::string file;
  std::function<void()> read;
};

TEST(HostileFiles, AFileGoneAfterItsCheckIsAnInputOutputError) {
  const VanishCase spoils[] = {
      {"removed", [](const std::string& f) { fs::remove(f); }, 2, "File not found"},
      {"a dangling symlink",
       [](const std::string& f) {
         fs::remove(f);
         fs::create_symlink("nowhere.ptc", f);
       },
       2, "File not found"},
      {"a directory",
       [](const std::string& f) {
         fs::remove(f);
         fs::create_directory(f);
       },
       5, "File access denied"},
      {"mode 000", [](const std::string& f) { ::chmod(f.c_str(), 0); }, 5, "File access denied", true},
  };
  const Reader readers[] = {
      {"LoadTopic", std::string(kReferenceFile), [] { LoadTopic("Gazy"); }},
      {"TestLengthText", std::string(kQuizFile), [] { TestLengthText(); }},
      {"LoadQuizRecord", std::string(kQuizFile), [] { LoadQuizRecord(kQuizFile, "0"); }},
  };
  for (const Reader& reader : readers) {
    for (const VanishCase& spoil : spoils) {
      SCOPED_TRACE(std::string(reader.name) + ", " + std::string(spoil.name));
      if (spoil.needs_permissions && ::geteuid() == 0) continue;
      test_support::ScratchFolder folder;
      shell = ShellState{};
      text_page = TextPage{};
      test_support::WriteDosFile(reader.file, {"Pyt:01", "Odp:01", "0", "Gazy", "H2O", "x", "*END"});
      ASSERT_TRUE(FileExists(ShortText(reader.file)));
      spoil.spoil(reader.file);
      int code = -1;
      ::testing::internal::CaptureStderr();
      try {
        reader.read();
      } catch (const platform::ProgramExit& exit) {
        code = exit.code;
      }
      const std::string report = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(code, spoil.code);
      EXPECT_TRUE(report.starts_with("Runtime error " + std::to_string(spoil.code) + ": " +
                                     std::string(spoil.reason) + ", " + reader.file + " ("))
          << report;
      EXPECT_TRUE(text_page.Line(0).Empty() && text_page.Line(1).Empty()) << "nothing read into the page";
    }
  }
}

// A reference file of hundreds of megabytes: the topic at its end is still
// found and a missing one still not, and memory stays that of a small file,
// since the file is scanned through a buffer of fixed size.
TEST(HostileFiles, AHugeReferenceFileIsScannedInTheSameMemory) {
  constexpr std::size_t kHugeBytes = std::size_t{500} << 20;
  constexpr long kMoreMemoryKb = 4096;
  std::string chunk;
  for (int i = 0; chunk.size() < (std::size_t{4} << 20); ++i)
    chunk += "Temat " + std::to_string(i) + "\r\nTekst tematu numer " + std::to_string(i) + ".\r\n*END\r\n";
  const Lines end_topics = {"Gazy", "Gazy to pierwiastki gazowe.", "*END"};
  // Gazy at the end is found; Metale (x 159-357, y 54-69) is nowhere.
  const std::string script = "click 200 117\nwait 300\nkey Esc\nwait 100\nclick 200 60\nwait 300\n";

  long rss_kb[2] = {0, 0};
  for (const bool huge : {false, true}) {
    SCOPED_TRACE(huge ? "huge" : "small");
    test_support::ScratchFolder folder;
    CopyFonts();
    {
      std::ofstream file("KOLBEX.PTC", std::ios::binary);
      for (std::size_t written = 0; written < (huge ? kHugeBytes : 1); written += chunk.size())
        file.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
      file << Joined(end_topics, "\r\n");
      ASSERT_TRUE(file.good());
    }
    const ReplayRun run = RunReplay(script);
    ASSERT_EQ(run.signal, 0) << run.err;
    EXPECT_EQ(run.LastLine(), "running") << run.out;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(Drawn(run, "Gazy to pierwiastki gazowe."));
    EXPECT_TRUE(Drawn(run, kNoText)) << "Metale is not in the file";
    rss_kb[huge] = run.max_rss_kb;
    fs::remove("KOLBEX.PTC");
  }
  EXPECT_LE(rss_kb[1], rss_kb[0] + kMoreMemoryKb) << "small " << rss_kb[0] << " KB, huge " << rss_kb[1] << " KB";
}

}  // namespace
