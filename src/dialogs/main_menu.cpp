#include "dialogs/main_menu.h"

// The menu is not built yet.
void RunMainMenu(int, int) {}
