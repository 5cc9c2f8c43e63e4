// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos_files.h"
#include "platform/dos/text_file.h"
#include "platform/program_exit.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Checks DOS-style lookup, whole-file reads and the line reader against real files in a scratch
// folder. File names are relative, so the helpers and the platform calls both work from the
// current directory. The folder_ member is built before SetUp runs, and SetUp adds the DATA folder
// that the path tests use. Line tests go through Lines, which writes the bytes, opens them as a
// text file and reads a set number of lines.
class DosFiles : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories("DATA"); }
  // Binary mode keeps CR, LF and Ctrl-Z bytes exactly as given. The temporary stream closes at the
  // end of the statement, so the bytes are on disk before a reader opens the file.
  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  // Reads exactly count lines without asking whether the file has ended, so a count above the
  // file's own lines shows what reading past the end gives.
  static std::vector<std::string> Lines(const std::string& bytes, int count) {
    Write("LINES.TXT", bytes);
    platform::TextFile file;
    platform::ResetTextFile(file, "LINES.TXT");
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(platform::ReadLine(file).String());
    platform::CloseTextFile(file);
    return lines;
  }

  test_support::ScratchFolder folder_;
};

TEST_F(DosFiles, FindFirstMatchesFilesAndDirectories) {
  Write("KOLBEX.PTC", "");
  EXPECT_EQ(platform::FindFirst("KOLBEX.PTC"), 0);
  EXPECT_EQ(platform::FindFirst("DATA"), 0);
  EXPECT_EQ(platform::FindFirst("NONE.PTC"), platform::kNoMoreFiles);
  EXPECT_EQ(platform::FindFirst("NONE\\X.CHR"), platform::kNoMoreFiles);
  // A plain file used as a folder gives the same result as a folder that does not exist.
  EXPECT_EQ(platform::FindFirst("KOLBEX.PTC\\X"), platform::kNoMoreFiles);
}

