#pragma once
// The help window with its pages.

#include "platform/text/short_text.h"

void ShowHelp(int x, int y, const ShortText& title);
