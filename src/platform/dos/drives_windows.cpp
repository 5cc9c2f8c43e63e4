// SPDX-License-Identifier: GPL-3.0-or-later
// The drive queries on Windows, whose drive letters are DOS's: a drive is
// ready when it is there and its free space can be asked for (a removable
// drive or a CD drive with no medium is not), and the current drive is the
// current directory's.
#include <windows.h>

#include <string>

#include "platform/dos/drives.h"
#include "platform/text/utf8.h"
#include "platform/text/wide_text.h"

namespace platform {
namespace {

constexpr int kLastDrive = 26;

std::wstring CurrentDirectory() {
  std::wstring path(GetCurrentDirectoryW(0, nullptr), L'\0');
  path.resize(GetCurrentDirectoryW(static_cast<DWORD>(path.size()), path.data()));
  return path;
}

// The letter number (1 for A:) of a path's drive; 0 for a path on none (a
// network share).
int DriveOf(const std::wstring& path) {
  if (path.size() < 2 || path[1] != L':') return 0;
  const wchar_t letter = path[0] >= L'a' && path[0] <= L'z' ? static_cast<wchar_t>(path[0] - L'a' + L'A') : path[0];
  return letter >= L'A' && letter <= L'Z' ? letter - L'A' + 1 : 0;
}

std::wstring RootOf(int letter) { return {static_cast<wchar_t>(L'A' + letter - 1), L':', L'\\'}; }

// The free space of a drive there is, asked without Windows's own "no disk
// in the drive" message; false for a drive that is not ready.
bool AskSpace(int letter, ULARGE_INTEGER& available, ULARGE_INTEGER& total) {
  if (letter < 1 || letter > kLastDrive || (GetLogicalDrives() & (1u << (letter - 1))) == 0) return false;
  const UINT type = GetDriveTypeW(RootOf(letter).c_str());
  if (type == DRIVE_UNKNOWN || type == DRIVE_NO_ROOT_DIR) return false;
  DWORD old_mode = 0;
  SetThreadErrorMode(SEM_FAILCRITICALERRORS, &old_mode);
  const bool ready = GetDiskFreeSpaceExW(RootOf(letter).c_str(), &available, &total, nullptr) != 0;
  SetThreadErrorMode(old_mode, nullptr);
  return ready;
}

int LetterOf(int drive, const std::wstring& current_directory) {
  return drive == 0 ? DriveOf(current_directory) : drive;
}

}  // namespace

std::string DriveDirectory(int drive) {
  const std::wstring current = CurrentDirectory();
  const int letter = LetterOf(drive, current);
  ULARGE_INTEGER available{}, total{};
  if (!AskSpace(letter, available, total)) return "";
  std::string text = std::string(1, static_cast<char>('A' + letter - 1)) + ":\\";
  // The current directory on its own drive, the root on any other.
  if (letter == DriveOf(current) && current.size() > 3) text += mazovia::FromUtf8(Utf8FromWide(current.substr(3)));
  return text;
}

DiskSpace DiskSpaceOf(int drive) {
  ULARGE_INTEGER available{}, total{};
  if (!AskSpace(LetterOf(drive, CurrentDirectory()), available, total)) return {};
  return {static_cast<std::int64_t>(available.QuadPart), static_cast<std::int64_t>(total.QuadPart)};
}

// A maths co-processor, which every machine this runs on has; Windows
// names no internal modem.
std::uint16_t EquipmentWord() { return 1u << 1; }

}  // namespace platform
