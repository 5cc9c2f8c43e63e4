// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Wipes the screen to black from the top and bottom edges to the middle,
// leaves graphics mode and ends the program with exit code 0.
[[noreturn]] void ShutDown();
