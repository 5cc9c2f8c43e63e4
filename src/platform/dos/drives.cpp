/*
 * Answers drive queries by turning a drive number into a letter number, and that into an index in
 * a list of mount points whose first entry, "/", is C:. The list is built anew from
 * /proc/self/mounts for each lookup, so a mount or unmount between two calls can shift the letters
 * after it. Drive 0 goes through the current directory to the mount point that holds it. A drive
 * with no mount point gives an empty string or -1. The equipment word stands apart and depends
 * only on the entries of /dev.
 */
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

// Falls back to "/" when the current directory cannot be told, as after its removal, so drive 0
// then means C:.
std::string CurrentPath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::current_path(error);
  return error ? std::string("/") : path.string();
}

std::vector<std::string> MachineMountPoints() {
  std::ifstream mounts("/proc/self/mounts");
  std::stringstream text;
  text << mounts.rdbuf();
  std::vector<std::string> points = DriveMountPoints(text.str());
  // Files mounted into a container are no drives.
  std::erase_if(points, [](const std::string& point) { return !std::filesystem::is_directory(point); });
  return points;
}

// The mount point of a drive, none for one that is not ready.
std::optional<std::string> MountPointOf(int drive) {
  const std::vector<std::string> points = MachineMountPoints();
  const int letter = drive == 0 ? DriveOfPath(points, CurrentPath()) : drive;
  // A: and B: give -2 and -1, and a letter past the last mount point gives an index beyond the
  // list; neither is ready.
  const int index = letter - kDriveC;
  if (index < 0 || index >= static_cast<int>(points.size())) return std::nullopt;
  return points[static_cast<std::size_t>(index)];
}

bool Holds(std::string_view mount_point, std::string_view path) {
  if (mount_point == "/") return true;
  return path.starts_with(mount_point) && (path.size() == mount_point.size() || path[mount_point.size()] == '/');
}

std::optional<struct statvfs> StatusOf(int drive) {
  const std::optional<std::string> point = MountPointOf(drive);
  struct statvfs status{};
  if (!point || ::statvfs(point->c_str(), &status) != 0) return std::nullopt;
  return status;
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
    if (source.starts_with("/dev/") && point != "/" && point.starts_with("/")) others.push_back(point);
  }
  // std::unique drops only neighbouring duplicates, so the sort must come first; it also fixes
  // which letter each mount point gets.
  std::sort(others.begin(), others.end());
  others.erase(std::unique(others.begin(), others.end()), others.end());
  std::vector<std::string> points = {"/"};
  for (const std::string& point : others)
    if (static_cast<int>(points.size()) < kLastDrive - kDriveC + 1) points.push_back(point);
  return points;
}

// The longest mount point that holds the path wins: with "/", "/home" and "/home/work", the path
// "/home/work/run" gives index 2, so 5 for E:. When none holds it the result is 3.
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
  const std::optional<std::string> point = MountPointOf(drive);
  if (!point) return "";
  const std::vector<std::string> points = MachineMountPoints();
  const int letter = drive == 0 ? DriveOfPath(points, CurrentPath()) : drive;
  std::string text = std::string(1, static_cast<char>('A' + letter - 1)) + ":\\";
  const std::string path = CurrentPath();
  if (DriveOfPath(points, path) == letter) {
    // One more than the mount point's length passes over the slash too; the minimum keeps the
    // start in range when the path is the mount point itself.
    std::string rest = path.substr(*point == "/" ? 1 : std::min(point->size() + 1, path.size()));
    std::replace(rest.begin(), rest.end(), '/', '\\');
    text += mazovia::FromUtf8(rest);
  }
  return text;
}

std::int64_t DiskFree(int drive) {
  const auto status = StatusOf(drive);
  // statvfs counts these blocks in units of f_frsize, not f_bsize; widening both factors first
  // keeps the product in 64 bits.
  return status ? static_cast<std::int64_t>(status->f_bavail) * static_cast<std::int64_t>(status->f_frsize) : -1;
}

std::int64_t DiskSize(int drive) {
  const auto status = StatusOf(drive);
  return status ? static_cast<std::int64_t>(status->f_blocks) * static_cast<std::int64_t>(status->f_frsize) : -1;
}

std::uint16_t EquipmentWord() {
  constexpr std::uint16_t kCoProcessor = 1u << 1;
  constexpr std::uint16_t kModem = 1u << 13;
  std::uint16_t word = kCoProcessor;
  bool modem = std::filesystem::exists("/dev/modem");
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev", error))
    if (entry.path().filename().string().starts_with("ttyACM")) modem = true;
  if (modem) word |= kModem;
  return word;
}

}  // namespace platform
