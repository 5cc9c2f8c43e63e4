// SPDX-License-Identifier: GPL-3.0-or-later
// The file and drive services over Windows's own calls, run under Wine on
// Debian: error numbers straight from Windows, files found in the current
// directory and then beside the program, a folder with Polish letters, and
// the drive letters (Wine's: C: its drive_c, Z: the root of the machine).
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/dos/dos_files.h"
#include "platform/dos/drives.h"
#include "platform/program_exit.h"
#include "platform/text/utf8.h"
#include "platform/text/wide_text.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Read(const std::string& dos_name) {
  const auto bytes = platform::ReadWholeFile(dos_name, 1000);
  return bytes ? std::string(bytes->begin(), bytes->end()) : "(too large)";
}

fs::path ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return fs::path(path).parent_path();
}

// A folder of the test's own, named with Polish letters, the current
// directory while the test runs.
class WindowsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / (L"alembo-Żółć ąę-" + std::to_wstring(GetCurrentProcessId()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "DATA");
    previous_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  fs::path folder_, previous_;
};

TEST_F(WindowsFiles, ErrorsAreWindowsOwnNumbersWithTheirWords) {
  Write("KOLBEX.PTC", "");
  struct Case {
    std::string name;
    int error_number;
    std::string text;
  };
  const Case cases[] = {
      {"MISSING.CHR", 2, "File not found"},
      {"NONE\\TRIP.CHR", 3, "Path not found"},
      {"KOLBEX.PTC\\TRIP.CHR", 3, "Path not found"},
      {"DATA", 5, "File access denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    try {
      platform::ReadWholeFile(c.name, 100);
      ADD_FAILURE() << "was read";
    } catch (const platform::ProgramExit& exit) {
      EXPECT_EQ(exit.code, c.error_number);
    }
    const std::string report = testing::internal::GetCapturedStderr();
    const std::string start = "Runtime error " + std::to_string(c.error_number) + ": " + c.text + ", " + c.name + " (";
    EXPECT_EQ(report.substr(0, start.size()), start);
    // The host path, then Windows's words for the error on one line.
    EXPECT_NE(report.find(": ", start.size()), std::string::npos) << report;
    EXPECT_EQ(report.back(), '\n');
    EXPECT_EQ(report.find('\r'), std::string::npos) << report;
  }
}

TEST_F(WindowsFiles, EachNameIsLookedForHereFirstThenBesideTheProgram) {
  const fs::path beside = ProgramFolder();
  Write(beside / "BESIDE.TXT", "beside the program");
  fs::create_directories(beside / "BESIDEDIR");
  Write(beside / "BESIDEDIR" / "FONT.CHR", "a font beside the program");
  EXPECT_EQ(platform::FindFirst("BESIDE.TXT"), 0);
  EXPECT_EQ(Read("BESIDE.TXT"), "beside the program");
  EXPECT_EQ(Read("BESIDEDIR\\FONT.CHR"), "a font beside the program");
  EXPECT_EQ(platform::AbsoluteHostPath("BESIDE.TXT"), (beside / "BESIDE.TXT").string());
  // The same names here, in other case: these come first, each by itself.
  Write("beside.txt", "the teacher's");
  EXPECT_EQ(Read("BESIDE.TXT"), "the teacher's");
  EXPECT_EQ(Read("BESIDEDIR\\FONT.CHR"), "a font beside the program");
  fs::create_directories("BesideDir");
  EXPECT_EQ(platform::FindFirst("BESIDEDIR\\FONT.CHR"), platform::kNoMoreFiles) << "the folder here hides the other";
  EXPECT_EQ(platform::FindFirst("NOWHERE.TXT"), platform::kNoMoreFiles);
  fs::remove(beside / "BESIDE.TXT");
  fs::remove_all(beside / "BESIDEDIR");
}

TEST_F(WindowsFiles, TheCurrentDirectoryWithPolishLettersIsTheCurrentDrivesInMazovia) {
  Write(L"Żółć.txt", "zażółć");
  EXPECT_EQ(platform::FindFirst(platform::Utf8FromWide(L"Żółć.txt")), 0);
  EXPECT_EQ(Read(platform::Utf8FromWide(L"Żółć.txt")), "zażółć");
  const std::string directory = platform::DriveDirectory(0);
  const std::string want = mazovia::FromUtf8(platform::Utf8FromWide(folder_.wstring()));
  EXPECT_EQ(directory, want);
  EXPECT_NE(directory.find(mazovia::FromUtf8("Żółć ąę")), std::string::npos);
}

// Wine's drives: C: (drive_c) and Z: (the machine's root) are there and
// ready, and the current drive is Z:, which holds the temporary folder;
// a letter with no drive is not ready. The table is printed for the record.
TEST(WindowsDrives, LettersAreWindowsOwn) {
  const std::string current = platform::DriveDirectory(0);
  ASSERT_GE(current.size(), 3u);
  for (int drive = 1; drive <= 26; ++drive) {
    const std::string directory = platform::DriveDirectory(drive);
    const platform::DiskSpace space = platform::DiskSpaceOf(drive);
    const char letter = static_cast<char>('A' + drive - 1);
    if (!directory.empty() || space.total >= 0)
      std::cout << letter << ": " << mazovia::ToUtf8(directory) << "  free " << space.free << " of " << space.total
                << '\n';
    EXPECT_EQ(directory.empty(), space.total < 0) << letter;
    if (!directory.empty()) {
      EXPECT_GE(space.free, 0) << letter;
      EXPECT_LE(space.free, space.total) << letter;
      EXPECT_EQ(directory.substr(0, 3), std::string(1, letter) + ":\\");
    }
    if (letter != current[0] && !directory.empty()) EXPECT_EQ(directory.size(), 3u) << "the root of " << letter;
  }
  EXPECT_EQ(current[0], 'Z');
  EXPECT_EQ(platform::DriveDirectory(3), "C:\\");
  EXPECT_EQ(platform::DriveDirectory(26).substr(0, 3), "Z:\\");
  EXPECT_EQ(platform::DriveDirectory(17), "") << "Q:, no drive";
  EXPECT_EQ(platform::DiskSpaceOf(17).total, -1);
  EXPECT_EQ(platform::EquipmentWord() & 2, 2);
}

}  // namespace
