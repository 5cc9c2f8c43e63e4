// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's two kinds of cell: the headings of groups and periods, and
// the element cells.

#include "platform/text/short_text.h"
#include "table/table_screen.h"

// Heading shapes: 0 and 1 a group heading of one column, 2 a period number,
// 3 the heading over three columns.
void DrawHeadingCell(const TableScreen& table, int x, int y, int shape, const ShortText& text);

// Symbol style 0 draws the symbol as one text, style 1 its three letters
// one by one.
void DrawElementCell(const TableScreen& table, int x, int y, int style, int fill,
                     const ShortText& number, const ShortText& symbol, const ShortText& mass);
