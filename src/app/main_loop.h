// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main event loop: a mouse phase of passes until a key is waiting, then
// one key and its command. Ends only through ShutDown.
[[noreturn]] void MainLoop();
