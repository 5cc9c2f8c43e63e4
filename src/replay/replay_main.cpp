// SPDX-License-Identifier: GPL-3.0-or-later
// alembo-replay [--no-mouse] [--clock HH:MM:SS.cc] [--log FILE] [--shot-dir DIR] [--strict-pointer] SCRIPT
//
// Runs the program on the headless host in the current directory, playing
// SCRIPT (see platform/headless/script.h). The last line on standard output
// is "exit N" when the program ended with code N, or "running" when the
// script ran out first; before "exit N", a line says how many commands were
// played when the program ended before the script did. A bad command line
// or script line, or a script over 16 MiB, is reported on stderr with exit
// status 2 before the program starts; otherwise the status is 0, whatever
// the program did.
//
// The log has a line for every drawing into the shown pointer
// (platform/headless/pointer_guard.h). With --strict-pointer the first such
// drawing ends the run: it is reported on stderr with its script line, and
// the status is 3.
//
// Shots named by a relative path are written in DIR of --shot-dir (by
// default the current directory), so that the launcher, which runs this in
// another directory, can keep them where it was started.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/program.h"
#include "platform/command_line.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/pointer_guard.h"
#include "platform/headless/script.h"
#include "platform/headless/text_log.h"

namespace {

using platform::kBadUsage;
constexpr int kPointerOverdrawn = 3;
constexpr std::string_view kCommand = "alembo-replay";
constexpr std::string_view kUsage =
    "usage: alembo-replay [--no-mouse] [--clock HH:MM:SS.cc] [--log FILE] [--shot-dir DIR] [--strict-pointer]"
    " SCRIPT\n";
constexpr std::string_view kHelpBody =
    "Runs Alembo without a window in the current directory, playing SCRIPT, and\n"
    "prints \"exit N\" when the program ended with code N, or \"running\".\n"
    "  --no-mouse           run as on a PC without a mouse driver\n"
    "  --clock HH:MM:SS.cc  the time of day at the start\n"
    "  --log FILE           write every text drawn, and the pointer's overdrawing, to FILE\n"
    "  --shot-dir DIR       write the shots named by relative paths in DIR\n"
    "  --strict-pointer     end at the first drawing into the shown pointer (status 3)\n"
    "  --help               show this help\n"
    "  --version            show the version\n";

struct ReplayOptions {
  platform::HeadlessOptions host;
  std::string log_path;  // empty: no log
  std::string shot_dir;  // empty: the current directory
  bool strict_pointer = false;
  std::string script_path;
};

// The options, or none with the exit status in status: after the help or
// the version, or a message on stderr.
std::optional<ReplayOptions> ParseCommandLine(int argc, char** argv, int& status) {
  ReplayOptions options;
  status = kBadUsage;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if ((arg == "--clock" || arg == "--log" || arg == "--shot-dir") && !has_value) {
      std::cerr << kCommand << ": " << arg << " needs a value\n";
      return std::nullopt;
    }
    if (arg == "--no-mouse") {
      options.host.mouse_present = false;
    } else if (arg == "--clock" && has_value) {
      const auto start = platform::ParseTimeOfDay(argv[++i]);
      if (!start) {
        std::cerr << "alembo-replay: bad --clock " << argv[i] << ", want HH:MM:SS.cc\n";
        return std::nullopt;
      }
      options.host.start_time_of_day_ms = *start;
    } else if (arg == "--log" && has_value) {
      options.log_path = argv[++i];
    } else if (arg == "--shot-dir" && has_value) {
      options.shot_dir = argv[++i];
    } else if (arg == "--strict-pointer") {
      options.strict_pointer = true;
    } else if (const auto answer =
                   platform::AnswerOption(kCommand, arg, std::string(kUsage) + std::string(kHelpBody))) {
      status = *answer;
      return std::nullopt;
    } else if (!options.script_path.empty()) {
      status = platform::RefuseArgument(kCommand, "a second script", arg);
      return std::nullopt;
    } else {
      options.script_path = arg;
    }
  }
  if (options.script_path.empty()) {
    std::cerr << kUsage;
    return std::nullopt;
  }
  return options;
}

// The script file's text, or none after a message on stderr: a missing or
// unreadable file, a directory, or a script over kMostScriptBytes (an
// endless device among them) is refused before the program starts.
std::optional<std::string> ReadScriptText(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  int error = file == nullptr ? errno : 0;
  bool too_large = false;
  std::string text;
  if (file != nullptr) {
    char chunk[65536];
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, file)) {
      too_large = text.size() + n > platform::kMostScriptBytes;
      if (too_large) break;
      text.append(chunk, n);
    }
    if (std::ferror(file)) error = errno != 0 ? errno : EIO;
    std::fclose(file);
  }
  if (error != 0) {
    std::cerr << "alembo-replay: cannot read " << path << ": " << std::strerror(error) << '\n';
    return std::nullopt;
  }
  if (too_large) {
    std::cerr << "alembo-replay: " << path << ": script too large, over " << (platform::kMostScriptBytes >> 20)
              << " MiB\n";
    return std::nullopt;
  }
  return text;
}

std::optional<std::vector<platform::ScriptCommand>> ReadScript(const std::string& path,
                                                               const std::string& shot_dir) {
  const std::optional<std::string> text = ReadScriptText(path);
  if (!text) return std::nullopt;
  platform::ParsedScript script = platform::ParseScript(*text);
  if (script.error) {
    std::cerr << path << ':' << script.error->line << ": " << script.error->message << '\n';
    return std::nullopt;
  }
  if (!shot_dir.empty()) {
    for (platform::ScriptCommand& command : script.commands)
      if (command.kind == platform::CommandKind::kShot && !command.shot_path.starts_with('/'))
        command.shot_path = shot_dir + '/' + command.shot_path;
  }
  return std::move(script.commands);
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  const auto options = ParseCommandLine(argc, argv, status);
  if (!options) return status;
  auto commands = ReadScript(options->script_path, options->shot_dir);
  if (!commands) return kBadUsage;
  std::ofstream log;
  if (!options->log_path.empty()) {
    log.open(options->log_path);
    if (!log) {
      std::cerr << "alembo-replay: cannot write " << options->log_path << '\n';
      return kBadUsage;
    }
  }

  const std::size_t command_count = commands->size();
  platform::HeadlessHost host(options->host);
  host.Play(std::move(*commands));
  if (log.is_open()) platform::StartTextLog(log, host);
  if (log.is_open() || options->strict_pointer) platform::StartPointerGuard(host, options->strict_pointer);
  try {
    const int code = RunProgram(host);
    if (host.CommandsBegun() < command_count)
      std::cout << "played " << host.CommandsBegun() << " of " << command_count << " commands\n";
    std::cout << "exit " << code << std::endl;
  } catch (const platform::ScriptEnded&) {
    std::cout << "running" << std::endl;
  } catch (const platform::PointerOverdrawn& overdrawn) {
    std::cerr << options->script_path << ':' << host.CurrentScriptLine() << ": " << overdrawn.report << '\n';
    return kPointerOverdrawn;
  }
  return 0;
}
