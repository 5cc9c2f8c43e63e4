// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tops of the two window looks: a caption bar with the logo (and the
// right-hand close box), or the boxed look's close box, caption box and
// client area.

#include "platform/text/short_text.h"
#include "ui/canvas.h"

void DrawCaption(const Canvas& canvas, int captionColour, int textColour, const ShortText& text);
void DrawCaptionWithClose(const Canvas& canvas, int captionColour, int textColour, const ShortText& text);
void DrawBoxedWindow(const Canvas& canvas, const ShortText& text);
