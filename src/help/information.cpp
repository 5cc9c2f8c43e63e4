#include "help/information.h"

// These screens are not built yet.
void ShowInformation(int, int) {}
void ShowAbout(int, int) {}
