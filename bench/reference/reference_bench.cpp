// SPDX-License-Identifier: GPL-3.0-or-later
// Run: cmake --build build --target reference_bench && build/bench/reference/reference_bench
//
// The reference file is scanned from its first line on every request, with
// nothing indexed or cached. What that costs: the lookup of the last topic
// in generated reference files of 10 and 100 MB, side by side with
// `grep -m1 -x` for the same heading on the same file, and the process's
// peak memory after each size (flat: the file is read through a buffer).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/shell_state.h"
#include "platform/text/text_page.h"
#include "reference/reference_file.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLastHeading = "Ostatni temat";

// The folders the benchmark wrote, removed when it exits.
struct MadeFolders {
  std::vector<fs::path> paths;
  ~MadeFolders() {
    std::error_code ignored;
    for (const fs::path& path : paths) fs::remove_all(path, ignored);
  }
};
MadeFolders made_folders;

// A folder holding a reference file of about size_mb megabytes: topics of a
// heading and 20 lines of text, then the one sought; written once a run.
fs::path ReferenceFolder(int size_mb) {
  const fs::path folder = fs::temp_directory_path() /
                          ("alembo-reference-bench-" + std::to_string(size_mb) + "-" + std::to_string(::getpid()));
  const fs::path file = folder / "KOLBEX.PTC";
  if (fs::exists(file)) return folder;
  fs::create_directories(folder);
  made_folders.paths.push_back(folder);
  std::ofstream out(file, std::ios::binary);
  const std::string body = "Linia tekstu o pierwiastku, jego wlasnosciach i zwiazkach.\r\n";
  const std::uintmax_t wanted = static_cast<std::uintmax_t>(size_mb) * 1'000'000;
  std::uintmax_t written = 0;
  for (int topic = 0; written < wanted; ++topic) {
    const std::string heading = "Temat " + std::to_string(topic) + "\r\n";
    out << heading;
    for (int line = 0; line < 20; ++line) out << body;
    out << "*END\r\n";
    written += heading.size() + 20 * body.size() + 6;
  }
  out << kLastHeading << "\r\nTekst ostatniego tematu.\r\n*END\r\n";
  return folder;
}

// grep -m1 -x for the heading, its CR included, as a shell user would run it.
void Grep(const fs::path& file) {
  std::string pattern = std::string(kLastHeading) + "\r";
  const std::string path = file.string();
  char* argv[] = {const_cast<char*>("grep"), const_cast<char*>("-m1"), const_cast<char*>("-x"),
                  const_cast<char*>("-F"),   const_cast<char*>("-q"),  pattern.data(),
                  const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "grep", nullptr, nullptr, argv, environ) != 0) return;
  int status = 0;
  waitpid(pid, &status, 0);
}

double PeakRssMb() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == "VmHWM:") {
      double kb = 0;
      status >> kb;
      return kb / 1024;
    }
  return 0;
}

double SecondsOf(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One iteration: the last topic looked up by the program, then by grep.
void BM_LastTopicBesideGrep(benchmark::State& state) {
  const fs::path folder = ReferenceFolder(static_cast<int>(state.range(0)));
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  shell.WaitBoxOnLoad = false;
  double load_s = 0, grep_s = 0;
  for (auto _ : state) {
    const double load = SecondsOf([] { benchmark::DoNotOptimize(LoadTopic(kLastHeading)); });
    const double grep = SecondsOf([&] { Grep(folder / "KOLBEX.PTC"); });
    state.SetIterationTime(load);
    load_s += load;
    grep_s += grep;
  }
  fs::current_path(previous);
  const double n = static_cast<double>(state.iterations());
  state.counters["load_ms"] = 1000 * load_s / n;
  state.counters["grep_ms"] = 1000 * grep_s / n;
  state.counters["load_per_grep"] = load_s / grep_s;
  state.counters["peak_rss_MB"] = PeakRssMb();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(folder / "KOLBEX.PTC")));
}
BENCHMARK(BM_LastTopicBesideGrep)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
