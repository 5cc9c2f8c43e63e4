// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// alembo-replay run as a child process in the current folder, with what it
// wrote and its own peak memory: the reliability tests' way of running the
// whole program.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace replay_child {

namespace fs = std::filesystem;

// A child still running after this long has hung: it is killed, and the
// case fails on its signal instead of stopping the whole test.
constexpr unsigned kHangSeconds = 120;

struct ReplayRun {
  int status = -1;  // the replay's own exit status; -1 when a signal ended it
  int signal = 0;
  std::string out, err, log;
  long max_rss_kb = 0;  // the child's peak resident memory

  std::string LastLine() const {
    std::string text = out;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
  }
};

inline std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}


// Runs alembo-replay in the current folder with the script, logging the
// texts drawn, a drawing into the shown pointer ending the run (status 3);
// its rusage is that of this one child (wait4). A run still going after
// hang_seconds is killed by its alarm.
inline ReplayRun RunReplay(std::string_view script, bool log = true, unsigned hang_seconds = kHangSeconds) {
  WriteBytes("script.txt", script);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::alarm(hang_seconds);
    if (log)
      ::execl(ALEMBO_REPLAY, ALEMBO_REPLAY, "--strict-pointer", "--log", "log.txt", "script.txt",
              static_cast<char*>(nullptr));
    else
      ::execl(ALEMBO_REPLAY, ALEMBO_REPLAY, "--strict-pointer", "script.txt", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ReplayRun run;
  int status = 0;
  rusage usage{};
  if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return run;
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.max_rss_kb = usage.ru_maxrss;
  run.out = Contents("out.txt");
  run.err = Contents("err.txt");
  if (log) run.log = Contents("log.txt");
  return run;
}

// The run folder's fonts, which the program needs to start.
inline void CopyFonts() { fs::copy(fs::path(ALEMBO_RUN_DIR) / "DATA", "DATA", fs::copy_options::recursive); }

}  // namespace replay_child
