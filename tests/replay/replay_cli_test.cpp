// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

std::string Contents(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The largest script the runner plays, as its manual says.
constexpr std::size_t kLargestScript = std::size_t{16} << 20;

// A script of exactly size bytes: one wait, then a comment to fill it.
std::string ScriptOfSize(std::size_t size) {
  const std::string wait = "wait 10\n#";
  return wait + std::string(size - wait.size() - 1, 'x') + "\n";
}

struct RejectCase {
  std::string_view arguments;
  std::string_view script;  // written to s.txt
  std::string_view message;  // a part of the message on stderr
};

// Each is refused before the program starts: status 2, nothing on stdout.
TEST(ReplayCommandLine, RefusesBadArgumentsAndScripts) {
  const std::string too_large = ScriptOfSize(kLargestScript + 1);
  const RejectCase cases[] = {
      {"", "", "usage"},
      {"s.txt t.txt", "", "alembo-replay: a second script t.txt (see alembo-replay --help)\n"},
      {"--fast s.txt", "", "alembo-replay: unknown option --fast (see alembo-replay --help)\n"},
      {"s.txt --clock", "", "alembo-replay: --clock needs a value\n"},
      {"--log", "", "alembo-replay: --log needs a value\n"},
      {"--clock 24:00:00.00 s.txt", "", "--clock"},
      {"--clock 9:00 s.txt", "", "--clock"},
      {"no_such_script.txt", "", "cannot read no_such_script.txt: No such file"},
      {".", "", "cannot read .: Is a directory"},
      {"s.txt", too_large, "s.txt: script too large"},
      {"/dev/zero", "", "/dev/zero: script too large"},
      {"s.txt", "key a\ntype \xC1\xA1\n", "s.txt:2: invalid UTF-8"},
      {"--log no/such/folder/log.txt s.txt", "", "cannot write"},
      {"s.txt", "key a\n\njump 1 2\n", "s.txt:3:"},
      {"--no-mouse s.txt", "# keys\nkey Ctrl+F11\n", "s.txt:2:"},
  };
  for (const RejectCase& c : cases) {
    std::ofstream("s.txt", std::ios::binary) << c.script;
    const std::string command =
        "'" + std::string(ALEMBO_REPLAY) + "' " + std::string(c.arguments) + " >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << c.arguments;
    EXPECT_EQ(WEXITSTATUS(status), 2) << c.arguments;
    EXPECT_EQ(Contents("out.txt"), "") << c.arguments;
    EXPECT_NE(Contents("err.txt").find(c.message), std::string::npos)
        << c.arguments << ": " << Contents("err.txt");
  }
}

// The program ends before the script does: how much of it was played is
// said before the exit line, and nothing when the last command ended it.
TEST(ReplayCommandLine, SaysHowMuchWasPlayedWhenTheProgramEndsFirst) {
  const struct {
    std::string script;
    std::string_view out;
  } cases[] = {
      {"wait 10\nkey Ctrl+X\nwait 100\nkey a\n", "played 2 of 4 commands\nexit 0\n"},
      {"wait 10\nkey Ctrl+X\n", "exit 0\n"},
      {"wait 10\n", "running\n"},
      {ScriptOfSize(kLargestScript), "running\n"},
  };
  // Files of this test's own: ctest runs the tests of this folder at once.
  const std::string here = std::filesystem::current_path().string();
  for (const auto& c : cases) {
    std::ofstream("played.txt", std::ios::binary) << c.script;
    const std::string command = "cd '" ALEMBO_RUN_DIR "' && '" + std::string(ALEMBO_REPLAY) + "' '" + here +
                                "/played.txt' >'" + here + "/played_out.txt'";
    const std::string_view shown = std::string_view(c.script).substr(0, 40);
    ASSERT_EQ(std::system(command.c_str()), 0) << shown;
    EXPECT_EQ(Contents("played_out.txt"), c.out) << shown;
  }
}

// A relative shot is written in the directory of --shot-dir, an absolute
// one where it says, whichever directory the program runs in.
TEST(ReplayCommandLine, WritesRelativeShotsInTheShotDirectory) {
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::remove_all(here / "shots");
  std::filesystem::create_directory(here / "shots");
  std::filesystem::remove(here / "absolute.png");
  std::ofstream("shots.txt") << "wait 10\nshot relative.png\nshot " << (here / "absolute.png").string() << '\n';
  const std::string command = "cd '" ALEMBO_RUN_DIR "' && '" + std::string(ALEMBO_REPLAY) + "' --shot-dir '" +
                              (here / "shots").string() + "' '" + (here / "shots.txt").string() + "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(here / "shots" / "relative.png"));
  EXPECT_TRUE(std::filesystem::exists(here / "absolute.png"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(ALEMBO_RUN_DIR) / "relative.png"));
}

}  // namespace
