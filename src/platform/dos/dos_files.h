// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The disk operating system's file services, over the C++ library: the file
// search and whole files read as bytes (text files: text_file.h). Names
// are DOS names relative to the current directory; "\" separates folders.
// DOS names are case-blind: on a POSIX system a folder or file missing under
// its exact name is found under one that differs only in the case of a-z
// (the first in name order when several do), so that "kolbex.ptc" or
// "data/trip.chr" serve. Windows's names are DOS names; there a name whose
// first part (DATA, KOLBEX.PTC) is not in the current directory is looked
// for in the program's own folder.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>


namespace platform {

// The DOS run time's error numbers that the operating system's errors map to
// (Windows's error codes 2 to 6 are these numbers; ERROR_NOT_READY is 152,
// a bad name or drive 3, a sharing violation 5, the rest 100), on a POSIX
// system errno's:
//
//   2   File not found       ENOENT for a file
//   3   Path not found       ENOENT for a folder, ENOTDIR, ENAMETOOLONG, ELOOP
//   4   Too many open files  EMFILE, ENFILE
//   5   File access denied   EACCES, EPERM, EISDIR (a folder in place of a
//                            file), EROFS, ETXTBSY
//   6   Invalid file handle  EBADF
//   18  No more files        (the file search found nothing)
//   100 Disk read error      EIO and every other error
//   152 Drive not ready      ENXIO, ENODEV, ENOMEDIUM
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidFileHandle = 6;
inline constexpr int kNoMoreFiles = 18;
inline constexpr int kDiskReadError = 100;
inline constexpr int kDriveNotReady = 152;

// The host path of a DOS name: backslashes become slashes, and each folder
// and the file are found as DOS finds them (above).
std::string HostPath(std::string_view dos_name);
// The same from the root, where the program looks for the file: for the
// reports that name it (relative, when the current directory is gone).
std::string AbsoluteHostPath(std::string_view dos_name);

// The file search with the directory attribute: 0 when a file or directory of
// that name exists, kNoMoreFiles when nothing does, another DOS error number
// when the search itself failed. A FIFO or a device is found too, as DOS's
// search finds its devices (NUL, CON) by name; opening one is refused.
int FindFirst(std::string_view dos_name);

// Opens a file for reading as bytes. Only a regular file, after links, is
// read: anything else is error 5, "Is a directory" or "Not a regular file",
// told before a byte is read, and the open itself never waits (for a FIFO's
// writer, say). An error of the operating system ends the program with a
// run-time error report (InputOutputError).
std::FILE* OpenForReading(std::string_view dos_name);

// The whole file as bytes, or nothing when it holds more than most_bytes,
// which its size tells before anything is read. Errors as OpenForReading.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::string_view dos_name, std::size_t most_bytes);

// Ends the program after an input/output error: leaves graphics mode, prints
// the run-time error report on stderr (the DOS error number and its text,
// the DOS name, and in brackets the absolute host path and the operating
// system's reason in words), and exits with the DOS error number.
[[noreturn]] void InputOutputError(int error_number, std::string_view dos_name, std::string_view reason);
// The same for the operating system's error os_error (an errno, or on
// Windows its error code) on a file, with the system's words for it.
[[noreturn]] void FileError(int os_error, std::string_view dos_name);

}  // namespace platform
