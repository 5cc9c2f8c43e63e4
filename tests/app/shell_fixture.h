// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the whole program on the headless host in a scratch folder of its
// own, with the fonts of the build and, optionally, a reference file.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"
#include "tests/support/scratch_folder.h"

struct ProgramRun {
  int exit_code = -1;  // -1 when the script ran out first
  std::uint64_t elapsed_ms = 0;
};

class ShellTest : public ::testing::Test {
 protected:
  static void LinkFonts() { std::filesystem::create_directory_symlink(ALEMBO_DATA_DIR, "DATA"); }
  static void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }

  static ProgramRun Run(const std::string& script, platform::HeadlessOptions options = {}) {
    platform::HeadlessHost host(options);
    const platform::ParsedScript parsed = platform::ParseScript(script);
    EXPECT_FALSE(parsed.error.has_value()) << parsed.error->message;
    host.Play(parsed.commands);
    ProgramRun run;
    try {
      run.exit_code = RunProgram(host);
    } catch (const platform::ScriptEnded&) {
    }
    run.elapsed_ms = host.ElapsedMs();
    return run;
  }

 private:
  test_support::ScratchFolder folder_;
};
