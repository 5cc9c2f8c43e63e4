// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main block of the program, run on a host: start-up, main loop and
// shutdown. Returns the exit code.

#include "platform/host.h"

int RunProgram(platform::Host& host);
