// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The disk operating system's drive queries. On Windows the drive letters
// are its own. On a machine that has mounted file systems in place of
// drives, the letters stand for them in a fixed order: A: and B: (the
// floppy drives) are never ready; C: is the root file system "/"; D:, E:,
// ... are the other file systems mounted from block devices, in the order
// of their mount points' names. The current drive is the one that holds the
// current directory. Drive numbers are 0 for the current drive, 1 for A:
// ... 26 for Z:.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

#ifndef _WIN32
// The mount points the letters C: onwards stand for, from the text of
// /proc/self/mounts.
std::vector<std::string> DriveMountPoints(std::string_view mounts);
// The letter number (3 for C:) of the mount point that holds the path.
int DriveOfPath(const std::vector<std::string>& mount_points, std::string_view path);
#endif

// The current directory of the drive as DOS gives it ("C:\WORK\RUN"): the
// current directory on its own drive, the root on any other; in Mazovia.
// Empty for a drive that is not ready.
std::string DriveDirectory(int drive);
// The free bytes (available to the user) and the total bytes of a drive:
// the free-space query; both -1 for a drive that is not ready.
struct DiskSpace {
  std::int64_t free = -1;
  std::int64_t total = -1;
};
DiskSpace DiskSpaceOf(int drive);

// The BIOS equipment word: bit 1, a maths co-processor (every machine this
// runs on has one); bit 13, an internal modem (on a POSIX system a modem
// device: /dev/modem or a USB modem /dev/ttyACM*).
std::uint16_t EquipmentWord();

}  // namespace platform
