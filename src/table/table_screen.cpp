#include "table/table_screen.h"

// The table is not drawn yet.
void DrawTableScreen(const ShortText&) {}
