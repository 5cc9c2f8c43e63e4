#pragma once
// The box that names the four category colours.

#include "table/table_screen.h"

void DrawLegend(const TableScreen& table);
