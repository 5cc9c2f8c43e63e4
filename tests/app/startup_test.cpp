// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos/dos_files.h"
#include "tests/app/shell_fixture.h"
#include "tests/app/window_stand_ins.h"

namespace {

namespace fs = std::filesystem;

// Base names of the fonts that CopyFonts brings in; it adds ".CHR" to each for both source and
// target.
const char* const kFonts[] = {"TRIP", "LITT", "SANS", "GOTH", "SCRI",
                              "SIMP", "TSCR", "LCOM", "EURO", "BOLD"};

// Starts the program with real copies of the fonts, not the link to the data folder, so that a
// test can remove, shorten or replace one without touching the build's own files.
class StartUp : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Emptied so that the checks on opened see only this test's run.
    window_calls = WindowCalls{};
  }
  static void CopyFonts(const fs::path& to) {
    fs::create_directories(to);
    for (const char* font : kFonts)
      fs::copy_file(fs::path(ALEMBO_DATA_DIR) / (std::string(font) + ".CHR"),
                    to / (std::string(font) + ".CHR"));
  }
};

TEST_F(StartUp, WithoutDataFolderTheFontsComeFromTheCurrentFolder) {
  // The fonts go straight into the scratch folder and no DATA folder is made, which leaves the
  // program only the current folder to find them in.
  CopyFonts(".");
  EXPECT_EQ(Run("key Ctrl+X\n").exit_code, 0);
  EXPECT_FALSE(window_calls.opened.empty());
}

TEST_F(StartUp, AMissingFontEndsWithTheRunTimeReport) {
  CopyFonts("DATA");
  // Removed after the copy, so the other nine fonts are in place and the report must name this
  // one.
  fs::remove("DATA/GOTH.CHR");
  // Capturing has to begin before the run, since the report is written while the program runs.
  testing::internal::CaptureStderr();
  const ProgramRun run = Run("key Ctrl+X\n");
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(run.exit_code, 2);  // no such file
  EXPECT_EQ(report, "Runtime error 2: File not found, DATA\\GOTH.CHR (" +
                        (fs::current_path() / "DATA/GOTH.CHR").string() + ": No such file or directory)\n");
  // Not even the splash was opened: the fonts are loaded before the first window.
  EXPECT_TRUE(window_calls.opened.empty());
}

TEST_F(StartUp, ACorruptFontEndsWithErrorAndCode1) {
  CopyFonts("DATA");
  // Ten bytes are left, so the file can be found and opened but does not pass as a font. That is
  // why the code is 1 here and not the 2 of a missing file.
  fs::resize_file("DATA/SCRI.CHR", 10);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const ProgramRun run = Run("key Ctrl+X\n");
  const std::string report = testing::internal::GetCapturedStderr();
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(report, "** ERROR **: DATA\\SCRI.CHR (" + (fs::current_path() / "DATA/SCRI.CHR").string() +
                        ") is not a font\n");
  EXPECT_EQ(console, "");
  EXPECT_TRUE(window_calls.opened.empty());
}

TEST_F(StartUp, AFontFolderInPlaceOfAFontEndsWithAccessDenied) {
  CopyFonts("DATA");
  fs::remove("DATA/TRIP.CHR");
  // The name exists but is a folder, so the failure differs from a missing file and has a code of
  // its own.
  fs::create_directory("DATA/TRIP.CHR");
  testing::internal::CaptureStderr();
  const ProgramRun run = Run("key Ctrl+X\n");
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(run.exit_code, platform::kAccessDenied);
  EXPECT_NE(report.find("DATA\\TRIP.CHR"), std::string::npos) << report;
}

}  // namespace
