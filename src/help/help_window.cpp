#include "help/help_window.h"

// The help window is not built yet.
void ShowHelp(int, int, const ShortText&) {}
