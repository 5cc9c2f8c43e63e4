#include "tools/system_info.h"

// The screen is not built yet.
void ShowSystemInfo(int, int, int, int) {}
