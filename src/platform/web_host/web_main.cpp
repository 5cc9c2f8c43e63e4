// SPDX-License-Identifier: GPL-3.0-or-later
// The program in a browser tab; when it ends, the page says so.
#include <emscripten.h>

#include "app/program.h"
#include "platform/web_host/web_host.h"

EM_JS(void, alembo_ended, (int code), { Module.alembo.ended(code); });

int main() {
  platform::WebHost host;
  const int code = RunProgram(host);
  alembo_ended(code);
  return code;
}
