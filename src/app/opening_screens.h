#pragma once
// The opening screen, the missing-driver warning, the please-wait box and
// the exit confirmation.

#include "platform/text/short_text.h"

void ShowSplash(int x, int y);
void CheckMouseDriver(int x, int y);
void ShowWaitBox(int x, int y);
void ConfirmExit(int x, int y, int frame_colour, int fill_colour, const ShortText& caption,
                 const ShortText& question, const ShortText& yes_label, const ShortText& no_label);
