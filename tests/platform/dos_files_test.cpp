#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos/dos_files.h"
#include "platform/program_exit.h"

namespace {

namespace fs = std::filesystem;

class DosFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("alembo-dos-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "DATA");
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::vector<std::string> Lines(const std::string& bytes, int count) {
    Write("LINES.TXT", bytes);
    platform::TextFile file;
    platform::ResetTextFile(file, "LINES.TXT");
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(platform::ReadLine(file).String());
    platform::CloseTextFile(file);
    return lines;
  }

  fs::path dir_;
  fs::path previous_;
};

TEST_F(DosFiles, FindFirstMatchesFilesAndDirectories) {
  Write("KOLBEX.PTC", "");
  EXPECT_EQ(platform::FindFirst("KOLBEX.PTC"), 0);
  EXPECT_EQ(platform::FindFirst("DATA"), 0);
  EXPECT_EQ(platform::FindFirst("NONE.PTC"), platform::kNoMoreFiles);
  EXPECT_EQ(platform::FindFirst("NONE\\X.CHR"), platform::kNoMoreFiles);
  EXPECT_EQ(platform::FindFirst("KOLBEX.PTC\\X"), platform::kNoMoreFiles);
}

TEST_F(DosFiles, BackslashSeparatesFolders) {
  Write("DATA/TRIP.CHR", "abc");
  EXPECT_EQ(platform::FindFirst("DATA\\TRIP.CHR"), 0);
  EXPECT_EQ(platform::ReadWholeFile("DATA\\TRIP.CHR"), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
}

TEST_F(DosFiles, LinesEndAtCrLfOrLfAndCtrlZEndsTheFile) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"CR LF", "one\r\ntwo\r\n", {"one", "two", ""}},
      {"lone LF", "one\ntwo\n", {"one", "two", ""}},
      {"no final newline", "one\r\ntwo", {"one", "two", ""}},
      {"empty line kept", "one\r\n\r\nthree\r\n", {"one", "", "three"}},
      {"Ctrl-Z ends the file", "one\r\nt\x1Awo\r\nthree\r\n", {"one", "t", ""}},
      {"end reads as empty lines", "one", {"one", "", "", ""}},
      {"lone CR stays in the line", "a\rb\n", {"a\rb", ""}},
  };
  for (const Case& c : cases) {
    const auto lines = Lines(c.bytes, static_cast<int>(c.lines.size()));
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

TEST_F(DosFiles, LongLineIsCutTo255AndItsRestSkipped) {
  const auto lines = Lines(std::string(300, 'x') + "\r\nnext\r\n", 2);
  EXPECT_EQ(lines[0], std::string(255, 'x'));
  EXPECT_EQ(lines[1], "next");
}

TEST_F(DosFiles, ReadErrorsEndTheProgramWithTheErrorNumber) {
  struct Case {
    const char* name;
    int error_number;
  };
  for (const Case& c : {Case{"MISSING.CHR", ENOENT}, Case{"DATA", EISDIR}}) {
    testing::internal::CaptureStderr();
    try {
      platform::ReadWholeFile(c.name);
      ADD_FAILURE() << c.name << " was read";
    } catch (const platform::ProgramExit& exit) {
      EXPECT_EQ(exit.code, c.error_number) << c.name;
    }
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("Runtime error " + std::to_string(c.error_number)), std::string::npos)
        << report;
    EXPECT_NE(report.find(c.name), std::string::npos) << report;
  }
}

}  // namespace
