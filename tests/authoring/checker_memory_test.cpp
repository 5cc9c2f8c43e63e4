// SPDX-License-Identifier: GPL-3.0-or-later
// The checkers over files of millions of lines, each run as a child process
// whose address space is limited far below what a copy of the file's lines
// would take: a checker that reads the file through the program's buffer
// ends normally, with its findings, in that limit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "tests/support/scratch_folder.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;  // its shadow memory needs terabytes of address space
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

constexpr rlim_t kAddressSpace = rlim_t{256} << 20;

// Runs the checker on the file in the current folder, its output thrown
// away; its exit status, or -1 when a signal ended it.
int RunLimited(const char* checker, const char* file) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    const rlimit limit{kAddressSpace, kAddressSpace};
    ::setrlimit(RLIMIT_AS, &limit);
    ::alarm(120);
    ::execl(checker, checker, file, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// 4 million empty lines (LF), and 400,000 small topics of three lines each.
void WriteNewlines() { std::ofstream("HUGE.PTC", std::ios::binary) << std::string(std::size_t{4} << 20, '\n'); }
void WriteManyTopics() {
  std::ofstream out("HUGE.PTC", std::ios::binary);
  for (int i = 0; i < 400'000; ++i) out << "Temat " << i << "\r\nTekst o " << i << ".\r\n*END\r\n";
}

struct MemoryCase {
  const char* name;
  void (*write)();
  const char* checker;
};

const MemoryCase kCases[] = {
    {"reference checker, newlines", WriteNewlines, ALEMBO_CHECK_REFERENCE},
    {"quiz checker, newlines", WriteNewlines, ALEMBO_CHECK_QUIZ},
    {"reference checker, many topics", WriteManyTopics, ALEMBO_CHECK_REFERENCE},
    {"quiz checker, many topics", WriteManyTopics, ALEMBO_CHECK_QUIZ},
};

TEST(CheckerMemory, MillionsOfLinesAreCheckedInALimitedAddressSpace) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer cannot run in a limited address space";
  for (const MemoryCase& c : kCases) {
    SCOPED_TRACE(c.name);
    test_support::ScratchFolder folder;
    c.write();
    // Every one of these files has findings: missing keys or headers.
    EXPECT_EQ(RunLimited(c.checker, "HUGE.PTC"), 1);
  }
}

}  // namespace
