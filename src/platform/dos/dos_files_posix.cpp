// SPDX-License-Identifier: GPL-3.0-or-later
// The file services on a POSIX system: DOS names found whatever the case of
// their letters, and errno's errors as DOS's numbers.
#include "platform/dos/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/dos/host_files.h"
#include "platform/text/short_text.h"

namespace platform {
namespace {

bool NameExists(const std::string& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of folder whose name differs from name only in the case of a-z,
// the first in name order when several do.
std::optional<std::string> EntryIgnoringCase(const std::string& folder, std::string_view name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view entry_name = entry->d_name;
    if (EqualIgnoringCase(entry_name, name) && (!found || entry_name < *found)) found = std::string(entry_name);
  }
  ::closedir(dir);
  return found;
}

// The run time's error number for an error of the operating system when
// path was opened or read: DOS's numbers, which never meet the program's own
// exit codes 1 and 9.
int DosErrorNumber(int error, const std::string& path) {
  switch (error) {
    case ENOENT: {
      // DOS tells a missing folder from a missing file.
      const std::size_t slash = path.rfind('/');
      struct stat st{};
      const bool folder_there = slash == std::string::npos ||
                                (::stat(path.substr(0, slash + 1).c_str(), &st) == 0 && S_ISDIR(st.st_mode));
      return folder_there ? kFileNotFound : kPathNotFound;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
      return kAccessDenied;
    case EBADF:
      return kInvalidFileHandle;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return kDriveNotReady;
    default:
      return kDiskReadError;
  }
}

// Closes fd and ends the program with the error: an errno, or 0 for an
// entry that is not a regular file.
[[noreturn]] void CloseAndFail(int fd, int os_error, std::string_view dos_name) {
  ::close(fd);
  if (os_error == 0) InputOutputError(kAccessDenied, dos_name, "Not a regular file");
  FileError(os_error, dos_name);
}

}  // namespace

std::string HostPath(std::string_view dos_name) {
  std::string path;
  bool found_so_far = true;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = dos_name.find_first_of("\\/", start);
    const std::string_view name = dos_name.substr(start, end == std::string_view::npos ? end : end - start);
    std::string exact = path + std::string(name);
    // Once a folder is missing nothing below it is, so the search stops.
    if (found_so_far && !name.empty() && name != "." && name != ".." && !NameExists(exact)) {
      const std::optional<std::string> entry = EntryIgnoringCase(path, name);
      found_so_far = entry.has_value();
      if (entry) exact = path + *entry;
    }
    path = std::move(exact);
    if (end == std::string_view::npos) return path;
    path += '/';
    start = end + 1;
  }
}

std::string AbsoluteHostPath(std::string_view dos_name) {
  const std::string path = HostPath(dos_name);
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.string();
}

int FindFirst(std::string_view dos_name) {
  const std::string path = HostPath(dos_name);
  struct stat st{};
  if (::stat(path.c_str(), &st) == 0) return 0;
  if (errno == ENOENT || errno == ENOTDIR) return kNoMoreFiles;
  return DosErrorNumber(errno, path);
}

std::FILE* OpenForReading(std::string_view dos_name) {
  // Without O_NONBLOCK the open of a FIFO would wait for a writer.
  const int fd = ::open(HostPath(dos_name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) FileError(errno, dos_name);
  struct stat st{};
  if (::fstat(fd, &st) != 0) CloseAndFail(fd, errno, dos_name);
  if (S_ISDIR(st.st_mode)) CloseAndFail(fd, EISDIR, dos_name);
  if (!S_ISREG(st.st_mode)) CloseAndFail(fd, 0, dos_name);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) CloseAndFail(fd, errno, dos_name);
  std::FILE* file = ::fdopen(fd, "rb");
  if (file == nullptr) CloseAndFail(fd, errno, dos_name);
  return file;
}

std::uintmax_t OpenFileSize(std::FILE* file, std::string_view dos_name) {
  struct stat st{};
  if (::fstat(::fileno(file), &st) != 0) {
    const int error = errno;
    std::fclose(file);
    FileError(error, dos_name);
  }
  return static_cast<std::uintmax_t>(st.st_size);
}

void ReadFailed(std::FILE* file, std::string_view dos_name) {
  const int error = errno != 0 ? errno : EIO;
  std::fclose(file);
  FileError(error, dos_name);
}

void FileError(int os_error, std::string_view dos_name) {
  InputOutputError(DosErrorNumber(os_error, HostPath(dos_name)), dos_name, std::strerror(os_error));
}

}  // namespace platform
