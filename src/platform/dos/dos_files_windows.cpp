// SPDX-License-Identifier: GPL-3.0-or-later
// The file services on Windows, whose names are DOS names already, case-
// blind and with "\" between folders: a name is looked for in the current
// directory first, then, where its first part (a folder or a file) is not
// there, in the folder that holds the program, so that a program started
// from a shortcut or a folder of the teacher's own files finds its fonts.
// Windows' error codes are DOS's numbers.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/dos/dos_files.h"
#include "platform/dos/host_files.h"
#include "platform/text/wide_text.h"

namespace platform {
namespace {

bool Exists(const std::string& path) { return GetFileAttributesW(WideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

// The folder of the program's file, with "\" at its end.
std::string FindProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return Utf8FromWide(path.substr(0, path.find_last_of(L'\\') + 1));
}

// Asked once: it stays where it is while the program runs.
const std::string& ProgramFolder() {
  static const std::string folder = FindProgramFolder();
  return folder;
}

// DOS's number for a Windows error code: the first few are the same.
int DosErrorNumber(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_HANDLE:
      return static_cast<int>(error);
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
      return kPathNotFound;
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return kAccessDenied;
    case ERROR_NOT_READY:
      return kDriveNotReady;
    default:
      return kDiskReadError;
  }
}

// Windows' words for the error, in the user's language, as one line.
std::string Reason(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
      reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring words = length > 0 ? std::wstring(text, length) : L"Error " + std::to_wstring(error);
  LocalFree(text);
  while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L' ' ||
                            words.back() == L'.'))
    words.pop_back();
  return Utf8FromWide(words);
}

}  // namespace

std::string HostPath(std::string_view dos_name) {
  std::string path(dos_name);
  for (char& c : path)
    if (c == '/') c = '\\';
  const bool rooted = path.starts_with('\\') || (path.size() > 1 && path[1] == ':');
  const std::string first = path.substr(0, path.find('\\'));
  if (rooted || first.empty() || first == "." || first == ".." || Exists(first)) return path;
  return Exists(ProgramFolder() + first) ? ProgramFolder() + path : path;
}

std::string AbsoluteHostPath(std::string_view dos_name) {
  const std::wstring path = WideFromUtf8(HostPath(dos_name));
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return HostPath(dos_name);
  std::wstring full(size, L'\0');
  full.resize(GetFullPathNameW(path.c_str(), size, full.data(), nullptr));
  return Utf8FromWide(full);
}

int FindFirst(std::string_view dos_name) {
  if (GetFileAttributesW(WideFromUtf8(HostPath(dos_name)).c_str()) != INVALID_FILE_ATTRIBUTES) return 0;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? kNoMoreFiles : DosErrorNumber(error);
}

std::FILE* OpenForReading(std::string_view dos_name) {
  // A folder is refused by CreateFileW itself (access denied), as by DOS.
  const HANDLE handle = CreateFileW(WideFromUtf8(HostPath(dos_name)).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) FileError(static_cast<int>(GetLastError()), dos_name);
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    CloseHandle(handle);
    InputOutputError(kAccessDenied, dos_name, "Not a regular file");
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (fd == -1) {
    CloseHandle(handle);
    FileError(ERROR_TOO_MANY_OPEN_FILES, dos_name);
  }
  std::FILE* file = _fdopen(fd, "rb");
  if (file == nullptr) {
    _close(fd);
    FileError(ERROR_TOO_MANY_OPEN_FILES, dos_name);
  }
  return file;
}

std::uintmax_t OpenFileSize(std::FILE* file, std::string_view dos_name) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))), &size)) {
    const DWORD error = GetLastError();
    std::fclose(file);
    FileError(static_cast<int>(error), dos_name);
  }
  return static_cast<std::uintmax_t>(size.QuadPart);
}

void ReadFailed(std::FILE* file, std::string_view dos_name) {
  // The run time keeps the Windows error of the read that failed.
  const unsigned long error = _doserrno != 0 ? _doserrno : ERROR_READ_FAULT;
  std::fclose(file);
  FileError(static_cast<int>(error), dos_name);
}

void FileError(int os_error, std::string_view dos_name) {
  const auto error = static_cast<DWORD>(os_error);
  InputOutputError(DosErrorNumber(error), dos_name, Reason(error));
}

}  // namespace platform
