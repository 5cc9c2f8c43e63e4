#pragma once
// Runs the whole program on the headless host in a scratch folder of its
// own, with the fonts of the build and, optionally, a reference file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"

struct ProgramRun {
  int exit_code = -1;  // -1 when the script ran out first
  std::uint64_t elapsed_ms = 0;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("alembo-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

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
  std::filesystem::path dir_;
  std::filesystem::path previous_;
};
