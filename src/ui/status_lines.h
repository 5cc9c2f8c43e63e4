// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sunken status strip along the bottom of the panel, with a black rule
// above it and its text in white.

#include "platform/text/short_text.h"
#include "ui/canvas.h"

void DrawStatusLine(const Canvas& canvas, const ShortText& text);
// The same strip, larger and further in, for the big windows.
void DrawWideStatusLine(const Canvas& canvas, const ShortText& text);