TEST_F(DosFiles, BackslashSeparatesFolders) {
  Write("DATA/TRIP.CHR", "abc");
  EXPECT_EQ(platform::FindFirst("DATA\\TRIP.CHR"), 0);
  EXPECT_EQ(platform::ReadWholeFile("DATA\\TRIP.CHR", 3), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
}

TEST_F(DosFiles, AFileOverTheSizeWantedIsRefused) {
  Write("DATA/TRIP.CHR", "abc");
  EXPECT_EQ(platform::ReadWholeFile("DATA\\TRIP.CHR", 3), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
  // The limit is inclusive: three bytes pass a limit of 3, while a limit of 2 gives no value
  // rather than the first two bytes.
  EXPECT_EQ(platform::ReadWholeFile("DATA\\TRIP.CHR", 2), std::nullopt);
}

TEST_F(DosFiles, NamesAreFoundWhateverTheCaseOfTheirLetters) {
  // The empty DATA folder from SetUp has to go, so that only the lower-case folder can answer to
  // the name.
  fs::remove("DATA");
  fs::create_directories("data");
  Write("data/trip.chr", "lower");
  Write("kolbex.ptc", "k");
  // Neither spelling equals KX-TEST.PTC, so name order decides: 'K' (0x4B) sorts before 'k'
  // (0x6B). Pairs like this need a host file system that tells case apart, or the second write
  // would replace the first.
  Write("Kx-Test.ptc", "upper K");
  Write("kx-TEST.PTC", "lower k");
  Write("EXACT.PTC", "exact");
  Write("exact.ptc", "other");
  const auto read = [](const char* name) {
    const auto bytes = platform::ReadWholeFile(name, 100);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "too large";
  };
  EXPECT_EQ(platform::FindFirst("KOLBEX.PTC"), 0);
  EXPECT_EQ(read("KOLBEX.PTC"), "k");
  EXPECT_EQ(platform::FindFirst("DATA"), 0);
  EXPECT_EQ(read("DATA\\TRIP.CHR"), "lower");
  EXPECT_EQ(read("Data\\Trip.Chr"), "lower");
  EXPECT_EQ(read("KX-TEST.PTC"), "upper K") << "the first in name order";
  EXPECT_EQ(read("EXACT.PTC"), "exact");
  EXPECT_EQ(platform::FindFirst("KOLBEX.PTĄ"), platform::kNoMoreFiles);
  EXPECT_EQ(platform::FindFirst("NONE\\KOLBEX.PTC"), platform::kNoMoreFiles);
}

TEST_F(DosFiles, LinesEndAtCrLfOrLfAndCtrlZEndsTheFile) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // The expected list also sets how many lines are read, so trailing empty strings are reads past
  // the end. In "a\r\n\rb" the CR LF counts as one end and the next CR as another, giving "a", "",
  // "b". After Ctrl-Z the rest stays unread: "t" is followed by "", not "three".
  const std::vector<Case> cases = {
      {"CR LF", "one\r\ntwo\r\n", {"one", "two", ""}},
      {"lone LF", "one\ntwo\n", {"one", "two", ""}},
      {"no final newline", "one\r\ntwo", {"one", "two", ""}},
      {"empty line kept", "one\r\n\r\nthree\r\n", {"one", "", "three"}},
      {"Ctrl-Z ends the file", "one\r\nt\x1Awo\r\nthree\r\n", {"one", "t", ""}},
      {"end reads as empty lines", "one", {"one", "", "", ""}},
      {"lone CR, as an old Mac wrote", "one\rtwo\r", {"one", "two", ""}},
      {"CR LF CR", "a\r\n\rb", {"a", "", "b"}},
  };
  for (const Case& c : cases) {
    const auto lines = Lines(c.bytes, static_cast<int>(c.lines.size()));
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

TEST_F(DosFiles, LongLineIsCutTo255AndItsRestSkipped) {
  // The 45 letters beyond 255 are dropped with their line end. Were they left in place, they would
  // come back as the second line.
  const auto lines = Lines(std::string(300, 'x') + "\r\nnext\r\n", 2);
  EXPECT_EQ(lines[0], std::string(255, 'x'));
  EXPECT_EQ(lines[1], "next");
}

// The file is read through a buffer: lines that cross its end read the same.
TEST_F(DosFiles, LinesReadTheSameAcrossTheReadBuffer) {
  constexpr std::size_t kBuffer = platform::TextFile::kBufferSize;
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // Lengths are counted so that line ends fall on the buffer's edge. In the first case 3 +
  // (kBuffer - 4) bytes put the CR last in the first buffer and its LF first in the next; treating
  // them as two ends would add an empty line. The 255-letter results need a buffer of at least 259
  // bytes.
  const std::vector<Case> cases = {
      {"CR LF split by the buffer's end", "a\r\n" + std::string(kBuffer - 4, 'f') + "\r\nnext\r\n",
       {"a", std::string(255, 'f'), "next", ""}},
      {"lone CR at the buffer's end", std::string(kBuffer - 1, 'g') + "\rnext", {std::string(255, 'g'), "next", ""}},
      {"a line longer than the buffer", std::string(kBuffer + 1000, 'x') + "\r\ny\r\n", {std::string(255, 'x'), "y", ""}},
      {"a long line ending in CR LF over the buffer's end",
       std::string(2 * kBuffer - 1, 'z') + "\r\nw", {std::string(255, 'z'), "w", ""}},
      {"Ctrl-Z after the first buffer", std::string(kBuffer + 10, 'c') + "\r\nd\x1A" "e\r\n", {std::string(255, 'c'), "d", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Lines(c.bytes, static_cast<int>(c.lines.size())), c.lines);
  }
}

TEST_F(DosFiles, ReadErrorsEndTheProgramWithTheDosErrorNumber) {
  Write("KOLBEX.PTC", "");
  struct Case {
    std::string name;
    int error_number;
    const char* text;
    std::string host_path;  // from the current directory
    const char* reason;
  };
  // A missing file in an existing folder is error 2, but a missing or unusable folder is 3, and so
  // is a name too long for the host. The last row asks for "data" and finds DATA: the report
  // quotes the name as asked, then the host path as found.
  const Case cases[] = {
      {"MISSING.CHR", 2, "File not found", "MISSING.CHR", "No such file or directory"},
      {"NONE\\TRIP.CHR", 3, "Path not found", "NONE/TRIP.CHR", "No such file or directory"},
      {"KOLBEX.PTC\\TRIP.CHR", 3, "Path not found", "KOLBEX.PTC/TRIP.CHR", "Not a directory"},
      {std::string(300, 'X'), 3, "Path not found", std::string(300, 'X'), "File name too long"},
      {"DATA", 5, "File access denied", "DATA", "Is a directory"},
      {"data", 5, "File access denied", "DATA", "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest allows one stderr capture at a time, so each round must collect its own before
    // the next begins.
    testing::internal::CaptureStderr();
    try {
      platform::ReadWholeFile(c.name, 100);
      ADD_FAILURE() << "was read";
    } catch (const platform::ProgramExit& exit) {
      EXPECT_EQ(exit.code, c.error_number);
    }
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(report, "Runtime error " + std::to_string(c.error_number) + ": " + c.text + ", " + c.name + " (" +
                          (std::filesystem::current_path() / c.host_path).string() + ": " + c.reason + ")\n");
  }
}

}  // namespace
