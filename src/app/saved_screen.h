// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image of the working area, inside which every window is drawn and
// which is put back after every window.

#include "table/table_screen.h"

void StoreScreen(int x, int y, int w, int h, TableScreen& table);
// Puts the saved image back, takes a fresh background under the pointer
// (left hidden until the mouse moves) and lets the pointer roam again.
void RestoreScreen();
