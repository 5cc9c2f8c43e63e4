// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dos/drives.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/text/utf8.h"

namespace platform {
namespace {

constexpr int kDriveC = 3;
constexpr int kLastDrive = 26;

// Never fails: an unreadable current directory is taken as "/", which makes C: the current drive.
std::string CurrentPath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::current_path(error);
  return error ? std::string("/") : path.string();
}

// If the mount table cannot be opened the text is empty, and DriveMountPoints still gives "/", so
// C: remains.
std::vector<std::string> MachineMountPoints() {
  std::ifstream mounts("/proc/self/mounts");
  std::stringstream text;
  text << mounts.rdbuf();
  std::vector<std::string> points = DriveMountPoints(text.str());
  // Files mounted into a container are no drives.
  std::erase_if(points, [](const std::string& point) { return !std::filesystem::is_directory(point); });
  return points;
}

// A drive found ready, with what callers need from one reading of the mount table, so that letter,
// mount point and current flag agree with each other.
struct Drive {
  int letter;  // 3 for C:
  std::string mount_point;
  bool current;  // it holds the current directory
};

// The drive of a drive number, none for one that is not ready: the mount
// table read once.
std::optional<Drive> FindDrive(int drive, const std::string& current_path) {
  const std::vector<std::string> points = MachineMountPoints();
  const int current = DriveOfPath(points, current_path);
  const int letter = drive == 0 ? current : drive;
  // With three mount points, letters 3 to 5 give indexes 0 to 2 and are ready; 2 (B:) gives -1 and
  // 6 (F:) gives 3, and both are refused.
  const int index = letter - kDriveC;
  if (index < 0 || index >= static_cast<int>(points.size())) return std::nullopt;
  return Drive{letter, points[static_cast<std::size_t>(index)], letter == current};
}

// The character after the prefix must be a slash or the end, so "/data" holds "/data" and
// "/data/run" but not "/database". The root is tested apart, as its own slash already ends the
// prefix.
bool Holds(std::string_view mount_point, std::string_view path) {
  if (mount_point == "/") return true;
  return path.starts_with(mount_point) && (path.size() == mount_point.size() || path[mount_point.size()] == '/');
}

}  // namespace

std::vector<std::string> DriveMountPoints(std::string_view mounts) {
  std::vector<std::string> others;
  std::istringstream lines{std::string(mounts)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string source, point;
    fields >> source >> point;
    // Only sources under /dev/ count, which leaves out such mounts as proc and tmpfs. The root is
    // skipped here because it is put first below, whatever its source.
    if (source.starts_with("/dev/") && point != "/" && point.starts_with("/")) others.push_back(point);
  }
  std::sort(others.begin(), others.end());
  others.erase(std::unique(others.begin(), others.end()), others.end());
  std::vector<std::string> points = {"/"};
  // C: to Z: leaves room for 26 - 3 + 1 = 24 mount points, the root included; later names get no
  // letter.
  for (const std::string& point : others)
    if (static_cast<int>(points.size()) < kLastDrive - kDriveC + 1) points.push_back(point);
  return points;
}

// Nested mount points can both hold a path, so the longest is taken. The list must start with "/",
// since index 0 is also the answer when nothing matches.
int DriveOfPath(const std::vector<std::string>& mount_points, std::string_view path) {
  std::size_t best = 0, best_length = 0;
  for (std::size_t i = 0; i < mount_points.size(); ++i)
    if (Holds(mount_points[i], path) && mount_points[i].size() >= best_length) {
      best = i;
      best_length = mount_points[i].size();
    }
  return static_cast<int>(best) + kDriveC;
}

std::string DriveDirectory(int drive) {
  const std::string path = CurrentPath();
  const std::optional<Drive> found = FindDrive(drive, path);
  if (!found) return "";
  std::string text = std::string(1, static_cast<char>('A' + found->letter - 1)) + ":\\";
  // The current directory on its own drive, the root on any other.
  if (found->current) {
    // For mount point "/data" and path "/data/work/run" the cut is at 6, leaving "work/run" and in
    // the end "D:\work\run" if that is D:. For the path "/data" the cut is at 5, its end, leaving
    // just the root.
    std::string rest = path.substr(found->mount_point == "/" ? 1 : std::min(found->mount_point.size() + 1, path.size()));
    std::replace(rest.begin(), rest.end(), '/', '\\');
    text += mazovia::FromUtf8(rest);
  }
  return text;
}

DiskSpace DiskSpaceOf(int drive) {
  const std::optional<Drive> found = FindDrive(drive, CurrentPath());
  struct statvfs status{};
  // The drive is tested first, so found is not read when empty; a failed statvfs also returns the
  // default -1 for both sizes.
  if (!found || ::statvfs(found->mount_point.c_str(), &status) != 0) return {};
  const auto block = static_cast<std::int64_t>(status.f_frsize);
  return {static_cast<std::int64_t>(status.f_bavail) * block, static_cast<std::int64_t>(status.f_blocks) * block};
}

std::uint16_t EquipmentWord() {
  constexpr std::uint16_t kCoProcessor = 1u << 1;
  constexpr std::uint16_t kModem = 1u << 13;
  std::uint16_t word = kCoProcessor;
  bool modem = std::filesystem::exists("/dev/modem");
  std::error_code error;
  // With the error code given, a /dev that cannot be opened yields an empty range instead of an
  // exception. The word ends as 0x0002, or 0x2002 with a modem.
  for (const auto& entry : std::filesystem::directory_iterator("/dev", error))
    if (entry.path().filename().string().starts_with("ttyACM")) modem = true;
  if (modem) word |= kModem;
  return word;
}

}  // namespace platform
