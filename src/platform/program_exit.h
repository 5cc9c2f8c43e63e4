// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ending the program. The operations that end a DOS program (Halt) throw
// ProgramExit instead, so that the main block, or a test, receives the exit
// code after the stack unwinds.

namespace platform {

struct ProgramExit {
  int code;
};

[[noreturn]] inline void EndProgram(int code) { throw ProgramExit{code}; }

}  // namespace platform
