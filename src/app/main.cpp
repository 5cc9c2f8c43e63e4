// SPDX-License-Identifier: GPL-3.0-or-later
// The program in its window.
#include "app/program.h"
#include "platform/window_host/window_host.h"

int main() {
  platform::WindowHost host;
  return RunProgram(host);
}
